#pragma once

#include "AppHarness.h"

#include "platform/render/StageView.h"

#include <QGraphicsView>
#include <QImage>

// Draws a frame through the window, as the display does: only what is exposed is painted,
// into the window's one backing store rather than a buffer made for every frame.
inline void drawWindow(AppHarness& app)
{
    static QImage backingStore;
    QWidget* viewport = app.view()->viewport();
    if (backingStore.size() != viewport->size()) {
        backingStore = QImage(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    }
    viewport->render(&backingStore);
}
