#pragma once

#include "app/view/AppScreenView.h"

#include <QList>
#include <QMetaObject>

class HelpTitleView;
class SupportTextButton;

// The help menu: the onboarding tour again, the marketing pages, the
// programme's books page in the browser, and the More screen.
class HelpScreenView : public AppScreenView
{
    Q_OBJECT
public:
    HelpScreenView();

    void init() override;
    void pause() override;
    void resume() override;
    void dispose() override;
    // Reacts only to "back": returns to the home screen.
    void passEvent(const QString& event) override;
    QString screenName() const override;

private:
    SupportTextButton* addEntry(const QString& text, const QString& type, qreal top);
    void openScreen(const QString& name);
    void unselectAll();

    QList<SupportTextButton*> _entries;
    SupportTextButton* _tour;
    SupportTextButton* _about;
    SupportTextButton* _buy;
    SupportTextButton* _more;
    HelpTitleView* _title;
    QList<QMetaObject::Connection> _taps;
    int _releaseListener = 0;
};
