#pragma once

// Arithmetic of the cell bar graphs (CCellsGraph, GroupedCellsGraph): value range, scale lines,
// string areas and the cell under the pointer. Kept free of painting so it can be checked on its
// own; the widgets call these with their current state.

#include "link/bind/CellGroupTable.h"

#include <QString>
#include <QVector>

namespace cellgraph {

// Stored in place of a value the unit has not reported (or reported as invalid).
constexpr float kNoValue = -11000.0f;
// Anything at or below this is not a measured value.
constexpr float kNoValueLimit = -10000.0f;

inline bool holdsValue(float v)
{
    return v > kNoValueLimit;
}

struct ScaleSettings
{
    float scaleMin = 0.0f;
    float scaleMax = 0.0f;
    float minSpan = 0.0f;
    bool fixedScale = false;
};

struct ValueRange
{
    double lo = 0.0;
    double hi = 0.0;
    double span() const { return hi - lo; }
};

// Range of a plain bar graph: the data (or the fixed limits) plus a tenth of margin, clamped to
// scaleMin..scaleMax, opened to minSpan, and scaleMin..scaleMax when no cell holds a value.
ValueRange barGraphRange(const QVector<QVector<float>>& values, const ScaleSettings& settings);

// Range of a grouped graph: like the plain one, but every value is taken in times the factor of
// its set, a fixed scale only gives the starting range and nothing is clamped.
ValueRange groupedGraphRange(const QVector<QVector<QVector<float>>>& values, const QVector<float>& factors,
                             const ScaleSettings& settings);

// The factor of value set k (1.0 where the list has no entry).
float factorOf(const QVector<float>& factors, int set);

// The bars are drawn against at least two major steps of range, so a near-flat pack still shows
// bars of a visible height.
ValueRange barRange(const ValueRange& scale, float majorStep);

struct ScaleLine
{
    qint64 k = 0;       // line number: the value is k × minor step
    double value = 0.0; // k × minor step
    int y = 0;          // widget row of the line
    bool major = false; // a major line: solid, and labelled where its label has room
    bool labelled = false;
};

// Scale lines for the range at widget height `height` with top margin `topMargin`. A
// non-positive step or an empty range gives no lines; the count is capped so a silly step cannot
// stall the painting.
QVector<ScaleLine> scaleLines(const ValueRange& range, float majorStep, int minorSteps, int height, int topMargin);

constexpr int kMaxScaleLines = 2000;

// Minor lines closer together than this many rows blur into a moiré.
constexpr int kMinMinorGap = 2;
// Major lines this close still read as a hatch over the bars' own hatching.
constexpr int kMinMajorGap = 5;

// What of the scale is drawn: from the lowest value up, a label on each major line whose label
// clears the last labelled one by the font height; every major line while they lie at least
// kMinMajorGap rows apart, else only the labelled ones; the minor lines only while they lie at
// least kMinMinorGap rows apart. A wide range on a short graph (the whole scale when no cell
// holds a value) would otherwise pile its labels on top of each other under a moiré of lines.
QVector<ScaleLine> drawnScaleLines(const ValueRange& range, float majorStep, int minorSteps, int height, int topMargin,
                                   int fontHeight);

struct StringArea
{
    int left = -1;
    int right = -1;
};

// Horizontal areas of `strings` strings, left of which `textWidth` pixels are kept for labels.
QVector<StringArea> stringAreas(int width, int textWidth, int strings, int gap);

// Width of one cell's slot in a string area holding `cells` cells (0 without cells).
double slotWidth(const StringArea& area, int cells);

// Top row of a bar of value v (already scaled) for the range lo..lo+span in a plot `plotHeight`
// rows high; kept within a sane band so far-off values cannot overflow.
int barTop(double v, double lo, double span, int plotHeight);

struct CellHit
{
    int string = -1;
    int cell = -1;
    int set = -1; // grouped graphs only
    bool isValid() const { return string >= 0 && cell >= 0; }
};

// The cell under column x. `areas` are the string areas as last painted, `cells` the cell count
// of each string of the current layout (only strings present in both count).
CellHit cellUnder(int x, const QVector<StringArea>& areas, const QVector<int>& cells);

// The cell and value set under column x of a grouped graph; no hit over a slot's outer sixteenths.
CellHit groupedCellUnder(int x, const QVector<StringArea>& areas, const QVector<int>& cells, int valuesPerCell);

using cellgroups::firstCellOfString;

// Text of a value: fixed notation with `decimals` decimals followed by the unit.
QString valueText(float value, int decimals, const QString& unit);

// Tip of a plain bar graph: "[n] " and the value, or "Invalid".
QString barTipText(qint64 packCellNumber, float value, int decimals, const QString& unit);

// Tip of a grouped graph: the set's label, "[n] " and the value, or "Invalid".
QString groupedTipText(const QString& label, qint64 packCellNumber, float value, int decimals, const QString& unit);

} // namespace cellgraph
