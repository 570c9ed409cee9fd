#include "platform/render/BandedPainter.h"

#include <QList>
#include <QMutex>
#include <QPaintEngine>
#include <QRect>
#include <QRegion>
#include <QSemaphore>
#include <QThreadPool>
#include <QWaitCondition>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace {
// Rows a band holds. The rasteriser walks a long edge over all its rows for every band it
// crosses, and crowded rows cost it more than their share: thin bands cost less in all.
constexpr int BAND_ROWS = 32;
// Smaller drawings are painted at once: handing them to other threads costs more than it saves.
constexpr qint64 MIN_BANDED_PIXELS = 512 * 1024;

// The outlines the first band makes, in the order it makes them, for the others.
struct Outlines
{
    QMutex lock;
    QWaitCondition added;
    QList<QPainterPath> made;
    bool allMade = false;
};

// The band being painted on a thread.
struct Band
{
    const QPaintDevice* image;
    QRect rows;
    Outlines& outlines;
    bool makesOutlines;
    qsizetype outlinesAsked = 0;
};

thread_local Band* currentBand = nullptr;

// A copy with data of its own: a path works out what it needs for painting inside its
// shared data, so bands on other threads must not paint the same data.
QPainterPath ownCopy(QPainterPath path)
{
    if (path.elementCount() > 0) {
        path.setElementPositionAt(0, path.elementAt(0).x, path.elementAt(0).y);
    }
    return path;
}

void paintRows(uchar* pixels, const QImage& image, int top, int bottom, const QTransform& world,
               QPainter::RenderHints hints, const BandedPainter::Paint& paint, Outlines& outlines,
               bool makesOutlines)
{
    std::memset(pixels + qsizetype(top) * image.bytesPerLine(), 0, qsizetype(bottom - top) * image.bytesPerLine());
    QImage view(pixels, image.width(), image.height(), image.bytesPerLine(), image.format());
    Band band{&view, QRect(0, top, image.width(), bottom - top), outlines, makesOutlines};
    view.paintEngine()->setSystemClip(QRegion(band.rows));
    currentBand = &band;
    QPainter painter(&view);
    painter.setRenderHints(hints);
    painter.setWorldTransform(world);
    paint(painter);
    painter.end();
    currentBand = nullptr;
}
}

QImage BandedPainter::paint(const QSize& size, const QTransform& world, QPainter::RenderHints hints,
                            const Paint& paint, bool inBands)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // Under a plain scale that enlarges, every line of a unit or wider is wider than a pixel.
    const bool enlarged = world.type() <= QTransform::TxScale && std::abs(world.m11()) > 1 && std::abs(world.m22()) > 1;
    const bool large = qint64(size.width()) * size.height() >= MIN_BANDED_PIXELS;
    const int bands = inBands && enlarged && large ? size.height() / BAND_ROWS : 1;
    if (image.isNull() || bands < 2) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHints(hints);
        painter.setWorldTransform(world);
        paint(painter);
        return image;
    }
    uchar* const pixels = image.bits();
    const auto top = [&](int band) { return int(qint64(size.height()) * band / bands); };
    Outlines outlines;
    // Each worker takes the next band not yet taken until none is left.
    std::atomic<int> next = 1;
    const auto work = [&] {
        for (int band = next++; band < bands; band = next++) {
            paintRows(pixels, image, top(band), top(band + 1), world, hints, paint, outlines, false);
        }
    };
    // Only idle threads help, from the start: the calling thread paints the first band, which
    // makes the outlines, then whatever bands they do not take.
    QSemaphore done;
    int helpers = 0;
    while (helpers < bands - 2 && QThreadPool::globalInstance()->tryStart([&] {
        work();
        done.release();
    })) {
        ++helpers;
    }
    paintRows(pixels, image, 0, top(1), world, hints, paint, outlines, true);
    {
        const QMutexLocker locked(&outlines.lock);
        outlines.allMade = true;
        outlines.added.wakeAll();
    }
    work();
    done.acquire(helpers);
#if defined(__GLIBC__)
    // The helpers' heaps keep what their painting freed: handed back, not kept for nothing.
    malloc_trim(0);
#endif
    return image;
}

bool BandedPainter::reaches(const QPainter& painter, const QRectF& rect)
{
    if (!currentBand || painter.device() != currentBand->image) {
        return true;
    }
    // Antialiased edges touch the pixels around the geometry.
    return painter.combinedTransform().mapRect(rect).adjusted(-1, -1, 1, 1).intersects(QRectF(currentBand->rows));
}

QPainterPath BandedPainter::outline(const std::function<QPainterPath()>& make)
{
    if (!currentBand) {
        return make();
    }
    Outlines& outlines = currentBand->outlines;
    const qsizetype index = currentBand->outlinesAsked++;
    if (currentBand->makesOutlines) {
        const QPainterPath made = ownCopy(make());
        const QMutexLocker locked(&outlines.lock);
        outlines.made << made;
        outlines.added.wakeAll();
        return ownCopy(made);
    }
    QMutexLocker locked(&outlines.lock);
    while (index >= outlines.made.size() && !outlines.allMade) {
        outlines.added.wait(&outlines.lock);
    }
    if (index < outlines.made.size()) {
        const QPainterPath made = outlines.made.at(index);
        locked.unlock();
        return ownCopy(made);
    }
    locked.unlock();
    return make();
}
