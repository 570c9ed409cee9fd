#pragma once

#include "app/view/AppScreenView.h"

#include <QList>
#include <QMetaObject>

class MoreScreenModel;
class MoreTitleView;
class SupportList;

// The links of the remote content's "More" list under a splash picture; each
// opens its page in the system browser. The list scrolls when it is taller than
// the visible area. Back returns to the screen More was opened from.
class MoreScreenView : public AppScreenView
{
    Q_OBJECT
public:
    MoreScreenView();

    void init() override;
    void pause() override;
    void resume() override;
    void dispose() override;
    // Reacts only to "back".
    void passEvent(const QString& event) override;
    QString screenName() const override;

private:
    MoreScreenModel* _model;
    SupportList* _list;
    MoreTitleView* _title;
    QList<QMetaObject::Connection> _taps;
};
