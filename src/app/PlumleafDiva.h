#pragma once

#include "platform/render/ArtworkClip.h"
#include "platform/render/Sprite.h"

#include <QMetaObject>
#include <QPointer>

class AppModel;
class AppView;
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

    QGraphicsObject* background() const { return _background; }

private:
    static void chooseEndpoint();
    static void computeLayoutRects();
    void layBackground();
    void onFirstLoadEnd();
    void onActivate();
    void onDeactivate();

    AppModel* _appModel = nullptr;
    QPointer<AppView> _appView;
    ArtworkClip* _background = nullptr;
    QMetaObject::Connection _firstLoadEnd;
    QMetaObject::Connection _nextLoadEnd;
};
