#pragma once

#include <QGraphicsView>

class KeyboardFocus;
class Stage;

// The window onto the stage: shows it 1:1 in device pixels, turns key presses into the app's
// key codes and keyboard focus moves, and shows the stage to assistive technology.
class StageView : public QGraphicsView
{
    Q_OBJECT
public:
    StageView(Stage* stage, const QSize& size);

    // A portrait window of phone proportions (9:16) that fits the desktop's available height.
    static QSize phoneWindowSize();

    // The focus that Tab, the arrows, Enter and Space move and press.
    KeyboardFocus* keyboardFocus() const { return _focus; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Fills the background only where no opaque item (a screen's background) covers the window.
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    // The focus ring.
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    // Tab moves the stage's focus, not the widgets'.
    bool focusNextPrevChild(bool next) override;

private:
    KeyboardFocus* _focus;
};
