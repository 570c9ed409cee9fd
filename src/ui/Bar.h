#pragma once

#include "app/view/AppScreenView.h"
#include "app/view/AppTitleView.h"

#include <QPointer>

// The plainest title view: it remembers its screen and does nothing on its life cycle.
class Bar : public AppTitleView
{
    Q_OBJECT
public:
    explicit Bar(QGraphicsItem* parent = nullptr);

    void init() override;
    void pause() override;
    void resume() override;
    void dispose() override;
    void setScreen(AppScreenView* screen) override;
    QString titleName() const override;

protected:
    // The owning screen view, or none.
    AppScreenView* screen() const { return _screen; }

private:
    QPointer<AppScreenView> _screen;
};
