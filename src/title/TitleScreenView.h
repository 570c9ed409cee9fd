#pragma once

#include "app/view/AppScreenView.h"
#include "app/vo/Sponsor.h"
#include "platform/render/ArtworkClip.h"
#include "platform/render/Bitmap.h"
#include "platform/Subscription.h"

#include <QPointer>

#include <memory>

class DragEvent;
class DragVerticalUtils;
class OneShotTimer;
class QGraphicsRectItem;
class Sprite;
class TextField;
class TitleScreenModel;
struct HttpResult;

// The title (sponsor) screen: the title artwork while the remote content loads;
// on "LOAD_SPONSOR" it loads the sponsor picture and, after a short display
// time, moves on to the first screen the user should see.
class TitleScreenView : public AppScreenView
{
    Q_OBJECT
public:
    // Largest sponsor picture accepted, and how long its transfer may take.
    static constexpr qint64 MAX_PICTURE_BYTES = 8 * 1024 * 1024;
    static constexpr qint64 PICTURE_TIMEOUT_MS = 15000;

    TitleScreenView();
    ~TitleScreenView() override;

    // "LOAD_SPONSOR" starts the sponsor picture load and the display timer.
    void passEvent(const QString& event) override;
    // Whether the sponsor was asked for: a view built afresh asks again and moves on as this one would.
    QVariantMap place() const override;
    void restorePlace(const QVariantMap& place) override;
    QString screenName() const override;
    // The title artwork fills the screen.
    bool coversBackground() const override;

    // The scroller, made when the picture reaches below the screen, else none (for tests: it is
    // not in the scene).
    DragVerticalUtils* scroller() const { return _scroller; }

protected:
    void doInit() override;
    // Stops the display timer; resume() starts it again with its full delay.
    void doPause() override;
    void doResume() override;
    void doDispose() override;

private:
    void loadSponsor();
    void startDisplayTimer(qint64 delayMs);
    void dropDisplayTimer();
    void handlePicture(const HttpResult& result);
    void showPicture(const QImage& image);
    void enableScrolling();
    void handleDrag(const DragEvent& event);
    void openSponsor();
    void moveOn();

    TitleScreenModel* _model = nullptr;
    Sprite* _view = nullptr;
    ArtworkClip* _background = nullptr;
    TextField* _caption = nullptr;
    QGraphicsRectItem* _fill = nullptr;
    QPointer<Bitmap> _sponsorImage;
    Sponsor _sponsor{QJsonValue()};
    int _pictureRequest = 0;
    Subscription _tapListener;
    std::unique_ptr<OneShotTimer> _displayTimer;
    DragVerticalUtils* _scroller = nullptr;
    bool _sponsorLoading = false;
    bool _movedOn = false;
};
