/*
 * Lays both views side by side on a holder and tweens the holder's x by one screen width. The
 * steps are chained through the clock: a wait, on iOS a snapshot that stands in for the holder, a
 * second wait, the tween, a last wait and then settle(), which returns the views to the root and
 * runs the callback. Each pending step holds a shared pointer to the transition, so the object
 * must already be owned by one when it starts.
 */
#include "app/transition/SlideTransition.h"

#include "app/constants/AppConfig.h"
#include "app/view/AppScreenView.h"
#include "platform/Clock.h"
#include "platform/render/Bitmap.h"
#include "platform/Device.h"
#include "platform/render/DisplaySnapshot.h"
#include "platform/render/OffscreenPaint.h"
#include "platform/render/Sprite.h"
#include "platform/Tween.h"

#include <QGraphicsScene>

namespace {
constexpr qint64 SNAPSHOT_DELAY_MS = 50;
constexpr qint64 SLIDE_DELAY_MS = 10;
constexpr qint64 SETTLE_DELAY_MS = 50;

void takeOff(QGraphicsItem* item)
{
    if (item && item->scene()) {
        item->scene()->removeItem(item);
    }
}
}

SlideTransition::SlideTransition(const QString& direction, double transitionTime)
    : _direction(direction)
    , _transitionTime(transitionTime)
{
}

SlideTransition::~SlideTransition()
{
    // Once settled, these items are off the scene and belong to no parent, so they are deleted
    // here. A QPointer whose item is already gone reads as null, which delete accepts.
    delete _holder;
    delete _bitmap;
}

bool SlideTransition::isIOS() const
{
    return Device::instance().osName().contains(QLatin1String("iPhone OS"));
}

void SlideTransition::_doTransition(QGraphicsObject* doc)
{
    _doc = doc;
    const double width = AppConfig::SCREEN_RECT.width();

    _holder = new Sprite(doc);
    // With a width of 320, "left" moves the holder from 0 to -320, bringing screen2 from 320 to 0.
    // Any other direction moves it from -320 to 0, which pushes screen1 from 0 to 320. screen1 may
    // be null, screen2 may not.
    if (_direction == QLatin1String("left")) {
        if (screen1) {
            screen1->setParentItem(_holder);
            screen1->setX(0);
        }
        screen2->setParentItem(_holder);
        screen2->setX(width);
        _startX = 0;
        _endX = -width;
    } else {
        screen2->setParentItem(_holder);
        screen2->setX(0);
        if (screen1) {
            screen1->setParentItem(_holder);
            screen1->setX(width);
        }
        _startX = -width;
        _endX = 0;
    }
    _holder->setX(_startX);

    // The transition keeps itself alive until its last step has run.
    std::shared_ptr<AppScreenTransition> self = shared_from_this();
    Clock::instance().callAfter(SNAPSHOT_DELAY_MS, [this, self] {
        if (isIOS()) {
            takeSnapshot();
        }
        Clock::instance().callAfter(SLIDE_DELAY_MS, [this, self] { startSlide(); });
    });
    // The incoming screen's pixels are made while the slide waits, before a frame shows its edge,
    // so that the slide's frames only move them.
    drawAhead();
}

void SlideTransition::drawAhead()
{
    if (!screen2 || !_doc) {
        return;
    }
    // What will show of the screen once it is in place, where the screen stands now.
    const QPointF toRest = _doc->mapToScene(QPointF(0, screen2->y())) - screen2->scenePos();
    // The rectangle is shifted back by the way still to go. In an unscaled forward slide of width
    // 320, toRest is (-320, 0), so the area painted lies 320 to the right.
    OffscreenPaint::paintInSight(*screen2, _doc->mapRectToScene(AppConfig::SCREEN_RECT).translated(-toRest));
}

void SlideTransition::takeSnapshot()
{
    const double width = AppConfig::SCREEN_RECT.width();
    const double height = AppConfig::SCREEN_RECT.height();
    const QImage picture =
        DisplaySnapshot::render(_holder, QRectF(0, 0, 2 * width, height), QSize(int(2 * width), int(height)));
    _bitmap = new Bitmap(picture);
    // The picture starts where the holder stands, so swapping one for the other causes no jump.
    _bitmap->setX(_startX);
}

void SlideTransition::startSlide()
{
    std::shared_ptr<AppScreenTransition> self = shared_from_this();
    QGraphicsObject* moving = _holder;
    if (_bitmap) {
        takeOff(_holder);
        _bitmap->setParentItem(_doc);
        if (screen1) {
            takeOff(screen1);
        }
        takeOff(screen2);
        moving = _bitmap;
    }
    Tween::to(moving, "x", _endX, _transitionTime, Ease::QuadOut, [this, self] {
        Clock::instance().callAfter(SETTLE_DELAY_MS, [this, self] { settle(); });
    });
}

void SlideTransition::settle()
{
    if (_bitmap) {
        takeOff(_bitmap);
    }
    // The views must leave the holder here, because the destructor deletes it together with its
    // children.
    if (screen1) {
        screen1->setParentItem(_doc);
        screen1->setX(_endX);
    }
    if (screen2) {
        screen2->setParentItem(_doc);
        screen2->setX(0);
    }
    takeOff(_holder);
    _doCallback();
}
