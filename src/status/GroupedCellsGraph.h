#pragma once

#include "status/CCellsGraph.h"

#include <QStringList>
#include <QVector>

// The cell bar graph for cells that carry several values at once (an internal and an external
// temperature, say): each cell's slot holds one narrow bar per value set, side by side.
class GroupedCellsGraph : public CCellsGraph
{
    Q_OBJECT

public:
    static constexpr int kMaxValuesPerCell = 10;

    explicit GroupedCellsGraph(QWidget* parent = nullptr);

    void setValuesPerCell(unsigned n);
    int valuesPerCell() const { return valuesPerCell_; }

    void setCellValue(int string, int cell, int set, double value);
    void clearCellValue(int string, int cell, int set);
    void clearValues();

    // Fed by the cell-array bindings of the grouped sentences.
    bool takesValueSets() const override { return true; }
    void setValueSetCell(int string, int cell, int set, double value) override
    {
        setCellValue(string, cell, set, value);
    }
    void clearValueSetCell(int string, int cell, int set) override { clearCellValue(string, cell, set); }
    void clearValueSets() override { clearValues(); }
    int valueCount(int string, int cell) const;
    // The stored value, 0 when there is none.
    float cellValue(int string, int cell, int set) const;
    bool hasValue(int string, int cell, int set) const;

    // The value range the next paint uses.
    cellgraph::ValueRange valueRange() const;

    // Filled by the owner, one entry per value set.
    QStringList valueLabels;
    QVector<float> valueFactors{1.0f};

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool layoutMatches() const;
    void rebuild();
    float storedValue(int string, int cell, int set) const;

    QVector<QVector<QVector<float>>> groupedValues;
    int valuesPerCell_ = 1;
};
