/*
 * Paints vertical bars straight into the pixels of a 32-bit QImage. The constructor clears the
 * image to an opaque background, setGradient prepares a colour table, and addBar and addHatchedBar
 * blend one bar at a time over what is there, so later bars lie on top. Both take their columns
 * from columnRange and their edge weights from coverage. Call setGradient before addBar, which
 * otherwise paints black, and takeImage last, as it moves the pixels out.
 */
#include "status/CellBarRaster.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kGradientSteps = 256;

// Black pixels of Qt's BDiagPattern ("/" lines every 8 pixels), aligned to the widget.
inline bool hatchPixel(int x, int y)
{
    return ((x + y) & 7) == 7;
}

} // namespace

CellBarRaster::CellBarRaster(const QSize& size, const QColor& background) : CellBarRaster(QImage(), size, background) {}

// The passed image is taken over only when both size and format fit. Forcing the alpha to 255
// makes background_ equal to the pixel value that fill writes, which addBar later compares pixels
// against.
CellBarRaster::CellBarRaster(QImage&& reuse, const QSize& size, const QColor& background)
    : image_(reuse.size() == size && reuse.format() == QImage::Format_RGB32 ? std::move(reuse)
                                                                             : QImage(size, QImage::Format_RGB32)),
      background_(background.rgb() | 0xFF000000u)
{
    image_.fill(background_);
}

void CellBarRaster::setGradient(const std::array<QColor, 3>& colors, const std::array<float, 3>& stops, int count,
                                double width)
{
    // Set ahead of the early return below: the table is indexed by the share of the width, so a
    // new width alone needs no new table. The 1.0 keeps gradientAt from dividing by zero.
    gradientWidth_ = width > 0.0 ? width : 1.0;
    count = std::clamp(count, 1, 3);
    // Stops in ascending order, as a gradient takes them.
    std::array<int, 3> order{0, 1, 2};
    std::stable_sort(order.begin(), order.begin() + count,
                     [&](int a, int b) { return stops[size_t(a)] < stops[size_t(b)]; });
    std::array<QRgb, 3> rgb{};
    std::array<double, 3> at{};
    for (int k = 0; k < count; ++k) {
        rgb[size_t(k)] = colors[size_t(order[size_t(k)])].rgba();
        at[size_t(k)] = stops[size_t(order[size_t(k)])];
    }
    if (table_.size() == kGradientSteps + 1 && rgb == tableColours_ && at == tableStops_ && count == tableCount_)
        return; // same colours as the string before
    tableColours_ = rgb;
    tableStops_ = at;
    tableCount_ = count;

    auto mix = [](QRgb a, QRgb b, double f) {
        auto ch = [f](int x, int y) { return int(x + (y - x) * f + 0.5); };
        return qRgba(ch(qRed(a), qRed(b)), ch(qGreen(a), qGreen(b)), ch(qBlue(a), qBlue(b)), ch(qAlpha(a), qAlpha(b)));
    };
    table_.resize(kGradientSteps + 1);
    // Entry i is the colour at i/256. With stops 0, 0.5 and 1, entry 192 (t = 0.75) passes the
    // second stop and mixes the second and third colours half and half. Of two colours at the same
    // stop, the later one holds from there on.
    for (int i = 0; i <= kGradientSteps; ++i) {
        const double t = double(i) / kGradientSteps;
        QRgb c = rgb[0];
        for (int k = 0; k + 1 < count; ++k) {
            const double s0 = at[size_t(k)];
            const double s1 = at[size_t(k + 1)];
            if (t >= s1) {
                c = rgb[size_t(k + 1)];
                continue;
            }
            if (t > s0 && s1 > s0)
                c = mix(rgb[size_t(k)], rgb[size_t(k + 1)], (t - s0) / (s1 - s0));
            break;
        }
        // Premultiplied only after mixing, because scaled and over work on premultiplied channels.
        table_[i] = qPremultiply(c);
    }
}

