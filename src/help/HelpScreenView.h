#pragma once

#include "app/view/AppScreenView.h"

#include <QList>
#include <QMetaObject>

class HelpTitleView;
class SupportList;
class SupportTextButton;

// The help menu: the onboarding tour again, the marketing pages, the
// programme's books page in the browser, and the More screen. The list scrolls
// on screens too short for it.
class HelpScreenView : public AppScreenView
{
    Q_OBJECT
public:
    HelpScreenView();

    // Reacts only to "back": returns to the home screen.
    void passEvent(const QString& event) override;
    QString screenName() const override;

protected:
    void doInit() override;
    void doDispose() override;

private:
    void openScreen(const QString& name);

    SupportList* _list;
    SupportTextButton* _tour;
    SupportTextButton* _about;
    SupportTextButton* _buy;
    SupportTextButton* _more;
    HelpTitleView* _title;
    QList<QMetaObject::Connection> _taps;
};
