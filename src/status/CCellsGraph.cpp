/*
 * Paints one bar per battery cell and answers the pointer with a tip for the cell under it. Values
 * live in one list per string, whose shape follows the process-wide cell-group table;
 * setCellValue() and paintEvent() rebuild the lists, losing all values, when they find that the
 * shape no longer fits. setCellValue() emits dataUpdated() but does not itself ask for a repaint,
 * and neither do the colour and alert setters. Painting also records the string areas, which
 * mouseMoveEvent() uses to find the cell, so the tip follows the last painted layout.
 */
#include "status/CCellsGraph.h"

#include "status/CellBarRaster.h"
#include "widgets/MyToolTip.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

using namespace cellgraph;

namespace {

void reportError(const char* text)
{
    std::fputs(text, stderr);
    std::fflush(stderr);
}

// A packed colour; 0xFF000000 stands for "no colour" and ends the list.
QColor packedColor(quint32 rgb)
{
    // QColor(QRgb) ignores the alpha byte, so black is still possible as 0x00000000.
    return rgb == 0xFF000000u ? QColor() : QColor(QRgb(rgb));
}

bool isStop(float s)
{
    return s >= 0.0f && s <= 1.0f;
}

// The first invalid colour after c1 ends the list. Entries from there on keep their old colours
// but lie beyond count; c1 is taken without a check, so count is at least 1.
void storeColors(std::array<QColor, 3>& target, int& count, const QColor& c1, const QColor& c2, const QColor& c3)
{
    target[0] = c1;
    count = 1;
    if (!c2.isValid())
        return;
    target[1] = c2;
    count = 2;
    if (!c3.isValid())
        return;
    target[2] = c3;
    count = 3;
}

// Stops are taken in order up to count, and the first one outside 0 to 1 ends the run, leaving it
// and the later ones as they were. Since count comes from the stored colours, these have to be set
// first: with two colours stored, s3 is ignored.
void storeStops(std::array<float, 3>& target, int count, float s1, float s2, float s3)
{
    if (!isStop(s1))
        return;
    target[0] = s1;
    if (!isStop(s2) || count == 1)
        return;
    target[1] = s2;
    if (!isStop(s3) || count == 1 || count == 2)
        return;
    target[2] = s3;
}

} // namespace

CCellsGraph::CCellsGraph(QWidget* parent) : QWidget(parent)
{
    stringLeft.fill(-1);
    stringRight.fill(-1);
    // This empties the table for every graph in the process, so it has to be filled after the
    // graphs are created.
    resetCellTable();

    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Shadow, QColor(0x69, 0x69, 0x69));
    setPalette(pal);
    setBackgroundRole(QPalette::Shadow);
    // Qt fills the widget with the Shadow colour before paintEvent(), which is why that can return
    // early on an empty graph.
    setAutoFillBackground(true);
    // Without tracking, move events come only while a button is held, and no tip would appear on
    // hover.
    setMouseTracking(true);
}

CCellsGraph::~CCellsGraph() = default;

// ---- cell-group table ------------------------------------------------------------------------

void CCellsGraph::setStringCount(unsigned count)
{
    cellgroups::setStringCount(count);
}

int CCellsGraph::stringCount()
{
    return cellgroups::stringCount();
}

void CCellsGraph::setCellsInString(int string, int count)
{
    cellgroups::setCellsInString(string, count);
}

int CCellsGraph::cellsInString(int string)
{
    return cellgroups::cellsInString(string);
}

QVector<int> CCellsGraph::cellTable()
{
    return cellgroups::cellTable();
}

void CCellsGraph::resetCellTable()
{
    cellgroups::reset();
}

// ---- values ----------------------------------------------------------------------------------

bool CCellsGraph::layoutMatches() const
{
    if (values.size() != stringCount())
        return false;
    for (int s = 0; s < stringCount(); ++s) {
        if (values[s].size() != cellsInString(s))
            return false;
    }
    return true;
}

