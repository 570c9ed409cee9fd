#include "ui/SupportList.h"

#include "app/constants/AppConfig.h"
#include "platform/render/AssetLibrary.h"
#include "platform/Stage.h"
#include "ui/SupportTextButton.h"
#include "utils/DragVerticalUtils.h"

#include <utility>

namespace {
// The scroll window stops this much short of the visible height.
constexpr qreal SCROLL_WINDOW_SHORTFALL = 20;
}

SupportList::SupportList(const QString& splashAsset, QGraphicsItem* parent)
    : Sprite(parent)
{
    AssetLibrary::createClip(splashAsset, {.keptOnDisk = true}, this);
    AssetLibrary::createClip(QStringLiteral("LightBackgroundGradient_spr"), {.keptOnDisk = true}, this)->setY(ROWS_TOP);
}

SupportList::~SupportList()
{
    dispose();
}

SupportTextButton* SupportList::addRow(const QString& text, const QString& type)
{
    auto* row = new SupportTextButton(this);
    row->populate(text, type);
    row->setY(ROWS_TOP + SupportTextButton::HEIGHT * _rows.size());
    _rows << row;
    return row;
}

void SupportList::init()
{
    // A row's highlight is still pending after a quick tap; any release clears it.
    if (Stage* stage = Stage::current(); stage && !_releaseListener.active()) {
        _releaseListener = stage->subscribe(nullptr, PointerEvent::Release, [this](PointerEvent&) { unselectAll(); });
    }
    // Scrolls once the rows and a row's height of room below them pass the visible bottom.
    const qreal rowsBottom = ROWS_TOP + SupportTextButton::HEIGHT * (_rows.size() + 1);
    const qreal visibleHeight = AppConfig::BOUNDS_RECT.height();
    if (!_scroller && rowsBottom - visibleHeight >= 1) {
        _scroller = new DragVerticalUtils(this);
        _scroller->enable(this, QRectF(0, y(), AppConfig::APP_WIDTH, visibleHeight - SCROLL_WINDOW_SHORTFALL));
    }
}

void SupportList::dispose()
{
    for (SupportTextButton* row : _rows) {
        row->dispose();
    }
    _releaseListener.reset();
    if (_scroller) {
        std::exchange(_scroller, nullptr)->discard();
    }
}

void SupportList::unselectAll()
{
    for (SupportTextButton* row : _rows) {
        row->unselect();
    }
}
