/*
 * Draws several values per cell as a group of bars side by side and shows a tip for the bar under
 * the pointer. The shared state is groupedValues, indexed by string, cell and set. setCellValue
 * and paintEvent first compare its shape with the current layout and start it afresh when it does
 * not fit, which drops the stored values. paintEvent draws the bars through a CellBarRaster, and
 * mouseMoveEvent looks up the pointer in the areas last painted.
 */
#include "status/GroupedCellsGraph.h"

#include "status/CellBarRaster.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cfloat>
#include <cmath>

using namespace cellgraph;

GroupedCellsGraph::GroupedCellsGraph(QWidget* parent) : CCellsGraph(parent)
{
    resetCellTable();
}

void GroupedCellsGraph::setValuesPerCell(unsigned n)
{
    // A count out of range is ignored and the old one stays. groupedValues keeps its old shape
    // until the next setCellValue or paintEvent rebuilds it, so set the count before filling in
    // values.
    if (n >= 1 && n <= unsigned(kMaxValuesPerCell))
        valuesPerCell_ = int(n);
}

bool GroupedCellsGraph::layoutMatches() const
{
    const int strings = stringCount();
    if (groupedValues.size() != strings)
        return false;
    for (int s = 0; s < strings; ++s) {
        const auto& string = groupedValues[s];
        if (string.size() != cellsInString(s))
            return false;
        for (const auto& cell : string) {
            if (cell.size() != valuesPerCell_)
                return false;
        }
    }
    return true;
}

void GroupedCellsGraph::rebuild()
{
    const int strings = stringCount();
    groupedValues.clear();
    groupedValues.reserve(strings);
    for (int s = 0; s < strings; ++s)
        groupedValues.append(QVector<QVector<float>>(cellsInString(s), QVector<float>(valuesPerCell_, kNoValue)));
}

void GroupedCellsGraph::setCellValue(int string, int cell, int set, double value)
{
    // Must come before the index checks, which would otherwise test against an outdated shape.
    if (!layoutMatches())
        rebuild();
    if (string < 0 || string >= groupedValues.size())
        return;
    auto& cells = groupedValues[string];
    if (cell < 0 || cell >= cells.size() || set < 0 || set >= cells[cell].size())
        return;
    if (std::isnan(value))
        value = kNoValue;
    // Narrowing a double beyond float's range is undefined, so infinity is stored as FLT_MAX. NaN
    // is replaced first because clamp would let it through.
    cells[cell][set] = float(std::clamp(value, double(-FLT_MAX), double(FLT_MAX)));
    emit dataUpdated();
}

void GroupedCellsGraph::clearCellValue(int string, int cell, int set)
{
    setCellValue(string, cell, set, kNoValue);
}

void GroupedCellsGraph::clearValues()
{
    for (auto& string : groupedValues) {
        for (auto& cell : string)
            std::fill(cell.begin(), cell.end(), kNoValue);
    }
    // Repaints directly; unlike clearCellValue, this emits no dataUpdated.
    update();
}

float GroupedCellsGraph::storedValue(int string, int cell, int set) const
{
    // A bad index reads the same as an unreported value; valueCount tells the two apart.
    if (string < 0 || string >= groupedValues.size())
        return kNoValue;
    const auto& cells = groupedValues[string];
    if (cell < 0 || cell >= cells.size() || set < 0 || set >= cells[cell].size())
        return kNoValue;
    return cells[cell][set];
}

int GroupedCellsGraph::valueCount(int string, int cell) const
{
    if (string < 0 || string >= groupedValues.size() || cell < 0 || cell >= groupedValues[string].size())
        return 0;
    return groupedValues[string][cell].size();
}

float GroupedCellsGraph::cellValue(int string, int cell, int set) const
{
    const float v = storedValue(string, cell, set);
    // The 0.0 can also be a real reading, so ask hasValue when the difference matters.
    return v < kNoValueLimit ? 0.0f : v;
}

