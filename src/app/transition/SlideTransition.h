#pragma once

#include "app/transition/AppScreenTransition.h"

#include <QPointer>

class QGraphicsObject;
class Sprite;

// Slides the entering view in from the right ("left", forward) or from the
// left under the leaving one (any other direction, back). On iOS the two
// views slide as one still picture.
class SlideTransition : public AppScreenTransition
{
public:
    explicit SlideTransition(const QString& direction = QStringLiteral("left"), double transitionTime = 0.25);
    ~SlideTransition() override;

    QString direction() const override { return _direction; }

protected:
    void _doTransition(QGraphicsObject* doc) override;

private:
    // Makes the incoming screen's pixels for where it will stand.
    void drawAhead();
    void takeSnapshot();
    void startSlide();
    void settle();
    bool isIOS() const;

    QString _direction;
    double _transitionTime;
    QPointer<QGraphicsObject> _doc;
    QPointer<Sprite> _holder;
    QPointer<QGraphicsObject> _bitmap;
    double _startX = 0;
    double _endX = 0;
};
