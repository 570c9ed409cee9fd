#pragma once

#include "app/view/AppScreenModel.h"
#include "app/view/AppScreenView.h"

#include <QStringList>

// Screens that record their life cycle, for the screen manager's tests.
inline QStringList& probeLog()
{
    static QStringList log;
    return log;
}

class ProbeModel : public AppScreenModel
{
public:
    explicit ProbeModel(const QString& name)
        : _name(name)
    {
    }
    void init() override { probeLog() << "model " + _name + " init"; }
    void pause() override { probeLog() << "model " + _name + " pause"; }
    void resume() override { probeLog() << "model " + _name + " resume"; }
    void dispose() override { probeLog() << "model " + _name + " dispose"; }
    QString screenName() const override { return _name; }

private:
    QString _name;
};

class ProbeView : public AppScreenView
{
public:
    explicit ProbeView(const QString& name)
        : _name(name)
    {
    }
    QRectF boundingRect() const override { return QRectF(0, 0, 640, 1136); }
    void init() override { probeLog() << "view " + _name + " init"; }
    void pause() override { probeLog() << "view " + _name + " pause"; }
    void resume() override { probeLog() << "view " + _name + " resume"; }
    void dispose() override { probeLog() << "view " + _name + " dispose"; }
    QString screenName() const override { return _name; }

private:
    QString _name;
};
