/*
 * Shows a veil over the screen and a rounded panel listing options to choose from. The constructor
 * makes the empty panel, init() stores the step number, and populate() then fills the panel and
 * sizes it, so init() has to come before populate(), which reads the step to choose the closing
 * controls. Choosing, going back and cancelling all leave as mealOption events carrying that step,
 * and nothing here hides the panel. A panel too tall for the screen is handed to a scroller.
 */
#include "meals/view/modal/OptionSelector.h"

#include "app/constants/AppConfig.h"
#include "event/DragEvent.h"
#include "meals/view/ui/CloseXButton.h"
#include "meals/view/ui/OptionButton.h"
#include "platform/Stage.h"
#include "platform/access/AccessibleTag.h"
#include "platform/render/TextField.h"
#include "ui/ModalButton.h"
#include "utils/DragVerticalUtils.h"

#include <QBrush>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QPainterPath>
#include <QPen>

namespace {
constexpr qreal CORNER_RADIUS = 25;
constexpr qreal CONTENT_TOP = 35;
constexpr qreal PROMPT_GAP = 10;
constexpr qreal OPTIONS_GAP = 30;
constexpr qreal BOTTOM_MARGIN = 35;
constexpr qreal TITLE_SIZE = 38;
constexpr qreal PROMPT_SIZE = 31;
// A panel that leaves less than this above and below it on screen scrolls.
constexpr qreal MIN_FREE_SPACE = 100;
constexpr qreal SCROLL_BOTTOM_MARGIN = 35;
const QColor TEXT_COLOR(0x22, 0x22, 0x22);
}

OptionSelector::OptionSelector(QGraphicsItem* parent)
    : Sprite(parent)
    , _stage(Stage::current())
{
    // Covers the full visible height at half opacity, and being created first it lies behind the
    // panel.
    auto* veil = new QGraphicsRectItem(0, 0, AppConfig::APP_WIDTH, AppConfig::BOUNDS_RECT.height(), this);
    veil->setPen(Qt::NoPen);
    veil->setBrush(QColor(0, 0, 0, 128));

    _panel = new Sprite(this);
    _panel->setPos((AppConfig::APP_WIDTH - MODAL_WIDTH) / 2, PANEL_TOP);
    // The content lies on the rounded face, which clips the button highlights to its corners.
    _face = new QGraphicsPathItem(_panel);
    _face->setPen(Qt::NoPen);
    _face->setBrush(Qt::white);
    _face->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
}

OptionSelector::~OptionSelector()
{
    // The panel is a child item and is still alive at this point, so the scroller lets go of it
    // before the base class deletes it.
    if (_scroller) {
        _scroller->disable();
    }
}

void OptionSelector::init(int optionSetNumber)
{
    _optionSetStep = optionSetNumber;
}