void CCellsGraph::rebuild()
{
    values.clear();
    values.reserve(stringCount());
    for (int s = 0; s < stringCount(); ++s)
        values.append(QVector<float>(cellsInString(s), kNoValue));
}

void CCellsGraph::reportIndexFault(int fault, const char* text)
{
    // The string count goes in front so that a change of it alone also makes a different table,
    // after which each fault may be printed once more.
    QVector<int> table = cellTable();
    table.prepend(stringCount());
    if (table != reportedTable) {
        reportedTable = table;
        reportedFaults = 0;
    }
    if (reportedFaults & (1 << fault))
        return;
    reportedFaults |= 1 << fault;
    reportError(text);
}

void CCellsGraph::setCellValue(int string, int cell, double value)
{
    if (string < 0 || string >= stringCount()) {
        reportIndexFault(0, "ERROR: total string number is less than in request to add values\n");
        return;
    }
    // Besides the string count only the addressed string is compared, which is enough to index it;
    // paintEvent() checks the whole layout.
    if (values.size() != stringCount() || values[string].size() != cellsInString(string))
        rebuild();
    if (string >= values.size()) {
        reportIndexFault(1, "ERROR: unexisting string\n");
        return;
    }
    if (cell < 0 || cell >= values[string].size()) {
        reportIndexFault(2, "ERROR: unexisting cell\n");
        return;
    }
    if (std::isnan(value))
        value = kNoValue;
    // Converting a double outside the float range is undefined in C++, so it is limited first:
    // 1e300 becomes FLT_MAX.
    values[string][cell] = float(std::clamp(value, double(-FLT_MAX), double(FLT_MAX)));
    emit dataUpdated();
}

void CCellsGraph::clearCellValue(int string, int cell)
{
    // Takes the same path as a value, with its index checks, a possible rebuild and the
    // dataUpdated() signal.
    setCellValue(string, cell, kNoValue);
}

void CCellsGraph::clearValues()
{
    // The shape stays and only the contents go; unlike setCellValue() this asks for a repaint and
    // emits nothing.
    for (auto& string : values)
        std::fill(string.begin(), string.end(), kNoValue);
    update();
}

float CCellsGraph::cellValue(int string, int cell) const
{
    if (string < 0 || string >= values.size() || cell < 0 || cell >= values[string].size())
        return kNoValue;
    return values[string][cell];
}

// ---- colours and alert window ----------------------------------------------------------------

void CCellsGraph::setAlertRange(int low, int high)
{
    if (low != high && low >= 0 && high >= 0) {
        alertLow = low;
        alertHigh = high;
    }
}

void CCellsGraph::setAlertEnabled(bool enabled)
{
    alertEnabled = enabled;
}

void CCellsGraph::setAlertBlend(bool blend)
{
    alertBlend = blend;
}

void CCellsGraph::setColors(const QColor& c1, const QColor& c2, const QColor& c3)
{
    storeColors(colors, colorCount, c1, c2, c3);
}

void CCellsGraph::setColors(quint32 rgb1, quint32 rgb2, quint32 rgb3)
{
    // The first colour skips packedColor(), so 0xFF000000 is plain black there and not the end of
    // the list.
    storeColors(colors, colorCount, QColor(QRgb(rgb1)), packedColor(rgb2), packedColor(rgb3));
}

void CCellsGraph::setAlertColors(const QColor& c1, const QColor& c2, const QColor& c3)
{
    storeColors(alertColors, alertColorCount, c1, c2, c3);
}

void CCellsGraph::setAlertColors(quint32 rgb1, quint32 rgb2, quint32 rgb3)
{
    storeColors(alertColors, alertColorCount, QColor(QRgb(rgb1)), packedColor(rgb2), packedColor(rgb3));
}

void CCellsGraph::setColorStops(float s1, float s2, float s3)
{
    storeStops(colorStops, colorCount, s1, s2, s3);
}

void CCellsGraph::setAlertColorStops(float s1, float s2, float s3)
{
    storeStops(alertColorStops, alertColorCount, s1, s2, s3);
}

