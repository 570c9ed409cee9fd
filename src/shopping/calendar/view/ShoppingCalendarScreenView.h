#pragma once

#include "app/view/AppScreenView.h"
#include "shopping/calendar/event/ShoppingCalendarEvent.h"
#include "shopping/calendar/view/modal/AreYouSureList.h"
#include "shopping/calendar/view/modal/KeepOwnItems.h"
#include "shopping/calendar/view/modal/StartNewList.h"

#include <QColor>
#include <QList>
#include <QPointer>

#include <memory>

class AppScreenTransition;
class CalendarEvent;
class CalendarPage;
class CalendarPaging;
class ShoppingCalendar;
class ShoppingCalendarScreenModel;
class ShoppingTitleView;
class TextField;
class ViewShoppingListButton;

// The shopping calendar: month pages to swipe through and dates to tap on and off,
// then "View Shopping List" builds the list from their meals and opens it. Warns
// when a chosen date lacks a main meal, and on arrival with a finished list stored
// asks whether to return to it or start anew. The date selection lives in the
// view's own model, as long as the view.
class ShoppingCalendarScreenView : public AppScreenView
{
    Q_OBJECT
public:
    static constexpr qreal BAND_TOP = 108;
    static constexpr qreal BAND_HEIGHT = 590;
    static inline const QColor BAND_COLOR{0xF0, 0xE2, 0xFF};
    // The top of the month pages' container.
    static constexpr qreal PAGES_TOP = 127;
    // The prompt lies this far below the band, the list button this far below the prompt's text.
    static constexpr qreal PROMPT_GAP = 25;
    static constexpr qreal BUTTON_GAP = 20;
    // On screens too short for the button under the prompt, it keeps this far above the
    // visible bottom and takes the prompt's place while it shows.
    static constexpr qreal BUTTON_BOTTOM_MARGIN = 16;
    static constexpr qreal PROMPT_SIZE = 30;
    static inline const QString PROMPT = QStringLiteral("Choose the dates \n you want to shop for.");
    static inline const QString BUTTON_TEXT = QStringLiteral("View Shopping List");

    // Makes its own model and the pages of this month and the next.
    ShoppingCalendarScreenView();
    ~ShoppingCalendarScreenView() override;

    // "back" goes home; other texts are ignored.
    void passEvent(const QString& event) override;
    // The chosen dates and whether the missing-meals question is open.
    QVariantMap place() const override;
    void restorePlace(const QVariantMap& place) override;
    QString screenName() const override;

    // The model holding the date selection.
    ShoppingCalendarScreenModel* model() const { return _model.get(); }
    // The page at an index, or none.
    ShoppingCalendar* page(int index) const;
    // The indexes of the pages that exist, ascending.
    QList<int> pageIndexes() const;
    // The index of the page shown.
    int currentPageIndex() const;
    ShoppingTitleView* title() const { return _title; }

protected:
    // Starts taking taps and dates; adds the page of the month before.
    void doInit() override;
    // Takes the neighbour pages off the display.
    void doPause() override;
    // Asks about a finished list stored (once), and shows the neighbour pages again.
    void doResume() override;
    // Disposes the title and every page.
    void doDispose() override;

private:
    // A new page of a month (from 0) and year at an index, drawn with the selection.
    ShoppingCalendar* createPage(int index, int month, int year) const;
    // The page beside current in a direction (1 next month, -1 previous) at an index.
    CalendarPage* createNeighbour(const CalendarPage& current, int direction, int index) const;
    void selectDate(const CalendarEvent& event);
    // Shows the list button while dates are chosen, and the prompt where the button leaves room.
    void showListButton();
    void viewShoppingList();
    void getShoppingList();
    void handleStartModal(const ShoppingCalendarEvent& event);
    void handleWarningModal(const ShoppingCalendarEvent& event);
    void handleKeepModal(const ShoppingCalendarEvent& event);
    void buildAndShowList();
    void openModal(ShoppingCalendarModal* modal, void (ShoppingCalendarScreenView::*handler)(const ShoppingCalendarEvent&));
    void closeModal(ShoppingCalendarModal* modal);
    // Switches screen; a failing switch is logged and leaves the user here.
    void changeScreen(const QString& name, bool disposeOld, std::shared_ptr<AppScreenTransition> transition);

    std::unique_ptr<ShoppingCalendarScreenModel> _model;
    Sprite* _pages;
    CalendarPaging* _paging;
    TextField* _prompt;
    ViewShoppingListButton* _listButton;
    ShoppingTitleView* _title;
    QPointer<StartNewList> _startModal;
    QPointer<AreYouSureList> _warningModal;
    QPointer<KeepOwnItems> _keepModal;
    bool _disposed = false;
};
