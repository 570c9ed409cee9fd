#pragma once

#include <QGraphicsObject>
#include <QImage>
#include <QPointer>

// A rectangular window onto a container: the container is shown only inside the
// window. In bitmap mode the window is drawn from a snapshot of the container taken
// when the mode was switched on, which follows the container as it moves; the
// container itself is not drawn then but still takes input.
class BitmapCacheMask : public QGraphicsObject
{
    Q_OBJECT
public:
    // Takes the content's place in its parent and holds it; window is in the parent's units.
    // The content stays the mask's child until dispose().
    BitmapCacheMask(QGraphicsObject* content, const QRectF& window);
    ~BitmapCacheMask() override;

    QGraphicsObject* content() const { return _content; }
    QRectF window() const { return _window; }
    // Has the runtime keep the content's drawing as a bitmap between changes.
    void setBitmapCaching(bool caching);
    bool bitmapCaching() const;
    // Draws the window from a snapshot of the content instead of the content itself.
    void setBitmapMode(bool on);
    bool bitmapMode() const { return _bitmapMode; }
    // Redraws the window after the content has moved.
    void refresh();
    // Gives the content back to its parent and deletes the mask.
    void dispose();

    QRectF boundingRect() const override { return _window; }
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // Draws the snapshot where the content is now, inside the window (bitmap mode).
    void paintSnapshot(QPainter* painter);

private:
    QPointer<QGraphicsObject> _content;
    QRectF _window;
    bool _bitmapMode = false;
    QImage _snapshot;
    QRectF _snapshotRect;
};
