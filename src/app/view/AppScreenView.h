#pragma once

#include "platform/render/Sprite.h"

#include <QPointer>
#include <QString>
#include <QVariantMap>

class AppTitleView;

// A screen's display and input; owned by AppView.
class AppScreenView : public Sprite
{
    Q_OBJECT
public:
    explicit AppScreenView(QGraphicsItem* parent = nullptr)
        : Sprite(parent)
    {
    }
    ~AppScreenView() override = default;

    // The screen's life cycle; the title bar, when the screen has one, takes each step first.
    void init();
    void pause();
    // Must be harmless on a running screen.
    void resume();
    void dispose();
    // An event from outside the screen ("LOAD_SPONSOR", "back", "click" ...); unknown texts are ignored.
    virtual void passEvent(const QString& event) { Q_UNUSED(event); }
    virtual QString screenName() const = 0;
    // Whether the view's own drawing hides everything behind it on the visible area, so the
    // app's background need not be drawn there. By default: an opaque shape inside covers it.
    virtual bool coversBackground() const;
    // Where the user is on the screen beyond what its model holds (a tab, a page, an open
    // question or selector), for a view built afresh at another size; empty by default.
    virtual QVariantMap place() const { return {}; }
    // Takes up a place that a view of this screen reported, on the running view.
    virtual void restorePlace(const QVariantMap& place) { Q_UNUSED(place); }

protected:
    // The screen's own part of each life cycle step.
    virtual void doInit() {}
    virtual void doPause() {}
    virtual void doResume() {}
    virtual void doDispose() {}

    // Takes the screen's title bar (once, when the screen is made) and tells it its screen.
    void setTitleBar(AppTitleView* titleBar);

    // Whether the item's bounds take in the whole visible area.
    bool coversVisibleArea(const QGraphicsItem* item) const;

private:
    // The title bar's step, then the screen's own.
    void step(void (AppTitleView::*titleStep)(), void (AppScreenView::*ownStep)());

    QPointer<AppTitleView> _titleBar;
};
