#pragma once

#include <QList>
#include <QVariantMap>

class AppScreenView;
class DragVerticalUtils;

// Where the user is on a running screen view: what the view reports of its own (its tab,
// week, page, open question or selector) and how far each of its scrolling areas is
// scrolled. A view of the same screen built afresh at another size takes it up.
class ScreenPlace
{
public:
    // The place on the view now.
    static ScreenPlace of(const AppScreenView* view);
    // Takes the view's own part up, once it is initialised.
    void restoreOwnInto(AppScreenView* view) const;
    // Scrolls the areas the running view has, in the same order, each as far as its content
    // still reaches.
    void restoreScrollingInto(AppScreenView* view) const;
    // The view's scrolling areas, in creation order.
    static QList<const DragVerticalUtils*> scrollersOf(const AppScreenView* view);

private:
    QVariantMap _own;
    // How far each scrolling area's content sits above its resting top, in creation order.
    QList<qreal> _scrolled;
};
