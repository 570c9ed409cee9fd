#pragma once

#include "app/model/AppModel.h"
#include "app/view/AppScreenModel.h"
#include "app/view/AppScreenView.h"

#include <QPointer>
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

// Takes the current model when it is made, as screen views do, and notes any call
// that comes after that model was freed.
class ProbeView : public AppScreenView
{
public:
    explicit ProbeView(const QString& name)
        : _name(name)
        , _model(AppModel::getInstance().currentScreen())
    {
    }
    QRectF boundingRect() const override { return QRectF(0, 0, 640, 1136); }
    void doInit() override { note("init"); }
    void doPause() override { note("pause"); }
    void doResume() override { note("resume"); }
    void doDispose() override { note("dispose"); }
    QString screenName() const override { return _name; }
    AppScreenModel* model() const { return _model; }

private:
    void note(const QString& call)
    {
        probeLog() << "view " + _name + " " + call;
        if (!_model) {
            probeLog() << "view " + _name + " " + call + " without its model";
        }
    }

    QString _name;
    QPointer<AppScreenModel> _model;
};
