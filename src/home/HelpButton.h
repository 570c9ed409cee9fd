#pragma once

#include "ui/FaceButton.h"

class TextField;

// The small green "?" pill under the home screen's column that leads to help:
// a rounded face with a round left end holding a light badge with a question mark.
class HelpButton : public FaceButton
{
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 110;
    static constexpr qreal HEIGHT = 40;
    static constexpr qreal END_RADIUS = 27;
    static constexpr qreal BADGE_RADIUS = 22;
    static inline const QColor BADGE_COLOR{0xAB, 0xCC, 0x62};

    explicit HelpButton(QGraphicsItem* parent = nullptr);

    // Sets the label (which keeps its place) and shows the normal look.
    void setText(const QString& buttonText) override;

protected:
    // The question mark takes the face's colour.
    void showFace(const QColor& color) override;

private:
    TextField* _mark;
};
