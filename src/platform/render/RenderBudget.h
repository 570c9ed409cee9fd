#pragma once

#include <QSize>
#include <QtGlobal>

// Every bound on what drawing keeps, in one place; nothing else sets one (tests may raise the
// bitmap cache's through AssetLibrary::setBitmapCacheLimit).
class RenderBudget
{
public:
    // The runtime's pixmap cache (what it renders for itself, such as an effect's source): this
    // many windows' worth of pixels, for the screen on display and the one sliding in.
    static constexpr qint64 PIXMAP_CACHE_WINDOWS = 2;
    // Bitmaps drawn lately (AssetLibrary), which a screen made again copies, in KiB.
    static constexpr qsizetype BITMAP_CACHE_KIB = 32 * 1024;
    // Pixel files in the cache folder (PixelFiles): the least recently used go beyond it.
    static constexpr qint64 CACHE_FOLDER_BYTES = 64 * 1024 * 1024;

    // Sets the runtime's bounds for a window of the given size (the view does, once): its
    // pixmap cache, and how the heap hands screen-sized buffers back to the system.
    static void applyFor(const QSize& window);
};