bool GroupedCellsGraph::hasValue(int string, int cell, int set) const
{
    return !(storedValue(string, cell, set) < kNoValueLimit);
}

ValueRange GroupedCellsGraph::valueRange() const
{
    return groupedGraphRange(groupedValues, valueFactors, scaleSettings());
}

void GroupedCellsGraph::paintEvent(QPaintEvent*)
{
    if (!layoutMatches())
        rebuild();
    if (groupedValues.isEmpty())
        return; // nothing but the grey background

    QPainter painter(this);
    const PaintFrame frame = paintFrame();
    const ValueRange range = valueRange();
    const ValueRange bars = barRange(range, majorStep);
    const QVector<StringArea> areas = layoutStrings(frame, groupedValues.size());

    CellBarRaster raster(std::move(rasterImage), size(), palette().color(QPalette::Active, QPalette::Shadow));
    for (int i = 0; i < groupedValues.size(); ++i) {
        const auto& string = groupedValues[i];
        if (string.isEmpty() || string.first().isEmpty())
            continue;
        const double slot = slotWidth(areas[i], string.size());
        const double margin = std::max(1.0, slot / 8.0);
        raster.setGradient(colors, colorStops, colorCount, slot);
        for (int j = 0; j < string.size(); ++j) {
            const auto& cell = string[j];
            if (cell.isEmpty())
                continue;
            // A slot of 32 with 3 sets has a margin of 4 and bars 9.33 apart. Each is drawn 10
            // wide, so it overlaps the next by a fraction of a pixel and no gap shows between
            // them.
            const double barWidth = (slot - margin) / cell.size();
            // Each bar covers columns 0 to floor(barWidth) of its place, down to the bottom edge.
            const double barEnd = std::floor(barWidth) + 1.0;
            const double cellLeft = areas[i].left + j * slot + margin / 2.0;
            for (int k = 0; k < cell.size(); ++k) {
                const float v = cell[k];
                const double origin = cellLeft + k * barWidth;
                if (v <= kNoValue) {
                    raster.addHatchedBar(origin, origin + barEnd, frame.topMargin);
                } else {
                    const double scaled = double(v) * factorOf(valueFactors, k);
                    const int y = barTop(scaled, bars.lo, bars.span(), frame.plotHeight);
                    raster.addBar(origin, origin, origin + barEnd, frame.topMargin + y);
                }
            }
        }
    }
    // The image is opaque and covers what was painted before, so scale and separators follow it.
    // It must be drawn before takeImage empties the raster; storing it again lets the next paint
    // reuse the memory.
    painter.drawImage(0, 0, raster.image());
    rasterImage = raster.takeImage();

    drawScale(painter, frame, range);
    drawSeparators(painter, frame, areas);
}

void GroupedCellsGraph::mouseMoveEvent(QMouseEvent* event)
{
    tipPos_ = event->localPos().toPoint();
    QVector<int> counts;
    counts.reserve(groupedValues.size());
    for (const auto& string : groupedValues)
        counts.append(string.size());
    const CellHit hit = groupedCellUnder(tipPos_.x(), paintedAreas(), counts, valuesPerCell_);
    // valuesPerCell_ may have changed since groupedValues was built, so the set is checked against
    // the cell's real size before it is used as an index.
    if (!hit.isValid() || hit.set >= valueCount(hit.string, hit.cell)) {
        hideTip();
        return;
    }
    // hit.cell counts from 0 and the tip from 1: with 12 from firstCellOfString, cell 3 shows as
    // [16]. The tip gives the stored value, without its factor.
    const qint64 number = firstCellOfString(cellTable(), hit.string) + hit.cell + 1;
    const float v = groupedValues[hit.string][hit.cell][hit.set];
    showTip(groupedTipText(valueLabels.value(hit.set), number, v, decimals.value(hit.set, 0), units.value(hit.set)));
}