// Adds to the face without clearing it, so it is meant to run once per selector. With no options
// the prompt is followed directly by the closing controls, and the user can still cancel.
void OptionSelector::populate(const QList<RecipeOption>& options)
{
    auto* title = new TextField(_face);
    title->setFont(QStringLiteral("HelveticaNeueBold"), TITLE_SIZE, true);
    title->setColor(TEXT_COLOR);
    title->setAlign(TextField::Align::Center);
    title->setWidth(MODAL_WIDTH);
    title->setText(QStringLiteral("Make a Selection"));
    // Reads the title's text as the dialog's accessible name, so it has to follow setText().
    AccessibleTag::describe(this, QAccessible::Dialog, title->text());
    AccessibleTag::describe(title, QAccessible::Heading);
    title->setY(CONTENT_TOP);

    auto* prompt = new TextField(_face);
    prompt->setFont(QStringLiteral("HelveticaNeue"), PROMPT_SIZE);
    prompt->setColor(TEXT_COLOR);
    prompt->setAlign(TextField::Align::Center);
    prompt->setWidth(MODAL_WIDTH);
    prompt->setWordWrap(true);
    prompt->setMultiline(true);
    prompt->setText(QStringLiteral("Please choose one of the \n options below:"));
    prompt->setY(title->y() + title->textHeight() + PROMPT_GAP);

    // From here y is the running bottom edge: each option is placed at it and pushes it down by
    // its own height, so options may differ in height. After the loop it is where the closing
    // controls go.
    qreal y = prompt->y() + prompt->textHeight() + OPTIONS_GAP;
    for (const RecipeOption& option : options) {
        auto* button = new OptionButton(_face);
        button->populate(option);
        button->setY(y);
        y += button->buttonHeight();
        _optionButtons << button;
        // Without a stage the options are still drawn but do not react to taps. The Back and
        // Cancel buttons below use their own signal and do not depend on this check.
        if (_stage) {
            _listeners.push_back(_stage->subscribe(button, PointerEvent::Tap, [this, button](PointerEvent&) {
                emit mealOption(MealOptionEvent(MealOptionEvent::SELECTED, _optionSetStep, button->optionID()));
            }));
        }
    }

    // The first step has nothing to go back to, so it gets a close cross and a bottom margin.
    // Later steps get a Back and Cancel row that ends flush with the panel's bottom edge.
    if (_optionSetStep <= 1) {
        _panelHeight = y + BOTTOM_MARGIN;
        // A child of the panel, not of the face: centred on or near the corner, it would lose
        // whatever lies outside the rounded outline to the face's clipping.
        _closeButton = new CloseXButton(_panel);
        _closeButton->setPos(MODAL_WIDTH, 0);
        if (_stage) {
            _listeners.push_back(_stage->subscribe(_closeButton, PointerEvent::Tap, [this](PointerEvent&) {
                emit mealOption(MealOptionEvent(MealOptionEvent::CANCEL, _optionSetStep));
            }));
        }
    } else {
        _backButton = new ModalButton(ModalButton::WIDTH, false, _face);
        _backButton->setText(QStringLiteral("Back"));
        _backButton->applyRightBorder();
        _backButton->setY(y);
        connect(_backButton, &ModalButton::tapped, this, [this] {
            emit mealOption(MealOptionEvent(MealOptionEvent::BACK, _optionSetStep));
        });
        _cancelButton = new ModalButton(ModalButton::WIDTH, false, _face);
        _cancelButton->setText(QStringLiteral("Cancel"));
        // Cancel begins where Back ends, on the same row.
        _cancelButton->setPos(ModalButton::WIDTH, y);
        connect(_cancelButton, &ModalButton::tapped, this, [this] {
            emit mealOption(MealOptionEvent(MealOptionEvent::CANCEL, _optionSetStep));
        });
        _panelHeight = y + ModalButton::HEIGHT;
    }

    QPainterPath outline;
    outline.addRoundedRect(QRectF(0, 0, MODAL_WIDTH, _panelHeight), CORNER_RADIUS, CORNER_RADIUS);
    // The outline can be set only now that the height is known. Until then the face's shape is
    // empty, and its children are clipped to that shape.
    _face->setPath(outline);

    // A panel with room to spare stays at its place under the title; one that would pass the
    // visible bottom there is centred in the visible area while it fits, and scrolls beyond that.
    const qreal visible = AppConfig::BOUNDS_RECT.height();
    // With 1000 units visible, a panel up to 800 high leaves at least 100 above and below if
    // centred and keeps its place at PANEL_TOP. From there up to 930 it is centred, at 930 with 35
    // left at each end, and anything taller scrolls.
    if ((visible - _panelHeight) / 2 >= MIN_FREE_SPACE) {
        return;
    }
    if (_panelHeight <= visible - 2 * SCROLL_BOTTOM_MARGIN) {
        _panel->setY((visible - _panelHeight) / 2);
        return;
    }
    makeScrollable();
}

void OptionSelector::makeScrollable()
{
    _scroller = new DragVerticalUtils(this);
    // The viewport starts at the panel's resting place and ends SCROLL_BOTTOM_MARGIN above the
    // visible bottom. With 1000 units visible and a top of 150, it would be 815 high.
    const QRectF viewport(0, PANEL_TOP, AppConfig::BOUNDS_RECT.width(),
                          AppConfig::BOUNDS_RECT.height() - SCROLL_BOTTOM_MARGIN - PANEL_TOP);
    _scroller->enable(_panel, viewport);
    // Connected only for a scrolling panel, so one that fits never changes its cache mode.
    connect(_scroller, &DragVerticalUtils::dragEvent, this, &OptionSelector::handleDrag);
}

// Other drag events leave the mode alone, so the cache lasts from INIT until END arrives.
void OptionSelector::handleDrag(const DragEvent& event)
{
    // Scrolled from a cached picture while it moves.
    if (event.type() == DragEvent::INIT) {
        _panel->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    } else if (event.type() == DragEvent::END) {
        _panel->setCacheMode(QGraphicsItem::NoCache);
    }
}
