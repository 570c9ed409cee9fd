/*
 * Gathers a snapshot of what drawing holds. Kept pixels are counted in a running tally that
 * keptChanged moves, while the pixmap cache, the bitmaps and the cache folder are asked for their
 * totals when now is called. The report is such a snapshot put into words, its sizes in MiB.
 */
#include "platform/render/RenderHoldings.h"

#include "platform/CacheFolder.h"
#include "platform/render/AssetLibrary.h"

// The runtime exports what its pixmap cache holds (in KiB) behind its test switch.
#define Q_TEST_QPIXMAPCACHE
#include <QPixmapCache>

namespace {
struct Kept
{
    int items = 0;
    qint64 bytes = 0;
};

// Kept pixels are made and given up on the GUI thread only.
Kept& kept()
{
    static Kept tally;
    return tally;
}

QString mebibytes(qint64 bytes)
{
    return QString::number(double(bytes) / (1024 * 1024), 'f', 1) + QStringLiteral(" MiB");
}
}

RenderHoldings::Held RenderHoldings::now()
{
    const CacheFolder::Usage disk = CacheFolder::usage();
    Held held;
    held.keptItems = kept().items;
    held.keptBytes = kept().bytes;
    // Widened before multiplying: the KiB count as bytes would overflow an int from 2 GiB on.
    held.pixmapCacheBytes = qint64(QPixmapCache::totalUsed()) * 1024;
    held.bitmapBytes = qint64(AssetLibrary::keptBitmapKib()) * 1024;
    held.diskFiles = disk.files;
    held.diskBytes = disk.bytes;
    return held;
}

QString RenderHoldings::report()
{
    const Held held = now();
    return QStringLiteral("Held: kept pixels of %1 items %2, pixmap cache %3, bitmaps %4, in memory %5; "
                          "files on disk: %6 (%7)")
        .arg(held.keptItems)
        .arg(mebibytes(held.keptBytes), mebibytes(held.pixmapCacheBytes), mebibytes(held.bitmapBytes),
             mebibytes(held.memoryBytes()))
        .arg(held.diskFiles)
        .arg(mebibytes(held.diskBytes));
}

void RenderHoldings::keptChanged(qint64 bytesBefore, qint64 bytesAfter)
{
    // The count moves only when an item starts or stops holding pixels: 0 to 4096 adds one, 4096
    // to 8192 adds none, 8192 to 0 takes one away.
    kept().items += int(bytesAfter > 0) - int(bytesBefore > 0);
    kept().bytes += bytesAfter - bytesBefore;
}
