/*
 * Lays out the whole list once in the constructor, then only changes badges. doInit connects the
 * rows' taps and starts scrolling, and doDispose undoes both. A tap travels from the row to
 * toggle, which has the model flip the mark and then writes the new state back to the row. The
 * rows are therefore a copy of the model's state, kept in step by toggle alone.
 */
#include "more/staples/KitchenStaplesScreenView.h"

#include "app/constants/AppConfig.h"
#include "app/constants/AppScreenName.h"
#include "app/model/AppModel.h"
#include "app/transition/SlideTransition.h"
#include "event/NavigationEvent.h"
#include "more/staples/KitchenStaplesScreenModel.h"
#include "more/staples/KitchenStaplesTitleView.h"
#include "more/staples/StapleRow.h"
#include "platform/render/TextField.h"
#include "utils/DragVerticalUtils.h"
#include "utils/ResizeUtils.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QPen>

#include <utility>

namespace {
const QColor BAR_COLOR(0xEF, 0xE7, 0xF7);
const QColor RULE_COLOR(0xD8, 0xC8, 0xEA);
const QColor TEXT_COLOR(0x6B, 0x3E, 0x99);
constexpr qreal BOTTOM_MARGIN = 20;
}

KitchenStaplesScreenView::KitchenStaplesScreenView()
    : _model(new KitchenStaplesScreenModel)
{
    // Qt's parent ownership deletes the model along with the view.
    _model->setParent(this);
    auto* fill = new QGraphicsRectItem(ResizeUtils::canvasRect(), this);
    fill->setPen(Qt::NoPen);
    fill->setBrush(Qt::white);

    _list = new Sprite(this);
    _list->setY(LIST_TOP);
    // Running top edge within the list. With two rows in the first section, its header is at 0,
    // the rows at 61 and 149, and the next header at 61 + 2 * 88 = 237.
    qreal y = 0;
    for (const KitchenStaplesScreenModel::Section& section : _model->getSections()) {
        auto* bar = new QGraphicsRectItem(0, y, AppConfig::APP_WIDTH, HEADER_HEIGHT, _list);
        bar->setPen(Qt::NoPen);
        bar->setBrush(BAR_COLOR);
        // Covers the bottom two units of the header, so it adds nothing to y.
        auto* rule = new QGraphicsRectItem(0, y + HEADER_HEIGHT - 2, AppConfig::APP_WIDTH, 2, _list);
        rule->setPen(Qt::NoPen);
        rule->setBrush(RULE_COLOR);
        auto* heading = new TextField(_list);
        heading->setFont(QStringLiteral("HelveticaNeueBold"), 30, true);
        heading->setColor(TEXT_COLOR);
        heading->setText(section.name);
        heading->setPos(40, y + (HEADER_HEIGHT - heading->textHeight()) / 2);
        y += HEADER_HEIGHT;
        for (const auto& ingredient : section.ingredients) {
            auto* row = new StapleRow(ingredient->id(), ingredient->singularName(), _model->isStaple(ingredient->id()), _list);
            row->setY(y);
            _rows << row;
            y += StapleRow::HEIGHT;
        }
    }

    _title = new KitchenStaplesTitleView(this);
    setTitleBar(_title);
    // Keeps the bar above the list, whose content passes beneath it when scrolled.
    _title->setZValue(1);
}

void KitchenStaplesScreenView::doInit()
{
    for (StapleRow* row : _rows) {
        connect(row, &StapleRow::tapped, this, &KitchenStaplesScreenView::toggle);
    }
    _scroller = new DragVerticalUtils(this);
    // The visible part runs from below the title bar to 20 units above the bottom edge.
    const qreal height = AppConfig::BOUNDS_RECT.height() - LIST_TOP - BOTTOM_MARGIN;
    _scroller->enable(_list, QRectF(0, LIST_TOP, AppConfig::APP_WIDTH, height));
}

void KitchenStaplesScreenView::doDispose()
{
    for (StapleRow* row : _rows) {
        row->disconnect(this);
    }
    if (_scroller) {
        // The member is cleared before discard runs, so a second doDispose finds null and skips
        // it.
        std::exchange(_scroller, nullptr)->discard();
    }
}

void KitchenStaplesScreenView::passEvent(const QString& event)
{
    if (event == NavigationEvent::BACK) {
        AppModel::getInstance().setScreen(AppScreenName::MORE, true,
                                          std::make_shared<SlideTransition>(QStringLiteral("right")));
    }
}

QString KitchenStaplesScreenView::screenName() const
{
    return AppScreenName::KITCHEN_STAPLES;
}

void KitchenStaplesScreenView::toggle(const QString& ingredientID)
{
    const bool staple = _model->toggleStaple(ingredientID);
    // The loop doesn't stop at a match, so it would also update further rows with the same ID.
    for (StapleRow* row : _rows) {
        if (row->ingredientID() == ingredientID) {
            row->setStaple(staple);
        }
    }
}
