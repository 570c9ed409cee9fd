#pragma once

#include "AppHarness.h"
#include "SceneItems.h"
#include "ScreenTour.h"

#include "app/constants/AppScreenName.h"
#include "app/model/CalendarManager.h"
#include "app/view/AppScreenView.h"
#include "home/HelpButton.h"
#include "home/MenuButton.h"
#include "intro/IntroScreenView.h"
#include "meals/view/ui/MealInfoLine.h"
#include "platform/KeyInput.h"
#include "platform/render/StageView.h"
#include "ui/BackButton.h"
#include "ui/RectangleButton.h"
#include "ui/SupportTextButton.h"

#include <QGraphicsItem>
#include <QRectF>
#include <QString>

#include <functional>

// Leads the app through its first run, a visit of home, the meals list (thrown), a meal's
// detail, Help and More, and both tours again from Help, by finger input at scene points.
// How a finger reaches the app and how time passes are the caller's (the manual clock and the
// stage offscreen, or real time and a window); the caller hears where each screen change
// begins and where its finger lets go.
class Journey
{
public:
    struct Hands
    {
        std::function<void(const QPointF&)> down;
        std::function<void(const QPointF&)> move;
        std::function<void(const QPointF&)> up;
        // Lets the given milliseconds pass, the app drawing its frames meanwhile.
        std::function<void(qint64)> wait;
        // A screen change (or a throw) of the given name begins now.
        std::function<void(const QString&)> changeBegins = [](const QString&) {};
    };

    // Time left for a slide, a snap or a throw to come to rest.
    static constexpr qint64 REST_MS = 1500;

    Journey(AppHarness& app, Hands hands)
        : _app(app)
        , _hands(std::move(hands))
    {
    }

    // From the title screen to home; with the book, straight to the tour of the app.
    bool firstRun(bool haveBook)
    {
        _hands.changeBegins(QStringLiteral("title to intro"));
        if (!_app.processUntil([] { return CalendarManager::hasInstance(); }) || !waitFor(AppScreenName::INTRO, 10000)) {
            return false;
        }
        _hands.wait(REST_MS);
        const QString answer = haveBook ? IntroScreenView::YES : IntroScreenView::NO;
        if (!tap(withText<RectangleButton>(answer), QStringLiteral("intro to tour (\"%1\")").arg(answer))) {
            return false;
        }
        if (!haveBook && !swipeThrough(AppScreenName::MARKETING, 4, QStringLiteral("marketing"))) {
            return false;
        }
        return swipeThrough(AppScreenName::ONBOARDING, 6, QStringLiteral("app tour")) && settleOn(AppScreenName::HOME);
    }

    // Home, the meals list thrown, a meal's detail and back, Help, More and back home.
    bool visit()
    {
        if (!tap(withText<MenuButton>(QStringLiteral("Meals & Snacks")), QStringLiteral("home to meals list"))
            || !settleOn(AppScreenName::MEALS_LIST)) {
            return false;
        }
        _hands.wait(REST_MS);
        throwList();
        const QList<MealInfoLine*> rows = SceneItems::itemsOf<MealInfoLine>(_app.currentView());
        const QRectF screen = screenRect();
        const QRectF middle = screen.adjusted(0, screen.height() / 4, 0, -screen.height() / 4);
        MealInfoLine* row = nullptr;
        for (MealInfoLine* line : rows) {
            if (middle.contains(ScreenTour::sceneRect(line).center())) {
                row = line;
                break;
            }
        }
        return tap(row, QStringLiteral("meals list to detail")) && settleOn(AppScreenName::MEALS_DETAIL)
               && back(QStringLiteral("detail back to list")) && settleOn(AppScreenName::MEALS_LIST)
               && back(QStringLiteral("list back to home")) && settleOn(AppScreenName::HOME)
               && tap(SceneItems::firstOf<HelpButton>(_app.currentView()), QStringLiteral("home to Help"))
               && settleOn(AppScreenName::HELP)
               && tap(withText<SupportTextButton>(QStringLiteral("More Plumleaf")), QStringLiteral("Help to More"))
               && settleOn(AppScreenName::MORE) && back(QStringLiteral("More back to Help"))
               && settleOn(AppScreenName::HELP) && back(QStringLiteral("Help back to home"))
               && settleOn(AppScreenName::HOME);
    }

