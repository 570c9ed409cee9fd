#include "platform/render/RenderBudget.h"

#include <QPixmapCache>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
// Buffers of a screen's size (4 MiB and up at a large phone's) come from the system and go
// back to it when freed, leaving no holes in the heap; the heap keeps up to twice that free at
// its top, so smaller buffers are not handed back and faulted in again on every screen.
constexpr int OWN_MAPPING_BYTES = 4 * 1024 * 1024;
constexpr int KEPT_FREE_BYTES = 2 * OWN_MAPPING_BYTES;
}

void RenderBudget::applyFor(const QSize& window)
{
    const qint64 windowKilobytes = qint64(window.width()) * window.height() * 4 / 1024;
    QPixmapCache::setCacheLimit(int(PIXMAP_CACHE_WINDOWS * windowKilobytes));
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, OWN_MAPPING_BYTES);
    mallopt(M_TRIM_THRESHOLD, KEPT_FREE_BYTES);
#endif
}