// ---- painting --------------------------------------------------------------------------------

ScaleSettings CCellsGraph::scaleSettings() const
{
    ScaleSettings s;
    s.scaleMin = scaleMin;
    s.scaleMax = scaleMax;
    s.minSpan = minSpan;
    s.fixedScale = fixedScale;
    return s;
}

ValueRange CCellsGraph::valueRange() const
{
    return barGraphRange(values, scaleSettings());
}

CCellsGraph::PaintFrame CCellsGraph::paintFrame() const
{
    PaintFrame f;
    const QFontMetrics fm = fontMetrics();
    f.width = width();
    f.height = height();
    f.textWidth = fm.horizontalAdvance(QStringLiteral("MMMMM"));
    f.fontHeight = fm.height();
    f.topMargin = f.fontHeight + 2;
    f.plotHeight = f.height - f.topMargin + 1;
    return f;
}

QVector<StringArea> CCellsGraph::layoutStrings(const PaintFrame& frame, int strings)
{
    const QVector<StringArea> areas = stringAreas(frame.width, frame.textWidth, strings, stringGap);
    // Every entry is written, so strings that are gone get -1 and do not keep their former area.
    for (int i = 0; i < kMaxStrings; ++i) {
        stringLeft[size_t(i)] = i < areas.size() ? areas[i].left : -1;
        stringRight[size_t(i)] = i < areas.size() ? areas[i].right : -1;
    }
    return areas;
}

QLinearGradient CCellsGraph::barGradient(double width) const
{
    QLinearGradient gradient(0.0, 0.0, width, 0.0);
    const int count = std::clamp(colorCount, 1, 3);
    for (int i = 0; i < count; ++i)
        gradient.setColorAt(double(colorStops[size_t(i)]), colors[size_t(i)]);
    return gradient;
}

void CCellsGraph::drawScale(QPainter& painter, const PaintFrame& frame, const ValueRange& range)
{
    scaleLabels.clear();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.resetTransform();
    painter.setBrush(Qt::NoBrush);
    const QPen labelPen(QColor(0xFF, 0xFF, 0xFF), 0, Qt::SolidLine);
    const QPen majorPen(QColor(0xC8, 0xC8, 0xC8, 200), 0, Qt::SolidLine);
    const QPen minorPen(QColor(0xC8, 0xC8, 0xC8, 100), 0, Qt::DashLine);
    const int labelDecimals = decimals.value(0, 0);
    const QString unit = units.value(0);
    const auto lines = drawnScaleLines(range, majorStep, minorSteps, frame.height, frame.topMargin, frame.fontHeight);
    for (const ScaleLine& line : lines) {
        painter.setPen(line.major ? majorPen : minorPen);
        painter.drawLine(frame.textWidth + 2, line.y, frame.width, line.y);
        if (!line.labelled)
            continue;
        painter.setPen(labelPen);
        // The box starts one font height above the line and the text is aligned to its top, so a
        // label stands just above its line. With a text width of 60, labels end at 54 and lines
        // begin at 62.
        const QRect box(QPoint(0, line.y - frame.fontHeight), QPoint(frame.textWidth - 6, line.y + frame.fontHeight));
        QRect drawn;
        painter.drawText(box, Qt::AlignRight | Qt::AlignTop, valueText(float(line.value), labelDecimals, unit), &drawn);
        scaleLabels.append(drawn);
    }
}

void CCellsGraph::drawSeparators(QPainter& painter, const PaintFrame& frame, const QVector<StringArea>& areas) const
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.resetTransform();
    const QColor background = palette().color(QPalette::Active, QPalette::Window);
    painter.setPen(QPen(background, 0));
    painter.setBrush(background);
    // The outline adds a pixel to the width: a gap of 2 covers the columns from right to right +
    // 2.
    for (int i = 0; i + 1 < areas.size(); ++i)
        painter.drawRect(areas[i].right, 0, stringGap, frame.height);
}

