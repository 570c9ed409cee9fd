#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QTransform>

#include <functional>

// Paints a large drawing in horizontal bands at once: the first band on the calling thread,
// then the others on it and the application's idle worker threads. Every band paints the
// whole image under the whole transform, so each pixel comes out exactly as from one painter;
// the paint engine's system clip keeps its rasteriser to the band's rows. The paint function
// runs once a band, possibly at the same time on several threads. Hairlines (a pixel wide or
// less) and rectangles filled turned with fillRect or drawRect the engine draws from
// geometry cut at the band's edges, so bands are painted only under a plain scale that
// enlarges, and the paint function strokes no line narrower than one of its units and
// fills no turned rectangle that way.
class BandedPainter
{
public:
    using Paint = std::function<void(QPainter&)>;

    // What paint draws under world into a transparent image of size (premultiplied ARGB):
    // in bands when inBands, the image is large and world a plain enlarging scale, else by one
    // painter on the calling thread.
    static QImage paint(const QSize& size, const QTransform& world, QPainter::RenderHints hints, const Paint& paint,
                        bool inBands);
    // Whether drawing within rect (the painter's units) can land on the pixels the painter
    // paints: costly drawing that lies wholly outside the band being painted is skipped.
    // Outside banded painting, always.
    static bool reaches(const QPainter& painter, const QRectF& rect);
    // The outline make returns, made on the calling thread by the first band and handed to
    // the other bands in the order they ask: text outlines depend on the fonts' state on the
    // thread that makes them. Outside banded painting, make's outline.
    static QPainterPath outline(const std::function<QPainterPath()>& make);
};
