/*
 * Lays out a meal row and manages its delayed highlight and its one thumbnail load. populate()
 * fills in the recipe, starts the load and, for a clickable row, calls enable(), which subscribes
 * to press and cancel. A press starts the timer, and the timer turns the highlight on; cancel
 * stops the timer and clears it. Release is not handled here, so the highlight stays until
 * unselect() is called. A load ends in endLoad(), on success by way of showThumbnail().
 */
#include "meals/view/ui/MealInfoLine.h"

#include "app/constants/AppConfig.h"
#include "meals/view/MealPicture.h"
#include "meals/view/MealsPalette.h"
#include "meals/view/PictureLoader.h"
#include "platform/render/AssetLibrary.h"
#include "platform/render/Bitmap.h"
#include "platform/OneShotTimer.h"
#include "platform/Stage.h"
#include "platform/render/TextField.h"
#include "ui/Button.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QPen>

namespace {
// In a row 224 high the thumbnail is 224 - 2 * 20 = 184 square and ends at 204, which leaves 18
// before the name at 222.
constexpr qreal THUMBNAIL_OFFSET = 20;
// The thumbnail fills the row's height but for its offset above and below.
constexpr qreal THUMBNAIL_SIZE = MealInfoLine::HEIGHT - 2 * THUMBNAIL_OFFSET;
constexpr qreal NAME_X = 222;
constexpr qreal NAME_WIDTH = 350;
constexpr qreal NAME_RAISE = 13;
constexpr qreal NAME_SIZE = 34;
// The favourite mark's bottom right corner, over the thumbnail's lower right corner.
const QPointF FAVORITE_CORNER(200, 200);
constexpr qreal ARROW_MARGIN = 10;
constexpr qreal BOTTOM_LINE = 2;
constexpr qint64 HIGHLIGHT_DELAY_MS = 50;

// Z values, lowest first. The thumbnail is created only once its data arrives, after the other
// parts, so without explicit values it would cover the favourite mark and the hit area.
enum Layer
{
    BACKGROUND,
    PICTURE,
    CONTENT,
    MARK,
    HIT_AREA,
};

QGraphicsRectItem* plainRect(const QRectF& rect, QGraphicsItem* parent)
{
    auto* item = new QGraphicsRectItem(rect, parent);
    item->setPen(Qt::NoPen);
    item->setBrush(Qt::NoBrush);
    return item;
}
}

MealInfoLine::MealInfoLine(QGraphicsItem* parent)
    : Sprite(parent)
    , _highlightTimer(new OneShotTimer(HIGHLIGHT_DELAY_MS, this))
{
    const qreal width = AppConfig::APP_WIDTH;
    _background = plainRect(QRectF(0, 0, width, HEIGHT), this);
    _background->setZValue(BACKGROUND);

    _name = new TextField(this);
    _name->setFont(QStringLiteral("HelveticaNeueBold"), NAME_SIZE, true);
    _name->setColor(MealsPalette::TEXT);
    _name->setWidth(NAME_WIDTH);
    _name->setWordWrap(true);
    _name->setX(NAME_X);
    _name->setZValue(CONTENT);

    _favoriteMark = AssetLibrary::createClip(QStringLiteral("FavoriteIcon_spr"), this);
    const QSizeF markSize = _favoriteMark->boundingRect().size();
    _favoriteMark->setPos(FAVORITE_CORNER - QPointF(markSize.width(), markSize.height()));
    _favoriteMark->setZValue(MARK);
    _favoriteMark->setVisible(false);

    _arrow = AssetLibrary::createClip(QStringLiteral("MenuListItemArrow_spr"), this);
    const QSizeF arrowSize = _arrow->boundingRect().size();
    _arrow->setPos(width - ARROW_MARGIN - arrowSize.width(), (HEIGHT - arrowSize.height()) / 2);
    _arrow->setZValue(CONTENT);

    _bottomLine = plainRect(QRectF(0, HEIGHT - BOTTOM_LINE, width, BOTTOM_LINE), this);
    _bottomLine->setBrush(MealsPalette::ROW_LINE);
    _bottomLine->setZValue(CONTENT);
    _bottomLine->setVisible(false);

    _hitArea = plainRect(QRectF(0, 0, width, HEIGHT), this);
    _hitArea->setZValue(HIT_AREA);

    connect(_highlightTimer, &OneShotTimer::fired, this, [this] { highlight(true); });
    // Input stays off until enable() is called.
    Stage::setMouseEnabled(this, false);
    Stage::setMouseChildren(this, false);
}

