/*
 * Turns cell values and widget sizes into the numbers a bar graph is painted from, and a pointer
 * column back into a cell. Values pass through a range function, then barRange and barTop give the
 * bar's row, while scaleLines and drawnScaleLines place the scale. stringAreas and slotWidth split
 * the width, and cellUnder and groupedCellUnder undo that split for the pointer. The functions
 * keep no state, so hit tests are right only when given the same areas that were painted.
 */
#include "status/CellGraphGeometry.h"

#include <algorithm>
#include <cmath>

namespace cellgraph {

namespace {

// Applies the tenth of margin above and below. The new low end enters the high end's margin,
// which the graphs have always done.
ValueRange withMargins(double lo, double hi)
{
    // 3.0 to 4.0 becomes 2.9 to 4.11: the upper margin is a tenth of 1.1, not of 1.0.
    const double lo2 = lo - (hi - lo) / 10.0;
    const double hi2 = hi + (hi - lo2) / 10.0;
    return {lo2, hi2};
}

bool nearNoValue(double v)
{
    return std::fabs(v - double(kNoValue)) <= 1.0;
}

int truncatedRow(double y)
{
    // Casting NaN or a number outside the range of int is undefined, so both are dealt with before
    // the cast.
    if (std::isnan(y))
        return 0;
    // Far-off values only need to land well outside the widget.
    y = std::clamp(y, -1.0e6, 1.0e6);
    return static_cast<int>(y);
}

} // namespace

ValueRange barGraphRange(const QVector<QVector<float>>& values, const ScaleSettings& settings)
{
    double lo = settings.scaleMin;
    double hi = settings.scaleMax;
    // With a fixed scale lo and hi stay at the limits. The margins push them out and the clamp
    // brings them back, so only minSpan can still change them.
    if (!settings.fixedScale) {
        if (!values.isEmpty() && !values.first().isEmpty()) {
            // Seed from the first cell that holds a value, so an unreported first cell does not
            // drag the low end down to the no-value marker.
            bool seeded = false;
            for (const auto& string : values) {
                for (float v : string) {
                    if (!holdsValue(v))
                        continue;
                    if (!seeded) {
                        lo = hi = v;
                        seeded = true;
                    } else if (v < lo) {
                        lo = v;
                    } else if (v > hi) {
                        hi = v;
                    }
                }
            }
            if (!seeded)
                lo = hi = kNoValue;
        } else {
            for (const auto& string : values) {
                for (float v : string) {
                    if (v < lo && holdsValue(v))
                        lo = v;
                    else if (v > hi)
                        hi = v;
                }
            }
        }
    }

    const ValueRange m = withMargins(lo, hi);
    double L = std::max(double(settings.scaleMin), m.lo);
    double H = std::min(double(settings.scaleMax), m.hi);
    const double gap = std::fabs(H - L);
    // Opens the range evenly on both sides: 3.30 to 3.31 with a minSpan of 0.1 becomes 3.255 to
    // 3.355. This comes after the clamp, so the result may reach past scaleMin or scaleMax.
    if (gap < settings.minSpan) {
        const double w = (settings.minSpan - gap) / 2.0;
        H += w;
        L -= w;
    }
    // Catches a pack without values. On a scale of 0 to 5 the clamp leaves L = 0 and H = -11000,
    // and the marker in H brings back 0 to 5.
    if (nearNoValue(L) || nearNoValue(H))
        return {settings.scaleMin, settings.scaleMax};
    return {L, H};
}

float factorOf(const QVector<float>& factors, int set)
{
    return set >= 0 && set < factors.size() ? factors.at(set) : 1.0f;
}

ValueRange groupedGraphRange(const QVector<QVector<QVector<float>>>& values, const QVector<float>& factors,
                             const ScaleSettings& settings)
{
    double lo = settings.scaleMin;
    double hi = settings.scaleMax;
    const bool firstCellExists = !values.isEmpty() && !values.first().isEmpty() && !values.first().first().isEmpty();
    if (!settings.fixedScale && firstCellExists) {
        // Seed from the first value that is there (with its factor, like every other value),
        // not from cell 0 alone: an empty first cell would otherwise flatten every bar.
        lo = hi = kNoValue;
        bool seeded = false;
        for (int s = 0; s < values.size() && !seeded; ++s) {
            for (int c = 0; c < values[s].size() && !seeded; ++c) {
                for (int k = 0; k < values[s][c].size(); ++k) {
                    const float v = values[s][c][k];
                    if (holdsValue(v)) {
                        lo = hi = double(v) * factorOf(factors, k);
                        seeded = true;
                        break;
                    }
                }
            }
        }
    }
    for (const auto& string : values) {
        for (const auto& cell : string) {
            for (int k = 0; k < cell.size(); ++k) {
                const float v = cell[k];
                if (!holdsValue(v))
                    continue;
                const double scaled = double(v) * factorOf(factors, k);
                if (scaled < lo)
                    lo = scaled;
                if (scaled > hi)
                    hi = scaled;
            }
        }
    }

    ValueRange r = withMargins(lo, hi);
    const double gap = std::fabs(r.hi - r.lo);
    // The marker is left out of the widening so that the test below still finds it. A minSpan of
    // 10 would otherwise move the ends to -11005 and -10995, outside the tolerance of 1.0.
    if (gap < settings.minSpan && r.lo > kNoValue && r.hi > kNoValue) {
        const double w = (settings.minSpan - gap) / 2.0;
        r.hi += w;
        r.lo -= w;
    }
    if (nearNoValue(r.lo) || nearNoValue(r.hi))
        return {settings.scaleMin, settings.scaleMax};
    return r;
}

ValueRange barRange(const ValueRange& scale, float majorStep)
{
    ValueRange r = scale;
    const double span = scale.span();
    if (2.0 * majorStep > span) {
        // The new span is always two major steps plus 2, around the same centre: a span of 0.5
        // with a step of 1 grows by 1.75 at each end, to 4.
        const double w = (2.0 * majorStep - span) / 2.0 + 1.0;
        r.lo -= w;
        r.hi += w;
    }
    return r;
}

QVector<ScaleLine> scaleLines(const ValueRange& range, float majorStep, int minorSteps, int height, int topMargin)
{
    QVector<ScaleLine> lines;
    if (minorSteps <= 0 || !(majorStep > 0.0f) || !std::isfinite(majorStep))
        return lines;
    const double L = range.lo;
    const double H = range.hi;
    if (!(H > L) || !std::isfinite(L) || !std::isfinite(H))
        return lines;
    // Lines are counted in whole minor steps from zero, not added up from the low end, so rounding
    // does not build up. For 2.9 to 4.11 with a major step of 0.5 in 5 parts, k runs from 29 to
    // 41, and 30, 35 and 40 are major.
    const double m = double(majorStep) / minorSteps;
    // A little slack so a line sitting exactly on an end is not lost to rounding.
    const double kLow = std::ceil(L / m - 1e-6);
    const double kHigh = std::floor(H / m + 1e-6);
    if (kHigh < kLow)
        return lines;
    // Steps far too small for the range would mean thousands of lines on a few hundred rows;
    // fall back to the major lines, and to none when even those are too many.
    qint64 every = 1;
    if (kHigh - kLow + 1 > kMaxScaleLines) {
        if ((kHigh - kLow) / minorSteps + 1 > kMaxScaleLines)
            return lines;
        every = minorSteps;
    }
    // The low end falls on row height and the high end on topMargin - 1. With height 200 and
    // topMargin 21 that is 180 rows, from 200 up to 20.
    const double rows = height - topMargin + 1;
    for (qint64 k = qint64(kLow); k <= qint64(kHigh); ++k) {
        if (every > 1 && k % every != 0)
            continue;
        ScaleLine line;
        line.k = k;
        line.value = double(k) * m;
        line.y = truncatedRow(height - (line.value - L) * rows / (H - L));
        line.major = k % minorSteps == 0;
        lines.append(line);
    }
    return lines;
}

QVector<ScaleLine> drawnScaleLines(const ValueRange& range, float majorStep, int minorSteps, int height, int topMargin,
                                   int fontHeight)
{
    QVector<ScaleLine> lines = scaleLines(range, majorStep, minorSteps, height, topMargin);
    if (lines.isEmpty())
        return lines;
    const double rowsPerMinorStep = double(majorStep) / minorSteps * (height - topMargin + 1) / (range.hi - range.lo);
    const bool minorShown = rowsPerMinorStep >= kMinMinorGap;
    const bool everyMajorShown = rowsPerMinorStep * minorSteps >= kMinMajorGap;
    QVector<ScaleLine> drawn;
    drawn.reserve(lines.size());
    bool anyLabel = false;
    int lastLabelRow = 0;
    for (ScaleLine line : lines) {
        if (!line.major && !minorShown)
            continue;
        // Lines come in rising value, so their rows fall and the difference is the distance to the
        // last label. With majors at rows 200, 195, 190 and 185 and a font height of 12, 200 and
        // 185 get labels. anyLabel lets the first one through while lastLabelRow means nothing
        // yet.
        if (line.major && (!anyLabel || lastLabelRow - line.y >= fontHeight)) {
            line.labelled = true;
            anyLabel = true;
            lastLabelRow = line.y;
        }
        if (line.major && !line.labelled && !everyMajorShown)
            continue;
        drawn.append(line);
    }
    return drawn;
}

QVector<StringArea> stringAreas(int width, int textWidth, int strings, int gap)
{
    QVector<StringArea> areas;
    if (strings <= 0)
        return areas;
    // Width without labels and gaps, in 64 bits so that i * avail cannot overflow. Dividing the
    // running total spreads the remainder: width 340, textWidth 40, 3 strings and gap 10 leave
    // 280, giving 40 to 133, 143 to 236 and 246 to 340.
    const qint64 avail = qint64(width) - textWidth - qint64(strings - 1) * gap;
    areas.reserve(strings);
    for (int i = 0; i < strings; ++i) {
        StringArea a;
        a.left = int(textWidth + (i * avail) / strings + qint64(i) * gap);
        a.right = int(textWidth + ((i + 1) * avail) / strings + qint64(i) * gap);
        areas.append(a);
    }
    return areas;
}

double slotWidth(const StringArea& area, int cells)
{
    if (cells <= 0)
        return 0.0;
    // right belongs to the area, hence the + 1. The width stays fractional so that slots do not
    // drift over a long string.
    return double(area.right - area.left + 1) / cells;
}

int barTop(double v, double lo, double span, int plotHeight)
{
    if (!(span > 0.0))
        return plotHeight;
    // lo gives plotHeight and lo + span gives 0, as rows count downwards. For v = 3.5, lo = 2.9, a
    // span of 1.21 and 180 rows the result is 90. Values above the range give negative rows.
    return truncatedRow(plotHeight - (v - lo) * plotHeight / span);
}

namespace {

// The string whose painted area holds x, with its slot width; -1 when none.
int stringAt(int x, const QVector<StringArea>& areas, const QVector<int>& cells, double* bw)
{
    // The areas date from the last paint and the counts from the current layout, so their lengths
    // can differ.
    const int n = std::min(areas.size(), cells.size());
    for (int i = 0; i < n; ++i) {
        const StringArea& a = areas[i];
        if (a.left < 0 || x < a.left || x > a.right)
            continue;
        if (cells[i] <= 0)
            return -1;
        *bw = slotWidth(a, cells[i]);
        return i;
    }
    return -1;
}

int cellIndex(double rel, double bw, int cells)
{
    const int c = int(std::floor(rel / bw));
    // Rounding in the division must not yield an index past the last cell. Needs cells of at least
    // 1, which stringAt has checked.
    return std::clamp(c, 0, cells - 1);
}

} // namespace

CellHit cellUnder(int x, const QVector<StringArea>& areas, const QVector<int>& cells)
{
    CellHit hit;
    double bw = 0.0;
    const int s = stringAt(x, areas, cells, &bw);
    if (s < 0 || !(bw > 0.0))
        return hit;
    hit.string = s;
    hit.cell = cellIndex(x - areas[s].left, bw, cells[s]);
    return hit;
}

CellHit groupedCellUnder(int x, const QVector<StringArea>& areas, const QVector<int>& cells, int valuesPerCell)
{
    CellHit hit;
    double bw = 0.0;
    const int s = stringAt(x, areas, cells, &bw);
    if (s < 0 || !(bw > 0.0))
        return hit;
    const int sets = std::max(1, valuesPerCell);
    const double rel = x - areas[s].left;
    const int j = cellIndex(rel, bw, cells[s]);
    const double off = std::floor(rel - j * bw);
    const double m = bw / 16.0;
    // A slot of 32 has margins of 2 at each side and 28 pixels for the bars. With 3 sets, rel = 45
    // is cell 1 at offset 13, and 11 / 9.33 gives set 1. From a slot width of 8 up this is the
    // split paintEvent draws, so change both together.
    if (off < m || bw - off < m)
        return hit; // over the margin around the group
    const double barWidth = (bw - bw / 8.0) / sets;
    const int k = int(std::floor(std::max(0.0, std::floor(off - m)) / barWidth));
    hit.string = s;
    hit.cell = j;
    hit.set = std::clamp(k, 0, sets - 1);
    return hit;
}

QString valueText(float value, int decimals, const QString& unit)
{
    return QString::number(double(value), 'f', std::clamp(decimals, 0, 10)) + unit;
}

QString barTipText(qint64 packCellNumber, float value, int decimals, const QString& unit)
{
    // The unit is appended after arg has run, so a percent sign in it is not read as a
    // placeholder.
    const QString number = QStringLiteral("[%1] ").arg(packCellNumber);
    if (value < kNoValueLimit)
        return number + QStringLiteral("Invalid");
    return number + valueText(value, decimals, unit);
}

QString groupedTipText(const QString& label, qint64 packCellNumber, float value, int decimals, const QString& unit)
{
    return label + barTipText(packCellNumber, value, decimals, unit);
}

} // namespace cellgraph
