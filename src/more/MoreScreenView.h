#pragma once

#include "app/view/AppScreenView.h"

#include <QList>
#include <QMetaObject>

class DragVerticalUtils;
class MoreScreenModel;
class MoreTitleView;
class Sprite;
class SupportTextButton;

// The links of the remote content's "More" list under a splash picture; each
// opens its page in the system browser. The list scrolls when it is taller than
// the visible area. Back returns to the screen More was opened from.
class MoreScreenView : public AppScreenView
{
    Q_OBJECT
public:
    static constexpr qreal LINKS_TOP = 510;

    MoreScreenView();

    void init() override;
    void pause() override;
    void resume() override;
    void dispose() override;
    // Reacts only to "back".
    void passEvent(const QString& event) override;
    QString screenName() const override;

private:
    void onDrag(const QString& type);
    void setLinksTakeTaps(bool take);
    void unselectAll();

    MoreScreenModel* _model;
    Sprite* _content;
    QList<SupportTextButton*> _links;
    MoreTitleView* _title;
    DragVerticalUtils* _scroller = nullptr;
    QList<QMetaObject::Connection> _taps;
    int _releaseListener = 0;
};
