#pragma once

#include <QString>
#include <QtGlobal>

// What drawing holds at this moment, in memory and on disk: for benchmarks and the debug log.
class RenderHoldings
{
public:
    struct Held
    {
        // Items with kept pixels (PaintCache), and those pixels' bytes.
        int keptItems = 0;
        qint64 keptBytes = 0;
        // The runtime's pixmap cache and the bitmaps drawn lately (AssetLibrary).
        qint64 pixmapCacheBytes = 0;
        qint64 bitmapBytes = 0;
        // Files in the cache folder and their bytes.
        int diskFiles = 0;
        qint64 diskBytes = 0;

        qint64 memoryBytes() const { return keptBytes + pixmapCacheBytes + bitmapBytes; }
    };

    // What is held now (GUI thread).
    static Held now();
    // The same as one line of text.
    static QString report();

    // One item's kept pixels went from bytesBefore to bytesAfter (0: none); PaintCache tells.
    static void keptChanged(qint64 bytesBefore, qint64 bytesAfter);
};
