/*
 * Asks one question and sends the user to one of two tours, using the waiting time to prepare
 * their first bitmaps. The constructor places the question and the buttons first, so the book
 * picture can take the gap left between them. Preparing starts at resume and stops at pause and at
 * dispose; the taps are connected from doInit to doDispose.
 */
#include "intro/IntroScreenView.h"

#include "app/constants/AppConfig.h"
#include "app/constants/AppScreenName.h"
#include "app/factory/view/AppViewFactory.h"
#include "app/model/AppModel.h"
#include "app/view/AppScreenModel.h"
#include "platform/render/AssetLibrary.h"
#include "platform/render/Bitmap.h"
#include "platform/Device.h"
#include "platform/render/TextField.h"
#include "ui/RectangleButton.h"

namespace {
constexpr qreal QUESTION_SIZE = 55;
constexpr qreal QUESTION_LEADING = 15;
constexpr qreal QUESTION_TOP_SHARE = 0.05;
constexpr qreal YES_TOP_SHARE = 0.723;
constexpr qreal NO_TOP_SHARE = 0.831;
}

IntroScreenView::IntroScreenView()
{
    if (AppScreenModel* model = AppModel::getInstance().currentScreen()) {
        model->init();
    }
    const qreal visibleWidth = AppConfig::BOUNDS_RECT.width();
    const qreal visibleHeight = AppConfig::BOUNDS_RECT.height();

    _background = AssetLibrary::createClip(QStringLiteral("BackgroundIntro_spr"), {.keptOnDisk = true}, this);
    // Raised by 40 device pixels when the canvas is scaled to the screen's width.
    if (!Device::instance().osName().contains(QLatin1String("iPhone OS 7"))) {
        // On a screen half as wide as APP_WIDTH this gives -80.
        _background->setY(-40 * AppConfig::APP_WIDTH / AppConfig::SCREEN_RECT.width());
    }

    auto* question = new TextField(this);
    question->setFont(QStringLiteral("BurbankSmall"), QUESTION_SIZE, true);
    question->setMultiline(true);
    question->setAlign(TextField::Align::Center);
    question->setLeading(QUESTION_LEADING);
    question->setText(QUESTION);
    // Centring needs the width of the finished text, so this follows the font and text calls.
    question->setPos((visibleWidth - question->width()) / 2, visibleHeight * QUESTION_TOP_SHARE);

    _yes = makeButton(YES, YES_TOP_SHARE);
    _no = makeButton(NO, NO_TOP_SHARE);

    QGraphicsObject* book = AssetLibrary::createBitmap(QStringLiteral("BookLarge_bm"), this);
    // The bounding rectangle leaves out the item's own scale, so the size below is multiplied by
    // it.
    book->setScale(visibleHeight / AppConfig::APP_HEIGHT);
    const QSizeF bookSize = book->boundingRect().size() * book->scale();
    const qreal questionBottom = question->y() + question->height();
    // Half of the free height goes above the book: with the question ending at 200, the button at
    // 700 and a book 400 high, y is 200 + 100 / 2 = 250.
    book->setPos((visibleWidth - bookSize.width()) / 2,
                 questionBottom + (_yes->y() - questionBottom - bookSize.height()) / 2);
}

IntroScreenView::~IntroScreenView() = default;

RectangleButton* IntroScreenView::makeButton(const QString& text, qreal topShare)
{
    auto* button = new RectangleButton(this);
    button->setText(text);
    button->setPos((AppConfig::BOUNDS_RECT.width() - button->width()) / 2, AppConfig::BOUNDS_RECT.height() * topShare);
    return button;
}

void IntroScreenView::doInit()
{
    _yesTap = connect(_yes, &Button::tapped, this, [] { AppModel::getInstance().setScreen(AppScreenName::ONBOARDING, true); });
    _noTap = connect(_no, &Button::tapped, this, [] { AppModel::getInstance().setScreen(AppScreenName::MARKETING, true); });
}

void IntroScreenView::doPause()
{
    _preparing.stop();
}

void IntroScreenView::doResume()
{
    // Built anew at each resume, since the steps empty the list as they go.
    _toPrepare = AppViewFactory::firstBitmaps(AppScreenName::ONBOARDING) + AppViewFactory::firstBitmaps(AppScreenName::MARKETING);
    _preparing.start([this] {
        // One bitmap a step; the result tells whether more are waiting, so three names give true,
        // true, false. An empty list gives false at once.
        if (!_toPrepare.isEmpty()) {
            AssetLibrary::prepareBitmap(_toPrepare.takeFirst());
        }
        return !_toPrepare.isEmpty();
    });
}

void IntroScreenView::doDispose()
{
    _preparing.stop();
    disconnect(_yesTap);
    disconnect(_noTap);
    _yes->dispose();
    _no->dispose();
}

bool IntroScreenView::coversBackground() const
{
    return coversVisibleArea(_background);
}

QString IntroScreenView::screenName() const
{
    return AppScreenName::INTRO;
}
