#pragma once

#include "platform/render/ArtworkClip.h"
#include "platform/render/Sprite.h"

#include <QMetaObject>
#include <QPointer>

class AppModel;
class AppView;
class OneShotTimer;
class Stage;

// The root of the app: configures the layout for the device, lays the shared
// background, opens the first screen and creates the data stores once the
// remote content request has ended. Follows the app to the background and back.
class PlumleafDiva : public Sprite
{
    Q_OBJECT
public:
    // Builds the app on the stage (the root is added to it).
    explicit PlumleafDiva(Stage* stage);
    ~PlumleafDiva() override;

    // The shell's backdrop (tests: a clip among the screens' clips).
    QGraphicsObject* background() const { return _background; }

private:
    static void chooseEndpoint();
    static void computeLayoutRects();
    void layBackground();
    // Shows the background only where the screens leave it visible; hidden, it is drawn ahead once.
    void showBackgroundAsNeeded();
    // The screen changed size or density: the first change of a series is taken at once, the
    // rest together once the size has rested.
    void onScreenResized();
    // Applies the layout rule to the device's screen again and rebuilds the screens on it.
    void relayout();
    // The device pixel ratio of the window the stage is shown in (1 without one).
    qreal deviceRatio() const;
    void onFirstLoadEnd();
    void onActivate();
    void onDeactivate();

    AppModel* _appModel = nullptr;
    QPointer<AppView> _appView;
    ArtworkClip* _background = nullptr;
    OneShotTimer* _resizeRest = nullptr;
    bool _resizedWhileResting = false;
    qreal _layoutRatio = 1;
    QMetaObject::Connection _firstLoadEnd;
    QMetaObject::Connection _nextLoadEnd;
};
