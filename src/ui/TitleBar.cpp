#include "ui/TitleBar.h"

#include "app/constants/AppConfig.h"
#include "app/view/AppScreenView.h"
#include "event/NavigationEvent.h"
#include "platform/access/AccessibleTag.h"
#include "platform/render/DropShadow.h"
#include "platform/render/GlowEffect.h"
#include "platform/KeyInput.h"
#include "platform/Stage.h"
#include "platform/render/TextField.h"
#include "ui/BackButton.h"
#include "ui/Button.h"
#include "utils/ResizeUtils.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QPen>

namespace {
// The black band behind the device's status bar, directly above the bar.
constexpr qreal BAND_HEIGHT = 40;
constexpr qreal BACK_BUTTON_X = 10;
constexpr qreal TITLE_SIZE = 45;
// A title is never made smaller than this to fit.
constexpr qreal MIN_TITLE_SIZE = 30;
const QString TITLE_FONT = QStringLiteral("BurbankSmall");
}

TitleBar::TitleBar(QGraphicsItem* parent)
    : Bar(parent)
    , _stage(Stage::current())
{
    const qreal width = AppConfig::APP_WIDTH;
    auto* shadowed = new Sprite(this);
    shadowed->setGraphicsEffect(DropShadow::create(5, 0.3));
    auto* band = new QGraphicsRectItem(0, -BAND_HEIGHT, width, BAND_HEIGHT, shadowed);
    band->setPen(Qt::NoPen);
    band->setBrush(Qt::black);
    auto* bar = new QGraphicsRectItem(0, 0, width, HEIGHT, shadowed);
    bar->setPen(Qt::NoPen);
    bar->setBrush(Button::ACCENT_COLOR);

    _title = new TextField(this);
    AccessibleTag::describe(_title, QAccessible::Heading);
    // Its taps on the bar itself only tell the screen that the bar was touched.
    AccessibleTag::ignore(this);
    _title->setFont(TITLE_FONT, TITLE_SIZE);
    _title->setColor(Qt::white);
    // Centred on the width the screen shows.
    _title->setWidth(ResizeUtils::visibleWidth());
    _title->setAlign(TextField::Align::Center);
    _title->setGraphicsEffect(new GlowEffect(QColor(0x36, 0x0E, 0x60), 0.75, 11));
    Stage::setMouseEnabled(_title, false);

    _backButton = new BackButton(this);
    _backButton->setX(BACK_BUTTON_X);
}

void TitleBar::setText(const QString& titleText)
{
    qreal size = TITLE_SIZE;
    _title->setFont(TITLE_FONT, size);
    _title->setText(titleText);
    // Shrinks in steps of 1 from 45 and stops at 30 even if the title is still too wide. Each call
    // starts again from the full size, so a short title after a long one is large again. A maximum
    // width of 0 means no limit.
    while (_titleMaxWidth > 0 && _title->textWidth() > _titleMaxWidth && size > MIN_TITLE_SIZE) {
        size -= 1;
        _title->setFont(TITLE_FONT, size);
    }
    const qreal y = (HEIGHT - _title->textHeight()) / 2;
    _title->setY(y);
    // The back button takes the title's y, so it is placed vertically only once a text has been
    // set, and a smaller title moves it too.
    _backButton->setY(y);
}

QString TitleBar::text() const
{
    return _title->text();
}


void TitleBar::init()
{
    if (!_backConnection) {
        _backConnection = connect(_backButton, &BackButton::tapped, this, [this] { pass(NavigationEvent::BACK); });
    }
    if (_stage && !_tapListener.active()) {
        // The back button lies inside the bar, so its own "back" comes first.
        _tapListener = _stage->subscribe(this, PointerEvent::Tap, [this](PointerEvent&) { pass(NavigationEvent::CLICK); });
    }
}

void TitleBar::pause()
{
    _keyListener.reset();
}

void TitleBar::resume()
{
    if (_keyListener.active()) {
        return;
    }
    _keyListener = KeyInput::instance().subscribe([this](KeyEvent& event) {
        if (event.keyCode() != KeyInput::BACK) {
            return;
        }
        // The Back key is this screen's back, not the app's exit.
        event.stopImmediatePropagation();
        // Stopping propagation keeps the key from other listeners, while this call suppresses the
        // default action.
        event.preventDefault();
        pass(NavigationEvent::BACK);
    });
}

void TitleBar::dispose()
{
    // A dropped connection tests as false, so a later init() connects again. The key listener is
    // left to pause().
    disconnect(_backConnection);
    _tapListener.reset();
}

void TitleBar::pass(const QString& event)
{
    // Without an owning screen the event is dropped.
    if (AppScreenView* owner = screen()) {
        owner->passEvent(event);
    }
}
