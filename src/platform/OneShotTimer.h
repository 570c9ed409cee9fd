#pragma once

#include <QObject>

// A restartable one-shot timer on the app's clock.
class OneShotTimer : public QObject
{
    Q_OBJECT
public:
    explicit OneShotTimer(qint64 delayMs, QObject* parent = nullptr);
    ~OneShotTimer() override;

    // Starts (or restarts) the countdown.
    void start();
    // Stops a pending countdown; nothing fires.
    void stop();
    bool isRunning() const;
    qint64 delay() const { return _delay; }
    void setDelay(qint64 delayMs) { _delay = delayMs; }

signals:
    void fired();

private:
    qint64 _delay;
    int _pending = 0;
};
