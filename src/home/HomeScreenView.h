#pragma once

#include "app/view/AppScreenView.h"

#include <QDate>
#include <QList>

#include <memory>

class DragContainer;
class DragEvent;
class DragVerticalUtils;
class HelpButton;
class HomeScreenModel;
class MenuButton;
class MoreButton;
class NextMealLine;
class QGraphicsRectItem;

// The home screen: the book picture over a column of menu buttons (three fixed
// ones, then the remote link buttons) and the More and Help buttons. Scrolls when
// the column is taller than the screen; clears the session whenever it resumes.
class HomeScreenView : public AppScreenView
{
    Q_OBJECT
public:
    // Where the button column starts in the scrolling content.
    static constexpr qreal COLUMN_Y = 476.6;
    static constexpr qreal MORE_X = 330;
    static constexpr qreal HELP_X = 55;
    // The next-meal line lies this far below the top of the More and Help buttons.
    static constexpr qreal NEXT_MEAL_GAP = 64;
    // The view's fill behind content that scrolls past the background.
    static inline const QColor FILL_COLOR{0xD7, 0xEF, 0xA2};

    HomeScreenView();
    ~HomeScreenView() override;

    QString screenName() const override;

    // Every menu button, fixed ones first, in display order.
    const QList<MenuButton*>& menuButtons() const { return _menuButtons; }
    // The scroller, made when the column does not fit, else none (tests: it is not in the scene).
    DragVerticalUtils* scroller() const { return _scroller; }
    // Whether the screen shows its own background and fill (only when it scrolls); for tests, as
    // the scene cannot tell its plain rectangles from the column's.
    bool showsBackground() const { return _backgroundShown; }

protected:
    void doInit() override;
    // Clears the session; on the first call sets up scrolling when the column does not fit.
    void doResume() override;
    void doDispose() override;

private:
    MenuButton* addMenuButton(const QString& text);
    void showBackground();
    void enableScrolling();
    void handleMenuTap(MenuButton* button);

    HomeScreenModel* _model = nullptr;
    Sprite* _view = nullptr;
    DragContainer* _dragContainer = nullptr;
    Sprite* _column = nullptr;
    QGraphicsObject* _background = nullptr;
    QGraphicsRectItem* _fill = nullptr;
    MenuButton* _mealsButton = nullptr;
    MenuButton* _calendarButton = nullptr;
    MenuButton* _shoppingButton = nullptr;
    QList<MenuButton*> _menuButtons;
    MoreButton* _moreButton = nullptr;
    HelpButton* _helpButton = nullptr;
    NextMealLine* _nextMeal = nullptr;
    QDate _nextMealDate;
    DragVerticalUtils* _scroller = nullptr;
    bool _backgroundShown = false;
};
