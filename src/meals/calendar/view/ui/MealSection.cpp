/*
 * Builds one meal place from stacked layers and switches which of them show. Whether _mealRow is
 * set, _enabled and _editing together decide the look, the sideways shift and what a lifted finger
 * sends. populate() and depopulate() change the first, enable() and disable() the second along
 * with the stage subscription, and setEditMode() the third. A release only emits
 * mealCalendarEvent; the place never fills or empties itself.
 */
#include "meals/calendar/view/ui/MealSection.h"

#include "app/constants/AppConfig.h"
#include "app/constants/MealCategories.h"
#include "meals/calendar/view/ui/AddButton.h"
#include "meals/view/ui/MealInfoLine.h"
#include "platform/render/AssetLibrary.h"
#include "platform/Stage.h"
#include "platform/render/TextField.h"
#include "platform/Tween.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QPen>

namespace {
// Used as z values, so the order counts: the meal row, created long after the icon, still stays
// beneath it.
enum Layer
{
    BACKGROUND,
    CONTENT,
    ICON,
};
}

MealSection::MealSection(const QString& category, int position, QGraphicsItem* parent)
    : Sprite(parent)
    , _category(category)
    , _position(position)
    , _stage(Stage::current())
{
    const qreal width = AppConfig::APP_WIDTH;
    auto* background = new QGraphicsRectItem(0, 0, width, SECTION_HEIGHT, this);
    background->setPen(Qt::NoPen);
    background->setBrush(Qt::white);
    background->setZValue(BACKGROUND);

    _addButton = new mealcalendar::AddButton(this);
    _addButton->setText(category == MealCategories::SNACKS ? QStringLiteral("Add Snack Here")
                                                           : QStringLiteral("Add Meal Here"));
    _addButton->setPos((width - mealcalendar::AddButton::WIDTH) / 2,
                       (SECTION_HEIGHT - mealcalendar::AddButton::HEIGHT) / 2 + ADD_BUTTON_DROP);
    _addButton->setZValue(CONTENT);

    _hint = new TextField(this);
    _hint->setFont(QStringLiteral("HelveticaNeueBold"), HINT_SIZE, true);
    _hint->setColor(HINT_COLOR);
    _hint->setWidth(width);
    _hint->setAlign(TextField::Align::Center);
    _hint->setText(hintText(category));
    _hint->setY((SECTION_HEIGHT - _hint->textHeight()) / 2);
    _hint->setZValue(CONTENT);
    Stage::setMouseEnabled(_hint, false);

    _deleteIcon = AssetLibrary::createClip(QStringLiteral("DeleteIcon_spr"), this);
    // The icon is a child and moves with the section: at rest it lies at -40, and after the 100
    // shift it stands 60 right of the section's resting left edge.
    _deleteIcon->setPos(DELETE_ICON_X, (SECTION_HEIGHT - _deleteIcon->boundingRect().height()) / 2);
    _deleteIcon->setZValue(ICON);
    _deleteIcon->setVisible(false);

    // A new place is empty and disabled.
    disable();
}

QString MealSection::hintText(const QString& category)
{
    QString hint = category.left(1).toUpper() + category.mid(1);
    if (category != MealCategories::SNACKS) {
        hint += QStringLiteral(" meals");
    }
    return hint + QStringLiteral(" only here.");
}

// A filled place keeps its meal, so replacing one takes depopulate() first. Outside edit mode the
// listening state stays as it was.
void MealSection::populate(const Meal& meal)
{
    if (isFilled()) {
        return;
    }
    _mealRow = new MealInfoLine(this);
    _mealRow->setY((SECTION_HEIGHT - MealInfoLine::HEIGHT) / 2);
    _mealRow->setZValue(CONTENT);
    _mealRow->populate(meal.recipe(), meal.isFavorite(), false, false, false);
    // _mealRow is already set here, so enable() takes its filled branch and puts the place at the
    // edit shift at once, without a slide.
    if (_editing) {
        _deleteIcon->setVisible(true);
        enable();
    }
    _addButton->setVisible(false);
    _hint->setVisible(false);
}

void MealSection::depopulate()
{
    if (!isFilled()) {
        return;
    }
    _mealRow->dispose();
    delete _mealRow;
    _mealRow = nullptr;
    // The row pointer is cleared before this, because disable() asks isFilled() to decide whether
    // the hint shows. A running slide is stopped first, or it would go on moving the emptied place
    // away from 0.
    if (_editing) {
        Tween::killTweensOf(this);
        setX(0);
        _deleteIcon->setVisible(false);
        disable();
    } else {
        showEmptyLook();
    }
}

void MealSection::enable()
{
    if (isFilled()) {
        _addButton->setVisible(false);
        _hint->setVisible(false);
        if (_editing) {
            _deleteIcon->setVisible(true);
            Tween::killTweensOf(this);
            setX(EDIT_SHIFT);
        }
    } else {
        _addButton->setVisible(true);
        _hint->setVisible(false);
    }
    _enabled = true;
    // Enabling twice keeps the one subscription, so a release is handled once. Without a stage the
    // place counts as enabled but hears nothing.
    if (_stage && !_releaseListener.active()) {
        _releaseListener = _stage->subscribe(this, PointerEvent::Release, [this](PointerEvent&) { handleRelease(); });
    }
    Stage::setMouseEnabled(this, true);
    Stage::setMouseChildren(this, true);
}

void MealSection::disable()
{
    _addButton->setVisible(false);
    _hint->setVisible(!isFilled());
    _enabled = false;
    _releaseListener.reset();
    Stage::setMouseEnabled(this, false);
    Stage::setMouseChildren(this, false);
}

// The flag is set first because later releases and enable() read it. A filled place only slides
// here, its listening unchanged; an empty one is enabled on leaving edit mode, whatever its state
// before.
void MealSection::setEditMode(bool flag)
{
    _editing = flag;
    if (isFilled()) {
        if (flag) {
            _deleteIcon->setVisible(true);
            slideTo(EDIT_SHIFT, false);
        } else {
            // The icon stays visible during the slide back and is hidden when the slide ends.
            slideTo(0, true);
        }
    } else if (flag) {
        disable();
    } else {
        enable();
    }
}

void MealSection::unselect()
{
    _addButton->unselect();
    if (_mealRow) {
        _mealRow->unselect();
    }
}

void MealSection::handleRelease()
{
    if (isFilled() && _editing) {
        emit mealCalendarEvent(MealCalendarEvent(MealCalendarEvent::REMOVE_MEAL, _category, _position));
    } else if (!isFilled()) {
        emit mealCalendarEvent(MealCalendarEvent(MealCalendarEvent::ADD_MEAL, _category, _position));
    }
}

void MealSection::slideTo(qreal x, bool hideIconAtEnd)
{
    // Two slides must not drive x at the same time, so the latest call wins and starts from the
    // current x.
    Tween::killTweensOf(this);
    Tween::to(this, "x", x, EDIT_SLIDE_SECONDS, Ease::QuadOut, [this, hideIconAtEnd] {
        if (hideIconAtEnd) {
            _deleteIcon->setVisible(false);
        }
    });
}

void MealSection::showEmptyLook()
{
    _addButton->setVisible(_enabled);
    _hint->setVisible(!_enabled);
}
