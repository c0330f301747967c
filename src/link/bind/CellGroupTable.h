#pragma once

#include <QVector>

// The cell-group table: how many strings the pack has and how many cells each string holds.
// One table for the whole process, filled from the unit's configuration and read by the cell
// graphs and the cell-array bindings.
namespace cellgroups {

constexpr int kMaxStrings = 32;

// A count of kMaxStrings or more is refused and the previous count kept.
void setStringCount(unsigned count);
int stringCount();
// Ignored for strings outside the current count and for negative counts.
void setCellsInString(int string, int count);
// 0 outside strings 0 to 31.
int cellsInString(int string);
// Cell counts of strings 0 to 31 as they stand in the table.
QVector<int> cellTable();
void reset();

// Pack-wide number (from 0) of the first cell of `string`: the cells of the strings before it.
// The string number may come from the unit, so only the table's entries are ever read.
qint64 firstCellOfString(const QVector<int>& cellsPerString, qint64 string);

} // namespace cellgroups
