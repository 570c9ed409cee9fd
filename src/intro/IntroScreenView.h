#pragma once

#include "app/view/AppScreenView.h"
#include "platform/Clock.h"
#include "platform/SpacedSteps.h"

#include <QMetaObject>
#include <QStringList>

class RectangleButton;

// The first-run question: whether the user owns the book. Owners go to the
// onboarding tour, everyone else to the marketing pages; neither switch slides.
class IntroScreenView : public AppScreenView
{
    Q_OBJECT
public:
    static inline const QString QUESTION = QStringLiteral("Do you have the \r Plumleaf Diva book?");
    static inline const QString YES = QStringLiteral("Yes, I have the book!");
    static inline const QString NO = QStringLiteral("No, not yet.");

    IntroScreenView();
    ~IntroScreenView() override;

    QString screenName() const override;
    // The intro artwork fills the screen.
    bool coversBackground() const override;

protected:
    // Takes taps on the two buttons until dispose.
    void doInit() override;
    // While the question waits, the first pages of both tours are drawn ahead.
    void doPause() override;
    void doResume() override;
    void doDispose() override;

private:
    RectangleButton* makeButton(const QString& text, qreal topShare);

    QGraphicsObject* _background;
    RectangleButton* _yes;
    RectangleButton* _no;
    QMetaObject::Connection _yesTap;
    QMetaObject::Connection _noTap;
    QStringList _toPrepare;
    // The pages are drawn a few frames apart, so frames keep coming meanwhile.
    SpacedSteps _preparing{3 * Clock::FRAME_MS};
};
