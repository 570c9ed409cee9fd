/*
 * Lays out the home content in a column whose length depends on the remote buttons and the planned
 * meal, then turns taps into screen changes or opened links. Construction builds and places the
 * items; doInit connects the taps, and doResume measures the finished column and adds the
 * background and the scroller when it is too tall. doDispose takes those two away again and cuts
 * the button connections. The background stays outside the item tree until it is needed, so its
 * ownership changes along the way.
 */
#include "home/HomeScreenView.h"

#include "app/constants/AppConfig.h"
#include "app/constants/AppScreenName.h"
#include "app/constants/SessionActivity.h"
#include "app/model/AppModel.h"
#include "app/model/SessionManager.h"
#include "app/transition/SlideTransition.h"
#include "event/DragEvent.h"
#include "home/DragContainer.h"
#include "home/HelpButton.h"
#include "home/HomeScreenModel.h"
#include "home/MenuButton.h"
#include "home/MoreButton.h"
#include "home/NextMeal.h"
#include "home/NextMealLine.h"
#include "platform/Clock.h"
#include "platform/render/AssetLibrary.h"
#include "platform/render/Bitmap.h"
#include "platform/BrowserOpener.h"
#include "platform/Stage.h"
#include "ui/Button.h"
#include "utils/DragVerticalUtils.h"
#include "utils/ResizeUtils.h"

#include <QBrush>
#include <QGraphicsScene>
#include <QGraphicsRectItem>
#include <QPen>

#include <utility>

namespace {
void slideTo(const QString& screen)
{
    AppModel::getInstance().setScreen(screen, true, std::make_shared<SlideTransition>());
}
}

HomeScreenView::HomeScreenView()
{
    // Null when the current screen's model is of another type; the column then has just the three
    // fixed buttons.
    _model = qobject_cast<HomeScreenModel*>(AppModel::getInstance().currentScreen());
    if (_model) {
        _model->init();
    }
    _view = new Sprite(this);
    _dragContainer = new DragContainer(_view);

    // Made without a parent: a column that fits does not show it, and the destructor then has to
    // delete it.
    _background = AssetLibrary::createClip(QStringLiteral("BackgroundGreenBurst_spr"), {.keptOnDisk = true});
    Stage::setMouseChildren(_background, false);
    _background->setY(-40 / Button::effectScale());

    QGraphicsObject* book = AssetLibrary::createBitmap(QStringLiteral("BookSmall_bm"), _dragContainer);
    book->setX(AppConfig::BOUNDS_RECT.width() / 2 - book->boundingRect().width() / 2);

    _column = new Sprite(_dragContainer);
    _column->setY(COLUMN_Y);
    _mealsButton = addMenuButton(QStringLiteral("Meals & Snacks"));
    _calendarButton = addMenuButton(QStringLiteral("My Meal Calendar"));
    _shoppingButton = addMenuButton(QStringLiteral("My Shopping List"));
    const QList<HomeButton> remote = _model ? _model->getButtons() : QList<HomeButton>();
    for (const HomeButton& record : remote) {
        MenuButton* button = addMenuButton(record.text());
        if (!record.url().isEmpty()) {
            button->setLink(record.url());
        }
    }

    // The foot keeps the column's row gap below the last button's face, measured from the top
    // of the help badge, which rises above the foot's row.
    const qreal badgeRise = HelpButton::END_RADIUS - HelpButton::HEIGHT / 2;
    // With three buttons this is 3 * 132 + 7 = 403. The last face ends at 2 * 132 + 112 = 376 and
    // the round end starts at 403 - 7 = 396, so the gap is 20, as between two buttons (132 - 112).
    const qreal bottom = _menuButtons.size() * MenuButton::HEIGHT + badgeRise;
    _moreButton = new MoreButton(_column);
    _moreButton->setText(QStringLiteral("MORE PLUMLEAF"));
    // Kept as far from the visible right edge as on a full-width screen.
    _moreButton->setPos(MORE_X - (AppConfig::APP_WIDTH - ResizeUtils::visibleWidth()), bottom);
    _helpButton = new HelpButton(_column);
    _helpButton->setText(QStringLiteral("HELP"));
    _helpButton->setPos(HELP_X, bottom);

    if (const std::optional<NextMeal> next = NextMeal::find(Clock::instance().today())) {
        _nextMealDate = next->date;
        _nextMeal = new NextMealLine(next->text, AppConfig::BOUNDS_RECT.width(), _column);
        _nextMeal->setY(bottom + NEXT_MEAL_GAP);
    }
}

HomeScreenView::~HomeScreenView()
{
    // Inside the container the background is deleted with it as a child item; without a parent it
    // belongs to this view.
    if (!_background->parentItem()) {
        delete _background;
    }
}

