#pragma once

// Decoding of the per-cell sentences of the control unit ("BV2", "BT2", "BB2" for the cell bar
// graphs, "BV4", "BT4", "BB4" for the grouped graphs) into cell updates, and their delivery to
// a graph. The cell-array value binding uses it; the decoding itself touches no widget.
//
// Fields: [0] string number (hex), [1] pack-wide number of the sentence's first cell (hex, from
// 0), [2] a hex number that only has to be valid, [3] the cell values as pairs of hex digits.

#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;

namespace cellarray {

enum class Target {
    Bars,    // a cell bar graph: one value per cell
    Grouped, // a grouped graph: several value sets per cell
};

// A cell graph as the cell-array bindings feed it. Every graph takes bar values; a graph with
// value sets per cell says so and takes those as well.
class CellGraphSink
{
public:
    virtual ~CellGraphSink() = default;

    virtual void setBarCell(int string, int cell, double value) = 0;
    virtual void clearBarCell(int string, int cell) = 0;
    virtual void clearBars() = 0;

    virtual bool takesValueSets() const { return false; }
    virtual void setValueSetCell(int, int, int, double) {}
    virtual void clearValueSetCell(int, int, int) {}
    virtual void clearValueSets() {}
};

struct CellChange
{
    int string = 0;
    int cell = 0;
    int set = 0;        // value set of a grouped graph
    bool valid = false; // false: the cell is cleared
    double value = 0.0; // (raw + offset) × scale
    bool operator==(const CellChange& o) const
    {
        return string == o.string && cell == o.cell && set == o.set && valid == o.valid &&
               (!valid || qFuzzyCompare(value + 1.0, o.value + 1.0));
    }
};

struct Decoded
{
    bool handled = false;  // a cell sentence: the graph is repainted
    bool clearAll = false; // field 2 is not a number: every cell of the graph is cleared
    QVector<CellChange> cells;
};

// Decodes one sentence. `list` is the field list of the sentence map: the name first, then
// every field. `cellsPerString` is the cell-group table (cells of strings 0 to 31).
Decoded decode(Target target, const QString& name, const QStringList& list, int offset, double scale,
               const QVector<int>& cellsPerString);

// Decodes the sentence against the current cell-group table and hands the result to the
// graph `widget` (any cell graph for Target::Bars, one that takes value sets for
// Target::Grouped), then asks it to repaint. A widget of another type is left alone.
void deliver(QWidget* widget, Target target, const QString& name, const QStringList& list, int offset, double scale);

} // namespace cellarray
