#pragma once

#include "platform/render/Sprite.h"

#include <QString>

class StapleButton;
class TextField;

// One ingredient of the Kitchen Staples list: its name and the staple badge; a tap
// anywhere on the row asks to toggle it.
class StapleRow : public Sprite
{
    Q_OBJECT
public:
    static constexpr qreal HEIGHT = 88;

    StapleRow(const QString& ingredientID, const QString& name, bool staple, QGraphicsItem* parent = nullptr);

    void setStaple(bool staple);
    bool isStaple() const;
    const QString& ingredientID() const { return _ingredientID; }
    QString text() const;

signals:
    void tapped(const QString& ingredientID);

private:
    QString _ingredientID;
    TextField* _name;
    StapleButton* _button;
};
