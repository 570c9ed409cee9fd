/*
 * Builds a list row from stacked scene items and switches it between a plain and a highlighted
 * look. The constructor creates the fill, label, rule and hit area once; populate() may run again
 * and replaces only the text and the icon. DelayedHighlight decides when the look changes and
 * calls back into showLook(), while a stage tap on the row is passed on as tapped().
 */
#include "ui/SupportTextButton.h"

#include "app/constants/AppConfig.h"
#include "platform/render/AssetLibrary.h"
#include "platform/Stage.h"
#include "platform/render/TextField.h"
#include "ui/Button.h"
#include "ui/DelayedHighlight.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QPen>

namespace {
const QColor RULE_GREY(0xC8, 0xC7, 0xCC);
constexpr qreal ICON_X = 589;
constexpr qreal ICON_DROP = 5;
}

SupportTextButton::SupportTextButton(QGraphicsItem* parent)
    : Sprite(parent)
    , _highlight(new DelayedHighlight(this, HIGHLIGHT_DELAY_MS, [this](bool on) { showLook(on); }))
{
    // The highlight spans the whole canvas width, not only the text column.
    _fill = new QGraphicsRectItem(0, 0, AppConfig::APP_WIDTH, HEIGHT, this);
    _fill->setPen(Qt::NoPen);
    _fill->setBrush(Button::ACCENT_COLOR);
    _fill->setVisible(false);
    Stage::setMouseEnabled(_fill, false);

    _label = new TextField(this);
    _label->setFont(QStringLiteral("HelveticaNeue"), 35);
    _label->setColor(Qt::black);
    _label->setX(LEFT);
    _label->setWidth(RIGHT - LEFT);
    _label->setElide(true);
    Stage::setMouseEnabled(_label, false);

    auto* rule = new QGraphicsRectItem(LEFT, HEIGHT, RIGHT - LEFT, 1, this);
    rule->setPen(Qt::NoPen);
    rule->setBrush(RULE_GREY);
    Stage::setMouseEnabled(rule, false);

    // The one child made here that still takes the pointer. With no outline and no brush it stays
    // unseen, and it covers the text column only, not the full-width fill.
    _hitArea = new QGraphicsRectItem(LEFT, 0, RIGHT - LEFT, HEIGHT, this);
    _hitArea->setPen(Qt::NoPen);

    // A pending delay still runs after a release; the screen unselects the rows.
    _highlight->enable();
    if (Stage* stage = Stage::current()) {
        stage->listen(this, PointerEvent::Tap, [this](PointerEvent&) { emit tapped(); });
    }
}

SupportTextButton::~SupportTextButton()
{
    dispose();
}

void SupportTextButton::populate(const QString& buttonText, const QString& type)
{
    _label->setText(buttonText);
    // Centred from the measured height, so the text must be set first: a 40-high label lands at y
    // 24.
    _label->setY((HEIGHT - _label->textHeight()) / 2);

    // A repeated call would otherwise stack icons. The pointer is cleared because a type that is
    // neither style leaves the row without one.
    delete _icon;
    _icon = nullptr;
    const QString asset = type == DEPART ? QStringLiteral("DepartIcon_spr")
        : type == NEXT                   ? QStringLiteral("NextIcon_spr")
                                         : QString();
    if (!asset.isEmpty()) {
        _icon = AssetLibrary::createClip(asset, this);
        Stage::setMouseEnabled(_icon, false);
        // A 30-high icon is centred at 29, then lowered to 34.
        _icon->setPos(ICON_X, (HEIGHT - AssetLibrary::size(asset).height()) / 2 + ICON_DROP);
        // The icon is created after the hit area and would lie over it, so it is moved beneath.
        _icon->stackBefore(_hitArea);
    }
}

QString SupportTextButton::text() const
{
    return _label->text();
}

void SupportTextButton::setLink(const QString& url)
{
    _url = url;
    _linkButton = true;
}

bool SupportTextButton::selected() const
{
    return _highlight->selected();
}

void SupportTextButton::unselect()
{
    _highlight->unselect();
}

void SupportTextButton::dispose()
{
    _highlight->disable();
}

void SupportTextButton::showLook(bool highlighted)
{
    _fill->setVisible(highlighted);
    _label->setColor(highlighted ? Qt::white : Qt::black);
}
