/*
 * Sets up a flat rectangular face with a glowing label and keeps an optional web address, which
 * the button stores but does not open itself.
 */
#include "home/MenuButton.h"

#include "platform/render/GlowEffect.h"
#include "platform/render/TextField.h"

#include <QGraphicsRectItem>

MenuButton::MenuButton(QGraphicsItem* parent)
    : FaceButton(new QGraphicsRectItem(0, 0, WIDTH, FACE_HEIGHT),
                 {.normalColor = ACCENT_COLOR,
                  .pressedColor = PRESSED_COLOR,
                  .shadowDistance = 5,
                  .faceHeight = FACE_HEIGHT,
                  .labelSize = 56.22,
                  .labelWidth = WIDTH},
                 parent)
{
    // A remote label never reaches past the button.
    label()->setElide(true);
    label()->setGraphicsEffect(new GlowEffect(QColor(0x36, 0x0E, 0x60), 0.75, 11 * effectScale()));
}

void MenuButton::setLink(const QString& url)
{
    // The flag is kept apart from the address, so a call with an empty url also makes this a link
    // button.
    _url = url;
    _linkButton = true;
}
