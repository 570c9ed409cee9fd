#pragma once

#include <QGraphicsView>

class KeyboardFocus;
class Stage;

// The window onto the stage: shows it 1:1 in logical pixels, drawn at the device's pixels (its
// pixel ratio included); turns key presses into the app's key codes and keyboard focus moves
// (F12 writes what drawing holds to the debug log), and shows the stage to assistive technology.
class StageView : public QGraphicsView
{
    Q_OBJECT
public:
    StageView(Stage* stage, const QSize& size);

    // A portrait window of phone proportions (9:16), as tall as fits inside the screen's
    // available area less a margin for the window's frame.
    static QSize phoneWindowSize();
    // The largest 9:16 size inside available.
    static QSize phoneSizeWithin(const QSize& available);

    // The focus that Tab, the arrows, Enter and Space move and press.
    KeyboardFocus* keyboardFocus() const { return _focus; }

protected:
    // A new size or density is the device's new screen: the stage takes the window's size.
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Has the stage pass on its items' changes (to their parents' filters too) before drawing.
    void paintEvent(QPaintEvent* event) override;
    // Fills the background only where no opaque item (a screen's background) covers the window.
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    // The focus ring.
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    // Tab moves the stage's focus, not the widgets'.
    bool focusNextPrevChild(bool next) override;

private:
    void fitStage(const QSize& size);

    KeyboardFocus* _focus;
    // A frame is being drawn; the window's update requests sent meanwhile wait for its end.
    bool _drawing = false;
    bool _updateHeld = false;
};
