#include "ui/SupportTextButton.h"

#include "app/constants/AppConfig.h"
#include "app/model/SessionManager.h"
#include "platform/AssetLibrary.h"
#include "platform/OneShotTimer.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "ui/Button.h"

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
    , _stage(SessionManager::stage())
    , _delay(new OneShotTimer(HIGHLIGHT_DELAY_MS, this))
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
    Stage::setMouseEnabled(_label, false);

    auto* rule = new QGraphicsRectItem(LEFT, HEIGHT, RIGHT - LEFT, 1, this);
    rule->setPen(Qt::NoPen);
    rule->setBrush(RULE_GREY);
    Stage::setMouseEnabled(rule, false);

    _hitArea = new QGraphicsRectItem(LEFT, 0, RIGHT - LEFT, HEIGHT, this);
    _hitArea->setPen(Qt::NoPen);

    connect(_delay, &OneShotTimer::fired, this, &SupportTextButton::highlight);
    if (_stage) {
        _pressListener = _stage->listen(this, PointerEvent::Press, [this](PointerEvent&) { _delay->start(); });
        // A pending delay still runs after a release; the screen unselects the rows.
        _releaseListener = _stage->listen(this, PointerEvent::Release, [this](PointerEvent&) { showNormal(); });
        _stage->listen(this, PointerEvent::Tap, [this](PointerEvent&) { emit tapped(); });
    }
}

SupportTextButton::~SupportTextButton()
{
    dispose();
}

void SupportTextButton::populate(const QString& buttonText, const QString& type)
{
    _label->setText(buttonText);
    _label->setY((HEIGHT - _label->textHeight()) / 2);

    delete _icon;
    _icon = nullptr;
    const QString asset = type == DEPART ? QStringLiteral("DepartIcon_spr")
        : type == NEXT                   ? QStringLiteral("NextIcon_spr")
                                         : QString();
    if (!asset.isEmpty()) {
        _icon = AssetLibrary::createClip(asset, this);
        Stage::setMouseEnabled(_icon, false);
        _icon->setPos(ICON_X, (HEIGHT - AssetLibrary::size(asset).height()) / 2 + ICON_DROP);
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

void SupportTextButton::unselect()
{
    _delay->stop();
    showNormal();
}

void SupportTextButton::dispose()
{
    if (!_stage) {
        return;
    }
    _stage->unlisten(_pressListener);
    _stage->unlisten(_releaseListener);
    _pressListener = 0;
    _releaseListener = 0;
}

void SupportTextButton::highlight()
{
    _selected = true;
    _fill->setVisible(true);
    _label->setColor(Qt::white);
}

void SupportTextButton::showNormal()
{
    _selected = false;
    _fill->setVisible(false);
    _label->setColor(Qt::black);
}
