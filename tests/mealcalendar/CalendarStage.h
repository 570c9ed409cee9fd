#pragma once

#include "AppHarness.h"

#include "app/model/SessionManager.h"
#include "meals/calendar/event/CalendarEvent.h"
#include "platform/Clock.h"
#include "platform/render/Sprite.h"
#include "platform/Stage.h"

#include <QCoreApplication>
#include <QList>

#include <memory>

// A bare stage at one device pixel per unit for the calendar widgets: manual clock,
// the app's fonts and artwork, the stage set on SessionManager, and a container
// at the top left that records every "select_date" it is shown.
class CalendarStage
{
public:
    CalendarStage()
    {
        AppHarness::resetProcessState();
        _stage = std::make_unique<Stage>();
        _stage->setSceneRect(0, 0, 640, 1136);
        SessionManager::setStage(_stage.get());
        container = new Sprite;
        _stage->addItem(container);
    }

    ~CalendarStage()
    {
        _stage->clear();
        SessionManager::setStage(nullptr);
        _stage.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Records the events a sender reports.
    template <class Sender>
    void record(Sender* sender)
    {
        QObject::connect(sender, &Sender::calendarEvent, [this](const CalendarEvent& event) { events << event; });
    }

    void tap(const QPointF& point)
    {
        _stage->press(point);
        _stage->release(point);
    }

    // Press, one move per point, release at the last one.
    void gesture(const QPointF& from, const QList<QPointF>& moves)
    {
        _stage->press(from);
        for (const QPointF& point : moves) {
            Clock::instance().advance(Clock::FRAME_MS);
            _stage->move(point);
        }
        _stage->release(moves.isEmpty() ? from : moves.last());
    }

    void advance(qint64 ms)
    {
        Clock::instance().advance(ms);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Stage* stage() const { return _stage.get(); }

    Sprite* container;
    QList<CalendarEvent> events;

private:
    std::unique_ptr<Stage> _stage;
};