MealInfoLine::~MealInfoLine()
{
    dispose();
}

void MealInfoLine::populate(std::shared_ptr<const Recipe> recipe, bool favorite, bool navArrow, bool bottomBorder,
                            bool clickable)
{
    // Passing false leaves the input state as it is; it does not disable a row enabled earlier.
    if (clickable) {
        enable();
    }
    _mealRecipe = std::move(recipe);
    _name->setText(_mealRecipe ? _mealRecipe->name() : QString());
    // Centres the name, then lifts it: a text 40 high gets y = (224 - 40) / 2 - 13 = 79.
    _name->setY((HEIGHT - _name->textHeight()) / 2 - NAME_RAISE);
    _bottomLine->setVisible(bottomBorder);
    loadThumbnail();
    updateFavoriteStatus(favorite);
    // The arrow is removed for good: a later call with navArrow true does not bring it back. The
    // null check lets the row be populated again without it.
    if (!navArrow && _arrow) {
        delete _arrow;
        _arrow = nullptr;
    }
}

void MealInfoLine::loadThumbnail()
{
    // A null recipe returns before the flag is set, so a later populate() with a recipe can still
    // load its thumbnail.
    if (_loadStarted || !_mealRecipe) {
        return;
    }
    _loadStarted = true;
    _loader = new PictureLoader(this);
    connect(_loader, &PictureLoader::loaded, this, &MealInfoLine::showThumbnail);
    connect(_loader, &PictureLoader::failed, this, &MealInfoLine::endLoad);
    _loader->load(QStringLiteral("assets/thumbnail/") + _mealRecipe->artSrcName() + QStringLiteral(".jpg"));
}

void MealInfoLine::updateFavoriteStatus(bool favorite)
{
    _favoriteMark->setVisible(favorite);
}

bool MealInfoLine::favoriteShown() const
{
    // Qt reports effective visibility, so this is also false while the row or one of its ancestors
    // is hidden.
    return _favoriteMark->isVisible();
}

void MealInfoLine::select()
{
    highlight(true);
}

void MealInfoLine::unselect()
{
    // Stopped first, or a pending timer would turn the highlight back on after it was cleared.
    _highlightTimer->stop();
    highlight(false);
}

void MealInfoLine::disableTimer()
{
    _highlightTimer->stop();
}

void MealInfoLine::enable()
{
    Stage::setMouseEnabled(this, true);
    Stage::setMouseChildren(this, true);
    _enabled = true;
    // The check keeps repeated calls from subscribing twice. With no current stage the row has no
    // press listener, and a later enable() tries again.
    if (!_pressListener.active() && Stage::current()) {
        _stage = Stage::current();
        _pressListener = _stage->subscribe(this, PointerEvent::Press, [this](PointerEvent&) { _highlightTimer->start(); });
        _cancelListener = _stage->subscribe(this, PointerEvent::Cancel, [this](PointerEvent&) { unselect(); });
    }
}

void MealInfoLine::disable()
{
    Stage::setMouseEnabled(this, false);
    Stage::setMouseChildren(this, false);
    _enabled = false;
    _pressListener.reset();
    _cancelListener.reset();
}

void MealInfoLine::dispose()
{
    disable();
    if (_loader) {
        _loader->cancel();
    }
}

void MealInfoLine::highlight(bool on)
{
    _selected = on;
    _background->setBrush(on ? QBrush(Button::ACCENT_COLOR) : QBrush(Qt::NoBrush));
    _name->setColor(on ? QColor(Qt::white) : MealsPalette::TEXT);
}

void MealInfoLine::showThumbnail(const QByteArray& data)
{
    const QSizeF size(THUMBNAIL_SIZE, THUMBNAIL_SIZE);
    _thumbnail = new Bitmap(MealPicture(data, size), size, this);
    _thumbnail->setPos(THUMBNAIL_OFFSET, THUMBNAIL_OFFSET);
    _thumbnail->setZValue(PICTURE);
    endLoad();
}

void MealInfoLine::endLoad()
{
    // Runs inside a signal of the loader, so deletion is deferred. The pointer is cleared before
    // loadComplete goes out, so a handler that calls dispose() finds no load to cancel.
    _loader->deleteLater();
    _loader = nullptr;
    emit loadComplete(this);
}
