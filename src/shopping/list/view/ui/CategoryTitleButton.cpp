/*
 * Draws a category's title bar and turns pointer events into two signals: a tap outside the grip
 * emits tapped(), a press on the grip emits gripPressed(). A tap does not turn the arrow itself;
 * that waits for the owner to call open() or close(). The listeners are added in the constructor,
 * so a stage must exist by then for the bar to respond.
 */
#include "shopping/list/view/ui/CategoryTitleButton.h"

#include "app/constants/AppConfig.h"
#include "platform/render/AssetLibrary.h"
#include "platform/Stage.h"
#include "platform/render/TextField.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QPen>

namespace {
constexpr qreal TEXT_X = 66;
constexpr qreal ICON_X = 33;
// The touch area reaches this far above and below the bar.
constexpr qreal TOUCH_MARGIN = 10;
// The grip's centre from the bar's left, and its touch area around the centre.
constexpr qreal GRIP_X = 592;
const QRectF GRIP_AREA(-48, -40, 96, 80);
const QColor BAR_COLOR(0xEF, 0xE7, 0xF7);
const QColor RULE_COLOR(0xD8, 0xC8, 0xEA);
const QColor TEXT_COLOR(0x6B, 0x3E, 0x99);
}

CategoryTitleButton::CategoryTitleButton(QGraphicsItem* parent)
    : Sprite(parent)
{
    const qreal width = AppConfig::APP_WIDTH;
    auto* bar = new QGraphicsRectItem(0, 0, width, TITLE_HEIGHT, this);
    bar->setPen(Qt::NoPen);
    bar->setBrush(BAR_COLOR);
    // The rule takes up the bar's last two units, y 59 to 61, and adds nothing to its height.
    auto* rule = new QGraphicsRectItem(0, TITLE_HEIGHT - 2, width, 2, this);
    rule->setPen(Qt::NoPen);
    rule->setBrush(RULE_COLOR);

    _text = new TextField(this);
    _text->setFont(QStringLiteral("HelveticaNeueBold"), 30, true);
    _text->setColor(TEXT_COLOR);
    _text->setX(TEXT_X);

    // The arrow turns about its centre.
    _icon = new Sprite(this);
    _icon->setPos(ICON_X, TITLE_HEIGHT / 2);
    QGraphicsObject* arrow = AssetLibrary::createClip(ICON, _icon);
    const QSizeF size = AssetLibrary::size(ICON);
    // Moves the clip's centre onto the holder's origin, the point that rotation turns about: a 20
    // by 12 arrow goes to (-10, -6).
    arrow->setPos(-size.width() / 2, -size.height() / 2);

    // Paints nothing, having no pen and no brush. It spans y -10 to 71 and lies over the bar, text
    // and arrow.
    auto* touchArea = new QGraphicsRectItem(0, -TOUCH_MARGIN, width, TITLE_HEIGHT + 2 * TOUCH_MARGIN, this);
    touchArea->setPen(Qt::NoPen);
    touchArea->setZValue(1);
    // Three bars, the usual sign of something to drag.
    _grip = new Sprite(this);
    _grip->setPos(GRIP_X, TITLE_HEIGHT / 2);
    // Above the touch area's 1, which would otherwise cover the grip.
    _grip->setZValue(2);
    // With the grip at (592, 30.5) this covers x 544 to 640 and y -9.5 to 70.5.
    auto* gripArea = new QGraphicsRectItem(GRIP_AREA, _grip);
    gripArea->setPen(Qt::NoPen);
    for (const qreal y : {-9.0, 0.0, 9.0}) {
        auto* bar = new QGraphicsRectItem(-16, y - 2, 32, 4, _grip);
        bar->setPen(Qt::NoPen);
        bar->setBrush(TEXT_COLOR);
    }
    _grip->setVisible(false);

    if (Stage* stage = Stage::current()) {
        stage->listen(this, PointerEvent::Tap, [this](PointerEvent& event) {
            const QGraphicsObject* target = event.target();
            // isAncestorOf() is false for the grip itself, so it is compared separately. Without
            // this test a tap on the grip would also count as one on the title.
            if (target != _grip && !_grip->isAncestorOf(target)) {
                emit tapped();
            }
        });
        stage->listen(_grip, PointerEvent::Press, [this](PointerEvent& event) {
            // Neither the title nor the list's scroller sees a press that drags the section.
            event.stopPropagation();
            emit gripPressed(event.scenePos());
        });
    }
}

void CategoryTitleButton::showGrip(bool shown)
{
    _grip->setVisible(shown);
}

void CategoryTitleButton::setText(const QString& text)
{
    _text->setText(text);
    // Measured after the text is set: a text 37 high gets y 12 in the 61 high bar.
    _text->setY((TITLE_HEIGHT - _text->textHeight()) / 2);
}

QString CategoryTitleButton::text() const
{
    return _text->text();
}

void CategoryTitleButton::open()
{
    _icon->setRotation(0);
}

void CategoryTitleButton::close()
{
    _icon->setRotation(-90);
}

qreal CategoryTitleButton::iconRotation() const
{
    return _icon->rotation();
}