QRgb CellBarRaster::gradientAt(double x) const
{
    if (table_.isEmpty())
        return qRgba(0, 0, 0, 255);
    const double t = std::clamp(x / gradientWidth_, 0.0, 1.0);
    return table_[int(t * kGradientSteps + 0.5)];
}

namespace {

// Scales a premultiplied colour by a coverage of 0..256.
inline QRgb scaled(QRgb c, uint coverage)
{
    if (coverage >= 256)
        return c;
    return qRgba(int((qRed(c) * coverage) >> 8), int((qGreen(c) * coverage) >> 8), int((qBlue(c) * coverage) >> 8),
                 int((qAlpha(c) * coverage) >> 8));
}

// Source-over of a premultiplied colour onto a premultiplied pixel.
inline QRgb over(QRgb dst, QRgb src)
{
    const uint sa = uint(qAlpha(src));
    if (sa == 255)
        return src;
    if (sa == 0)
        return dst;
    // No source channel exceeds sa, so the sums stay within 255, and an opaque pixel stays opaque:
    // its alpha becomes sa + keep = 255.
    const uint keep = 255 - sa;
    return qRgba(int(qRed(src) + qRed(dst) * keep / 255), int(qGreen(src) + qGreen(dst) * keep / 255),
                 int(qBlue(src) + qBlue(dst) * keep / 255), int(sa + qAlpha(dst) * keep / 255));
}

} // namespace

// A bar from 2.5 to 5.2 touches columns 2 to 5, for which coverage gives 128, 256, 256 and 51. The
// negated comparison also turns away NaN.
bool CellBarRaster::columnRange(double left, double right, int* first, int* last) const
{
    if (!(right > left))
        return false;
    *first = std::max(0, int(std::floor(left)));
    *last = std::min(image_.width() - 1, int(std::ceil(right)) - 1);
    return *last >= *first;
}

uint CellBarRaster::coverage(double left, double right, int x)
{
    // Share of pixel column x that the bar covers, in 1/256.
    const double covered = std::min(right, x + 1.0) - std::max(left, double(x));
    return uint(std::clamp(covered, 0.0, 1.0) * 256.0 + 0.5);
}

void CellBarRaster::addBar(double origin, double left, double right, int top)
{
    int first = 0;
    int last = 0;
    if (!columnRange(left, right, &first, &last) || top >= image_.height())
        return;
    top = std::max(top, 0);
    // One colour per column: the gradient at the column's centre, weighted by its coverage.
    const int n = last - first + 1;
    QVarLengthArray<QRgb, 64> colours(n);
    QVarLengthArray<QRgb, 64> overBackground(n);
    for (int i = 0; i < n; ++i) {
        colours[i] = scaled(gradientAt(first + i + 0.5 - origin), coverage(left, right, first + i));
        overBackground[i] = over(background_, colours[i]);
    }
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const int height = image_.height();
    for (int y = top; y < height; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(bits + y * stride) + first;
        // Pixels still at the background take the blend worked out once per column; those a
        // neighbouring bar has already reached are blended singly. The shortcut gives the same
        // colour as over would.
        for (int i = 0; i < n; ++i)
            row[i] = row[i] == background_ ? overBackground[i] : over(row[i], colours[i]);
    }
}

void CellBarRaster::addHatchedBar(double left, double right, int top)
{
    int first = 0;
    int last = 0;
    if (!columnRange(left, right, &first, &last) || top >= image_.height())
        return;
    top = std::max(top, 0);
    QVarLengthArray<QRgb, 64> colours(last - first + 1);
    for (int x = first; x <= last; ++x)
        colours[x - first] = scaled(qRgba(0, 0, 0, 255), coverage(left, right, x));
    // The lines of the hatching go over whatever is there already, the background between them.
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const int height = image_.height();
    for (int y = top; y < height; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(bits + y * stride);
        for (int x = first; x <= last; ++x) {
            // x and y count from the image's corner, not the bar's, so the lines run on unbroken
            // from one hatched bar to the next.
            if (hatchPixel(x, y))
                row[x] = over(row[x], colours[x - first]);
        }
    }
}
