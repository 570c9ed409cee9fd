#pragma once

#include "app/vo/Meal.h"
#include "meals/calendar/event/MealCalendarEvent.h"
#include "platform/render/Sprite.h"
#include "platform/Subscription.h"

#include <QPointer>
#include <QString>

class MealInfoLine;
class QGraphicsObject;
class Stage;
class TextField;

namespace mealcalendar {
class AddButton;
}

// One meal place of the day plan: a slot name and a position within it. Empty it
// offers "Add Meal Here" (enabled) or a hint of what belongs there (disabled);
// filled it shows the meal row, and in edit mode slides right to uncover a delete
// icon. A finger lifted over it while it listens sends "add_meal" when empty and
// "remove_meal" when filled in edit mode; a filled place outside edit mode sends nothing.
class MealSection : public Sprite
{
    Q_OBJECT
public:
    static constexpr qreal SECTION_HEIGHT = 228;
    // How far a filled place slides right in edit mode, and how long it takes.
    static constexpr qreal EDIT_SHIFT = 100;
    static constexpr double EDIT_SLIDE_SECONDS = 0.2;
    // The delete icon's left edge, left of the section's own.
    static constexpr qreal DELETE_ICON_X = -40;
    // The add button sits this much lower than centred.
    static constexpr qreal ADD_BUTTON_DROP = 20;
    static constexpr qreal HINT_SIZE = 30;
    static inline const QColor HINT_COLOR{0x66, 0x66, 0x66};

    explicit MealSection(const QString& category, int position = 0, QGraphicsItem* parent = nullptr);

    // Shows the meal (nothing when already filled).
    void populate(const Meal& meal);
    // Removes the meal (nothing when empty).
    void depopulate();
    // Starts listening for the finger and taking input.
    void enable();
    // Stops listening and takes no input.
    void disable();
    // Edit mode: a filled place slides right to show its delete icon; an empty one is disabled.
    void setEditMode(bool flag);
    // Clears the add button's pressed look and the meal row's highlight.
    void unselect();

    const QString& category() const { return _category; }
    int position() const { return _position; }
    bool isFilled() const { return _mealRow != nullptr; }
    bool isEnabled() const { return _enabled; }
    bool isEditing() const { return _editing; }
    // For tests: the hint and the delete icon, a text and a clip among others of their kind.
    TextField* hint() const { return _hint; }
    QGraphicsObject* deleteIcon() const { return _deleteIcon; }

    // The hint of a slot: "Breakfast meals only here.", "Snack only here." ...
    static QString hintText(const QString& category);

signals:
    void mealCalendarEvent(const MealCalendarEvent& event);

private:
    void handleRelease();
    void slideTo(qreal x, bool hideIconAtEnd);
    // The empty place's look: the add button while enabled, else the hint.
    void showEmptyLook();

    QString _category;
    int _position;
    QPointer<Stage> _stage;
    mealcalendar::AddButton* _addButton;
    TextField* _hint;
    QGraphicsObject* _deleteIcon;
    MealInfoLine* _mealRow = nullptr;
    Subscription _releaseListener;
    bool _enabled = false;
    bool _editing = false;
};