    // From home to Help, both tours from there, and back home.
    bool toursFromHelp()
    {
        return tap(SceneItems::firstOf<HelpButton>(_app.currentView()), QStringLiteral("home to Help"))
               && settleOn(AppScreenName::HELP)
               && tap(withText<SupportTextButton>(QStringLiteral("How to Use this App")), QStringLiteral("Help to app tour"))
               && swipeThrough(AppScreenName::ONBOARDING, 6, QStringLiteral("app tour")) && settleOn(AppScreenName::HELP)
               && tap(withText<SupportTextButton>(QStringLiteral("About the Plumleaf Diva")),
                      QStringLiteral("Help to marketing"))
               && swipeThrough(AppScreenName::MARKETING, 4, QStringLiteral("marketing")) && settleOn(AppScreenName::HELP)
               && back(QStringLiteral("Help back to home")) && settleOn(AppScreenName::HOME);
    }

    // Where the journey went wrong.
    const QString& error() const { return _error; }

private:
    template <typename T>
    T* withText(const QString& text) const
    {
        for (T* control : SceneItems::itemsOf<T>(_app.currentView())) {
            if (control->text().simplified() == text) {
                return control;
            }
        }
        return nullptr;
    }

    QRectF screenRect() const { return QRectF(QPointF(0, 0), QSizeF(_app.view()->viewport()->size())); }

    bool fail(const QString& what)
    {
        _error = QStringLiteral("%1 (on %2)").arg(what, _app.currentScreenName());
        return false;
    }

    bool waitFor(const QString& screen, qint64 limitMs)
    {
        for (qint64 spent = 0; _app.currentScreenName() != screen; spent += 16) {
            if (spent > limitMs) {
                return fail(QStringLiteral("%1 never opened").arg(screen));
            }
            _hands.wait(16);
        }
        return true;
    }

    // Waits for the screen, then for its slide to end.
    bool settleOn(const QString& screen)
    {
        if (!waitFor(screen, 3000)) {
            return false;
        }
        _hands.wait(REST_MS);
        return true;
    }

    bool tap(const QGraphicsItem* item, const QString& change)
    {
        if (!item) {
            return fail(QStringLiteral("nothing to tap for %1").arg(change));
        }
        const QPointF point = (ScreenTour::sceneRect(item) & screenRect()).center();
        _hands.changeBegins(change);
        _hands.down(point);
        _hands.wait(48);
        _hands.up(point);
        return true;
    }

    bool back(const QString& change)
    {
        const QList<BackButton*> buttons = SceneItems::itemsOf<BackButton>(_app.currentView());
        if (!buttons.isEmpty()) {
            return tap(buttons.first(), change);
        }
        _hands.changeBegins(change);
        _app.pressKey(KeyInput::BACK);
        return true;
    }

    // A finger across 40 % of the screen's width in six frames, from its middle.
    void swipe(const QString& change)
    {
        const QRectF screen = screenRect();
        const QPointF start = screen.center();
        const QPointF by(-0.4 * screen.width(), 0);
        _hands.changeBegins(change);
        _hands.down(start);
        for (int step = 1; step <= 6; ++step) {
            _hands.wait(16);
            _hands.move(start + by * step / 6);
        }
        _hands.up(start + by);
        _hands.wait(REST_MS);
    }

    bool swipeThrough(const QString& screen, int pages, const QString& tour)
    {
        if (!waitFor(screen, 3000)) {
            return false;
        }
        _hands.wait(REST_MS);
        for (int page = 1; page <= pages; ++page) {
            swipe(page < pages ? QStringLiteral("%1 swipe %2").arg(tour).arg(page)
                               : QStringLiteral("%1 last page out").arg(tour));
        }
        return true;
    }

    // A quick flick up the list, let go while moving.
    void throwList()
    {
        const QRectF screen = screenRect();
        const QPointF start(screen.center().x(), screen.height() * 0.8);
        const QPointF by(0, -0.35 * screen.height());
        _hands.changeBegins(QStringLiteral("meals list throw"));
        _hands.down(start);
        for (int step = 1; step <= 5; ++step) {
            _hands.wait(16);
            _hands.move(start + by * step / 5);
        }
        _hands.up(start + by);
        _hands.wait(3000);
    }

    AppHarness& _app;
    Hands _hands;
    QString _error;
};
