#pragma once

#include <QList>

class QGridLayout;

// The protection and reduction grids of the Battery Pack tab stand one below the other, each a
// grid of its own. Left alone, each grid sizes its columns by its own captions, so with longer
// translated captions the fields of one row no longer line up with those of the next.
namespace conditiongrids {

// Caption, flag, label, threshold, unit, label, delay, unit.
constexpr int kColumns = 8;
// Room between a caption and what follows it, and between a field and its unit; as wide as the
// spacer columns of the no cell communication grid, so its units line up with the others.
constexpr int kGap = 7;

// Gives every grid the same column widths: the widest content any of them has in each column
// (all firmware variants counted, so the columns do not move with the firmware), never below
// `minimums` (columns 0 to 6). The gaps are margins of the labels, not grid spacing: QGridLayout
// drops the spacing after a cell whose last widget is hidden (the firmware-gated twins of a
// caption share a cell), which would move the columns of that grid alone.
// `grids` have the plain layout; `noCellComm` (may be null) puts a spacer column before each of
// its unit columns and has a second line of captions spanning two columns.
void alignColumns(const QList<QGridLayout*>& grids, QGridLayout* noCellComm, const int (&minimums)[kColumns - 1]);

} // namespace conditiongrids