QString HomeScreenView::screenName() const
{
    return AppScreenName::HOME;
}

MenuButton* HomeScreenView::addMenuButton(const QString& text)
{
    auto* button = new MenuButton(_column);
    button->setText(text);
    // The count before appending is the new button's row: the first lies at y 0, the second at
    // 132, so call order is display order.
    button->setPos((AppConfig::BOUNDS_RECT.width() - MenuButton::WIDTH) / 2, _menuButtons.size() * MenuButton::HEIGHT);
    _menuButtons.append(button);
    return button;
}

void HomeScreenView::doInit()
{
    connect(_moreButton, &Button::tapped, this, [] { slideTo(AppScreenName::MORE); });
    connect(_helpButton, &Button::tapped, this, [] { slideTo(AppScreenName::HELP); });
    if (_nextMeal) {
        connect(_nextMeal, &NextMealLine::tapped, this, [this] {
            // Set after the session was cleared on arrival, so the calendar opens on that day.
            SessionManager::setActivity(SessionActivity::VIEW_MEAL_CALENDAR);
            SessionManager::setMealDate(_nextMealDate);
            slideTo(AppScreenName::MEALS_CALENDAR);
        });
    }
    for (MenuButton* button : std::as_const(_menuButtons)) {
        connect(button, &Button::tapped, this, [this, button] { handleMenuTap(button); });
    }
}

void HomeScreenView::doResume()
{
    SessionManager::clear();
    // The screen shows BOUNDS_RECT.height units from its top, whatever the visible area's offset.
    if (_dragContainer->height() <= AppConfig::BOUNDS_RECT.height()) {
        // The column fits: the app's own background shows behind the screen.
        return;
    }
    // Resume can run again, so these two checks keep the background and the scroller from being
    // set up twice until doDispose resets them.
    if (!_backgroundShown) {
        showBackground();
    }
    if (!_scroller) {
        enableScrolling();
    }
}

void HomeScreenView::showBackground()
{
    _backgroundShown = true;
    // Read before the background joins the container, so the artwork's own size cannot add to the
    // scrolling height.
    const qreal height = _dragContainer->height();
    const QRectF mask(0, 0, AppConfig::BOUNDS_RECT.width(), height);
    _background->setParentItem(_dragContainer);
    _background->setZValue(-1);
    if (mask.height() > AppConfig::BOUNDS_RECT.height()) {
        _dragContainer->setMask(mask);
        // The fill belongs to the view, not to the container, so it does not move with the
        // scrolled content; z -1 puts it behind.
        _fill = new QGraphicsRectItem(0, 0, AppConfig::APP_WIDTH, height, _view);
        _fill->setBrush(FILL_COLOR);
        _fill->setPen(Qt::NoPen);
        _fill->setZValue(-1);
    }
}

void HomeScreenView::enableScrolling()
{
    _scroller = new DragVerticalUtils(this);
    _scroller->enable(_dragContainer,
                      QRectF(0, _dragContainer->y(), AppConfig::APP_WIDTH, AppConfig::BOUNDS_RECT.height()),
                      {.overshoot = false});
}


void HomeScreenView::handleMenuTap(MenuButton* button)
{
    // Buttons are told apart by pointer, not by text. A remote button without an address matches
    // no branch, so its tap does nothing.
    if (button == _mealsButton) {
        slideTo(AppScreenName::MEALS_LIST);
    } else if (button == _calendarButton) {
        SessionManager::setActivity(SessionActivity::VIEW_MEAL_CALENDAR);
        slideTo(AppScreenName::MEALS_CALENDAR);
    } else if (button == _shoppingButton) {
        slideTo(AppScreenName::SHOPPING_CALENDAR);
    } else if (button->linkButton()) {
        // Remote content: the opener only lets web addresses through.
        BrowserOpener::open(button->url());
    }
}

void HomeScreenView::doDispose()
{
    if (_backgroundShown) {
        // Clearing the parent alone would leave the background in the scene as a top-level item,
        // so it leaves the scene first. Without a parent it is again the destructor's to delete.
        if (_background->scene()) {
            _background->scene()->removeItem(_background);
        }
        _background->setParentItem(nullptr);
        _dragContainer->removeMask();
        delete _fill;
        _fill = nullptr;
        _backgroundShown = false;
    }
    _moreButton->disconnect(this);
    _helpButton->disconnect(this);
    for (MenuButton* button : std::as_const(_menuButtons)) {
        button->disconnect(this);
        button->dispose();
    }
    if (_scroller) {
        // The pointer is cleared before the scroller is discarded, so a later resume makes a new
        // one and a second dispose has nothing to discard.
        std::exchange(_scroller, nullptr)->discard();
    }
}