void CCellsGraph::paintEvent(QPaintEvent*)
{
    if (!layoutMatches())
        rebuild();
    if (values.isEmpty())
        return; // nothing but the grey background

    QPainter painter(this);
    const PaintFrame frame = paintFrame();
    const ValueRange range = valueRange();
    const ValueRange bars = barRange(range, majorStep);
    const QVector<StringArea> areas = layoutStrings(frame, values.size());

    // The raster takes over the last image and hands it back through takeImage() below, so
    // rasterImage must not be read in between.
    CellBarRaster raster(std::move(rasterImage), size(), palette().color(QPalette::Active, QPalette::Shadow));
    for (int i = 0; i < values.size(); ++i) {
        const QVector<float>& string = values[i];
        if (string.isEmpty())
            continue;
        const double bw = slotWidth(areas[i], string.size());
        // The slot width depends on the string's cell count, so each string needs its own
        // gradient.
        raster.setGradient(colors, colorStops, colorCount, bw);
        // Each bar covers its slot from column 1 to column floor(bw), down to the bottom edge.
        const double barEnd = std::floor(bw) + 1.0;
        for (int c = 0; c < string.size(); ++c) {
            const float v = string[c];
            // For bw = 10.5 the first bar runs from origin + 1 to origin + 11; the next slot
            // begins at 10.5 and its bar at 11.5.
            const double origin = areas[i].left + c * bw;
            if (holdsValue(v)) {
                const int y = barTop(v, bars.lo, bars.span(), frame.plotHeight);
                raster.addBar(origin, origin + 1.0, origin + barEnd, frame.topMargin + y);
            } else {
                raster.addHatchedBar(origin + 1.0, origin + barEnd, frame.topMargin);
            }
        }
    }
    painter.drawImage(0, 0, raster.image());
    rasterImage = raster.takeImage();

    drawScale(painter, frame, range);
    // Drawn last because the scale lines run on to the right edge and would otherwise cross the
    // gaps.
    drawSeparators(painter, frame, areas);
}

void CCellsGraph::changeEvent(QEvent* event)
{
    // Enabling the graph again restores nothing: the next paint rebuilds the lists without values,
    // and the cells show as hatched bars until new ones arrive.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        // A graph without a link shows nothing it may have known before.
        values.clear();
        update();
    }
    QWidget::changeEvent(event);
}

// ---- tool tip --------------------------------------------------------------------------------

QVector<int> CCellsGraph::currentCellCounts() const
{
    // Taken from the stored lists so that a hit found with these counts refers to values, even if
    // the table has changed since.
    QVector<int> counts;
    counts.reserve(values.size());
    for (const auto& string : values)
        counts.append(string.size());
    return counts;
}

QVector<StringArea> CCellsGraph::paintedAreas() const
{
    QVector<StringArea> areas;
    for (size_t i = 0; i < stringLeft.size(); ++i)
        areas.append(StringArea{stringLeft[i], stringRight[i]});
    return areas;
}

void CCellsGraph::hideTip()
{
    MyToolTip::showText(QPoint(0, 0), QString(), nullptr);
    tipPos_ = QPoint(0, 0);
}

void CCellsGraph::showTip(const QString& text)
{
    MyToolTip::showText(mapToGlobal(tipPos_), text, nullptr);
}

void CCellsGraph::mouseMoveEvent(QMouseEvent* event)
{
    // Set first, because showTip() places the tip from it and hideTip() resets it.
    tipPos_ = event->localPos().toPoint();
    const CellHit hit = cellUnder(tipPos_.x(), paintedAreas(), currentCellCounts());
    if (!hit.isValid()) {
        hideTip();
        return;
    }
    // Numbers run on through the strings and start at 1: if string 1 begins at cell index 12, its
    // cell 3 is number 16.
    const qint64 number = firstCellOfString(cellTable(), hit.string) + hit.cell + 1;
    showTip(barTipText(number, values[hit.string][hit.cell], decimals.value(0, 0), units.value(0)));
}
