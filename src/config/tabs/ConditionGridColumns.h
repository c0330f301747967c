#pragma once

#include <QList>

class QGridLayout;

// The protection and reduction grids of the Battery Pack tab stand one below the other, each a
// grid of its own. Left alone, each grid sizes its columns by its own captions, so with longer
// translated captions the fields of one row no longer line up with those of the next.
namespace conditiongrids {

// Caption, flag, label, threshold, unit, label, delay, unit.
constexpr int kColumns = 8;
// Room kept right of every column but the last, so no caption touches its field.
constexpr int kColumnGap = 6;

// Column widths as grid positions: the widest content any grid has in each column (all firmware
// variants counted, so the columns do not move with the firmware), never below `minimums`
// (columns 0 to 6), each plus the gap.
struct Columns
{
    int width[kColumns] = {};
};

// `grids` have the plain layout; `noCellComm` (may be null) the one whose unit columns are each
// preceded by a spacer column and whose second line spans two columns.
Columns measure(const QList<QGridLayout*>& grids, QGridLayout* noCellComm, const int (&minimums)[kColumns - 1]);

// Applies the widths to every grid; the grids add no spacing of their own and leave any extra
// width to a stretch column at their right end.
void apply(const Columns& columns, const QList<QGridLayout*>& grids, QGridLayout* noCellComm);

} // namespace conditiongrids
