/*
 * Turns an image's alpha into floats from 0 to 1, runs three rounds of a row pass followed by a
 * column pass over them, and writes the result as bytes. Both passes slide a running sum, so their
 * cost per pixel does not grow with the radius. Variances add, so three boxes of width blur/√3
 * spread like one of width blur: a blur of 10 gives 2.89, rounded to radius 3, a box 7 samples
 * wide.
 */
#include "platform/render/AlphaBlur.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One box pass of the given radius along a row or column of samples, with `outside`
// standing in for every sample beyond the ends.
void boxPass(std::vector<float>& samples, int radius, float outside, std::vector<float>& scratch)
{
    const int count = int(samples.size());
    scratch.resize(samples.size());
    const float width = float(2 * radius + 1);
    // The sum starts as the window centred one sample before the first: radius + 1 samples
    // outside, then the first radius samples. The loop's first step slides it onto sample 0. With
    // radius 1, outside 0 and samples 0, 1, 0, the sum is 1 at every step and each result is 1/3.
    float sum = outside * float(radius + 1);
    for (int i = 0; i < radius; ++i) {
        sum += i < count ? samples[i] : outside;
    }
    for (int i = 0; i < count; ++i) {
        const int enter = i + radius;
        const int leave = i - radius - 1;
        sum += enter < count ? samples[enter] : outside;
        sum -= leave >= 0 ? samples[leave] : outside;
        // Results go to scratch because the samples leaving the window later must still be the
        // unblurred ones.
        scratch[i] = sum / width;
    }
    samples.swap(scratch);
}

// The same box pass down every column of a plane at once, row by row through memory: for
// each column, exactly the steps of boxPass.
void boxPassColumns(std::vector<float>& plane, int width, int radius, float outside, std::vector<float>& scratch)
{
    const int count = width > 0 ? int(plane.size() / size_t(width)) : 0;
    scratch.resize(plane.size());
    const float boxWidth = float(2 * radius + 1);
    // One running sum per column, started as in boxPass, lets whole rows be added and subtracted
    // in memory order.
    std::vector<float> sums(size_t(width), outside * float(radius + 1));
    float* sum = sums.data();
    const auto add = [&](int y) {
        if (y < count) {
            const float* row = plane.data() + size_t(y) * width;
            for (int x = 0; x < width; ++x) {
                sum[x] += row[x];
            }
        } else {
            for (int x = 0; x < width; ++x) {
                sum[x] += outside;
            }
        }
    };
    // As in boxPass, rows past the end count as outside, so a plane with fewer rows than the
    // radius works too.
    for (int i = 0; i < radius; ++i) {
        add(i);
    }
    for (int i = 0; i < count; ++i) {
        add(i + radius);
        const int leave = i - radius - 1;
        if (leave >= 0) {
            const float* row = plane.data() + size_t(leave) * width;
            for (int x = 0; x < width; ++x) {
                sum[x] -= row[x];
            }
        } else {
            for (int x = 0; x < width; ++x) {
                sum[x] -= outside;
            }
        }
        float* out = scratch.data() + size_t(i) * width;
        for (int x = 0; x < width; ++x) {
            out[x] = sum[x] / boxWidth;
        }
    }
    plane.swap(scratch);
}

}

QImage AlphaBlur::blurredAlpha(const QImage& image, qreal blur, bool invert)
{
    const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = source.width();
    const int height = source.height();
    QImage mask(source.size(), QImage::Format_Alpha8);
    // A null image has no pixels to read, and the mask made from its size is null as well.
    if (source.isNull()) {
        return mask;
    }

    std::vector<float> plane(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const float alpha = float(qAlpha(row[x])) / 255.0f;
            plane[size_t(y) * width + x] = invert ? 1.0f - alpha : alpha;
        }
    }

    // Three passes of a box a third as wide spread as far as one box of the full width.
    const int radius = std::max(0, int(std::lround(blur / std::sqrt(3.0) / 2.0)));
    // The edge value matches what the plane holds for full transparency: 1 when inverted, 0
    // otherwise. Any other value would bleed a false border into the mask.
    const float outside = invert ? 1.0f : 0.0f;
    std::vector<float> line;
    std::vector<float> scratch;
    // A blur below about 1.73 rounds to radius 0, which skips the passes and leaves the alpha
    // unblurred.
    for (int pass = 0; pass < 3 && radius > 0; ++pass) {
        line.resize(size_t(width));
        for (int y = 0; y < height; ++y) {
            float* row = plane.data() + size_t(y) * width;
            std::copy(row, row + width, line.begin());
            boxPass(line, radius, outside, scratch);
            std::copy(line.begin(), line.end(), row);
        }
        boxPassColumns(plane, width, radius, outside, scratch);
    }

    for (int y = 0; y < height; ++y) {
        uchar* row = mask.scanLine(y);
        for (int x = 0; x < width; ++x) {
            // The running sums gather small float errors, so values are clamped before the cast;
            // adding 0.5 rounds to the nearest byte, so 0.5 becomes 128.
            row[x] = uchar(std::clamp(plane[size_t(y) * width + x], 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    }
    return mask;
}
