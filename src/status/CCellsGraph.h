#pragma once

#include "link/bind/CellArrayDecoder.h"
#include "link/bind/CellGroupTable.h"
#include "status/CellGraphGeometry.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QPoint>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <array>

class QPainter;

// One value per battery cell drawn as a vertical bar, all cell strings of the pack side by side,
// with a value scale at the left and a tool tip for the cell under the pointer.
//
// The cell-group table functions below read and write the one table of the whole process
// (link/bind/CellGroupTable.h), which the configuration fills from the unit.
class CCellsGraph : public QWidget, public cellarray::CellGraphSink
{
    Q_OBJECT

public:
    static constexpr int kMaxStrings = cellgroups::kMaxStrings;

    explicit CCellsGraph(QWidget* parent = nullptr);
    ~CCellsGraph() override;

    // Cell-group table.
    static void setStringCount(unsigned count);
    static int stringCount();
    static void setCellsInString(int string, int count);
    static int cellsInString(int string);
    // Cell counts of strings 0 to 31 as they stand in the table.
    static QVector<int> cellTable();
    // Back to no strings and no cells (done by every new graph).
    static void resetCellTable();

    void setCellValue(int string, int cell, double value);
    void clearCellValue(int string, int cell);
    void clearValues();

    // Fed by the cell-array bindings.
    void setBarCell(int string, int cell, double value) override { CCellsGraph::setCellValue(string, cell, value); }
    void clearBarCell(int string, int cell) override { CCellsGraph::clearCellValue(string, cell); }
    void clearBars() override { CCellsGraph::clearValues(); }

    float cellValue(int string, int cell) const;

    void setAlertRange(int low, int high);
    void setAlertEnabled(bool enabled);
    void setAlertBlend(bool blend);
    void setColors(const QColor& c1, const QColor& c2, const QColor& c3);
    void setColors(quint32 rgb1, quint32 rgb2, quint32 rgb3);
    void setAlertColors(const QColor& c1, const QColor& c2, const QColor& c3);
    void setAlertColors(quint32 rgb1, quint32 rgb2, quint32 rgb3);
    void setColorStops(float s1, float s2, float s3);
    void setAlertColorStops(float s1, float s2, float s3);

    // Set by the owner after construction.
    float scaleMin = 0.0f;
    float scaleMax = 0.0f;
    float minSpan = 0.0f;
    bool fixedScale = false;
    float majorStep = 100.0f;
    int minorSteps = 10;
    int stringGap = 2;
    QList<int> decimals{0};
    QStringList units;

    // Colours; the alert settings are kept for the Cells tab but do not change the bars.
    std::array<QColor, 3> colors{QColor(0x00, 0xB4, 0xCC), QColor(0x7F, 0xCF, 0xDA), QColor(0x00, 0x8C, 0x9E)};
    std::array<float, 3> colorStops{0.0f, 0.3f, 1.0f};
    int colorCount = 3;
    std::array<QColor, 3> alertColors{QColor(0xB9, 0x05, 0x04), QColor(0xD4, 0x81, 0x80), QColor(0x99, 0x01, 0x00)};
    std::array<float, 3> alertColorStops{0.0f, 0.3f, 1.0f};
    int alertColorCount = 3;
    int alertLow = 0;
    int alertHigh = 500;
    bool alertEnabled = false;
    bool alertBlend = false;

    // Areas of the strings as last painted (-1: not painted).
    std::array<int, kMaxStrings> stringLeft;
    std::array<int, kMaxStrings> stringRight;

    // Last pointer position in widget coordinates, (0, 0) when no tip is shown.
    QPoint tipPosition() const { return tipPos_; }

    // Where the last paint put the scale labels.
    QVector<QRect> scaleLabelRects() const { return scaleLabels; }

    // The value range the next paint uses.
    cellgraph::ValueRange valueRange() const;
    cellgraph::ScaleSettings scaleSettings() const;

signals:
    void dataUpdated();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

    // Layout and drawing shared with the grouped graph.
    struct PaintFrame
    {
        int width = 0;
        int height = 0;
        int textWidth = 0; // width of "MMMMM"
        int fontHeight = 0;
        int topMargin = 0;  // fontHeight + 2
        int plotHeight = 0; // height - topMargin + 1
    };
    PaintFrame paintFrame() const;
    // Lays the strings out, remembers their areas for the tip and returns them.
    QVector<cellgraph::StringArea> layoutStrings(const PaintFrame& frame, int strings);
    QLinearGradient barGradient(double width) const;
    void drawScale(QPainter& painter, const PaintFrame& frame, const cellgraph::ValueRange& range);
    void drawSeparators(QPainter& painter, const PaintFrame& frame, const QVector<cellgraph::StringArea>& areas) const;
    // Cell counts of the strings as currently laid out (for the tip).
    QVector<int> currentCellCounts() const;
    // String areas as last painted.
    QVector<cellgraph::StringArea> paintedAreas() const;
    void hideTip();
    void showTip(const QString& text);

    QPoint tipPos_;
    QImage rasterImage; // the bars' image, kept from one paint to the next
    QVector<QRect> scaleLabels;

private:
    bool layoutMatches() const;
    void rebuild();
    // Prints one of the index faults, once for each table: sentences that do not fit the
    // table repeat the same fault for every cell at every poll.
    void reportIndexFault(int fault, const char* text);

    QVector<QVector<float>> values;
    QVector<int> reportedTable; // string count, then the cells of every string
    int reportedFaults = 0;     // bit per fault printed for reportedTable
};
