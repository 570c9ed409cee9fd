#pragma once

#include "platform/render/Sprite.h"

class TextField;

// The light green bar over a meal's places in the day plan ("Breakfast" ...).
class MealsHeaderBar : public Sprite
{
    Q_OBJECT
public:
    static constexpr qreal TITLE_HEIGHT = 60;
    static constexpr qreal TEXT_SIZE = 30;
    static constexpr qreal TEXT_X = 30;
    static inline const QColor BAR_COLOR{0xD7, 0xEF, 0xA2};

    explicit MealsHeaderBar(QGraphicsItem* parent = nullptr);

    // Sets the text, centred vertically.
    void setText(const QString& text);
    QString text() const;

private:
    TextField* _text;
};
