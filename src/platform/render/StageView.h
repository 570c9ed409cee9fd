#pragma once

#include <QGraphicsView>

class Stage;

// The window onto the stage: shows it 1:1 in logical pixels, drawn at the device's
// pixels (its pixel ratio included), and turns key presses into the app's key codes.
class StageView : public QGraphicsView
{
    Q_OBJECT
public:
    StageView(Stage* stage, const QSize& size);

    // A portrait window of phone proportions (9:16) that fits the desktop's available height.
    static QSize phoneWindowSize();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Has the stage pass on its items' changes (to their parents' filters too) before drawing.
    void paintEvent(QPaintEvent* event) override;
    // Fills the background only where no opaque item (a screen's background) covers the window.
    void drawBackground(QPainter* painter, const QRectF& rect) override;
};
