#pragma once

#include "platform/Subscription.h"
#include "ui/Bar.h"

#include <QPointer>

class BackButton;
class Stage;
class TextField;

// The purple title bar with a glowing title and a back button. Its back button,
// and the device's Back key while the bar is resumed, pass "back" to the screen;
// any tap on the bar passes "click" (after "back" when it was on the back button).
class TitleBar : public Bar
{
    Q_OBJECT
public:
    static constexpr qreal HEIGHT = 108;

    explicit TitleBar(QGraphicsItem* parent = nullptr);

    // Sets the title; the title and the back button are centred vertically on the bar.
    void setText(const QString& titleText);
    QString text() const;

    // Starts passing taps on the back button and on the bar to the screen.
    void init() override;
    // Stops listening for the device's keys.
    void pause() override;
    // Starts listening for the device's keys.
    void resume() override;
    // Stops passing taps.
    void dispose() override;

protected:
    // Keeps the title this wide at most, at a smaller size where it must be (set before the text).
    void setTitleMaxWidth(qreal width) { _titleMaxWidth = width; }

private:
    void pass(const QString& event);

    QPointer<Stage> _stage;
    TextField* _title;
    BackButton* _backButton;
    QMetaObject::Connection _backConnection;
    Subscription _tapListener;
    Subscription _keyListener;
    qreal _titleMaxWidth = 0;
};
