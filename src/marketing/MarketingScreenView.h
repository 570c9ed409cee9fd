#pragma once

#include <QStringList>

#include "marketing/TourScreenView.h"
#include "platform/Subscription.h"

#include <QList>

#include <vector>

class QGraphicsObject;
class Sprite;

// Four pages about the book; the last one lists the book's retailers, each
// button opening the retailer's page in the system browser. Swiping past the
// last page leads to the onboarding tour, or back to Help once onboarding is complete.
class MarketingScreenView : public TourScreenView
{
    Q_OBJECT
public:
    // The library bitmaps of the pages, in order.
    static QStringList pageBitmaps();
    static constexpr int PAGE_COUNT = 4;

    MarketingScreenView();

    QString screenName() const override;

protected:
    // Takes taps on the retailer buttons (and follows swipes) until dispose.
    void doInit() override;
    void doDispose() override;
    void complete() override;

private:
    void buildRetailerButtons();

    Sprite* _retailers = nullptr;
    QList<QGraphicsObject*> _buttons;
    std::vector<Subscription> _tapListeners;
};
