#pragma once

#include "platform/render/Sprite.h"

#include <QString>

class TextField;

// The home screen's line under its buttons naming the next planned meal; a tap
// anywhere on it reports.
class NextMealLine : public Sprite
{
    Q_OBJECT
public:
    static constexpr qreal HEIGHT = 64;

    // width: the visible width the line is centred on.
    NextMealLine(const QString& text, qreal width, QGraphicsItem* parent = nullptr);

    QString text() const;

signals:
    void tapped();

private:
    TextField* _text;
};
