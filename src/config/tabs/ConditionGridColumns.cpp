#include "config/tabs/ConditionGridColumns.h"

#include <QGridLayout>
#include <QLabel>
#include <algorithm>

namespace conditiongrids {

namespace {

// The no cell communication grid puts a 7-pixel spacer before each unit column: its columns
// 4 + 5 and 8 + 9 stand where the others have their unit columns 4 and 7.
constexpr int kSpacer = 7;
constexpr int kNoCommColumn[] = {0, 1, 2, 3, -1, 4, 5, 6, -1, 7};
constexpr int kNoCommColumns = int(sizeof(kNoCommColumn) / sizeof(kNoCommColumn[0]));

bool isUnitColumn(int column)
{
    return column == 4 || column == 7;
}

// The width a widget asks for, within its own limits (the fields have fixed widths).
int wantedWidth(const QWidget* w)
{
    return std::min(std::max(w->sizeHint().width(), w->minimumWidth()), w->maximumWidth());
}

struct Cell
{
    QWidget* widget;
    int row, column, span; // column in the plain layout's numbering
};

QList<Cell> cellsOf(QGridLayout* grid, bool spacers)
{
    QList<Cell> cells;
    for (int i = 0; i < grid->count(); ++i) {
        QWidget* w = grid->itemAt(i)->widget();
        if (!w)
            continue;
        int row, column, rowSpan, span;
        grid->getItemPosition(i, &row, &column, &rowSpan, &span);
        if (spacers) {
            if (column >= kNoCommColumns || kNoCommColumn[column] < 0)
                continue;
            column = kNoCommColumn[column];
        }
        if (column < kColumns)
            cells.append({w, row, column, span});
    }
    return cells;
}

// Captions and field labels keep the gap to their right, units to their left (unless a spacer
// column stands before them).
void spaceLabel(const Cell& cell, bool behindSpacer)
{
    auto* label = qobject_cast<QLabel*>(cell.widget);
    if (!label)
        return;
    if (isUnitColumn(cell.column))
        label->setContentsMargins(behindSpacer ? 0 : kGap, 0, 0, 0);
    else if (cell.column != 1)
        label->setContentsMargins(0, 0, kGap, 0);
}

} // namespace

void alignColumns(const QList<QGridLayout*>& grids, QGridLayout* noCellComm, const int (&minimums)[kColumns - 1])
{
    int width[kColumns] = {};
    std::copy(std::begin(minimums), std::end(minimums), width);

    QList<QList<Cell>> all;
    for (QGridLayout* grid : grids)
        all.append(cellsOf(grid, false));
    const QList<Cell> noComm = noCellComm ? cellsOf(noCellComm, true) : QList<Cell>();
    all.append(noComm);
    for (const QList<Cell>& cells : all)
        for (const Cell& cell : cells)
            spaceLabel(cell, noCellComm && &cells == &all.last());

    for (const QList<Cell>& cells : all)
        for (const Cell& cell : cells)
            if (cell.span == 1) {
                // In the spacer grid a unit stands behind its spacer column.
                const bool behindSpacer = &cells == &all.last() && noCellComm && isUnitColumn(cell.column);
                width[cell.column] =
                    std::max(width[cell.column], wantedWidth(cell.widget) + (behindSpacer ? kSpacer : 0));
            }

    // A caption over two columns shares its second column with a right-aligned flag or field:
    // both need room side by side.
    for (const Cell& label : noComm) {
        if (label.span != 2 || label.column + 1 >= kColumns)
            continue;
        int partner = 0;
        for (const Cell& cell : noComm)
            if (cell.row == label.row && cell.column == label.column + 1 && cell.span == 1)
                partner = std::max(partner, wantedWidth(cell.widget));
        const int missing = wantedWidth(label.widget) + partner - (width[label.column] + width[label.column + 1]);
        if (missing > 0)
            width[label.column] += missing;
    }

    // Any width beyond the columns' goes to a stretch column at the right end.
    for (QGridLayout* grid : grids) {
        grid->setHorizontalSpacing(0);
        for (int c = 0; c < kColumns; ++c)
            grid->setColumnMinimumWidth(c, width[c]);
        grid->setColumnStretch(kColumns, 1);
    }
    if (!noCellComm)
        return;
    noCellComm->setHorizontalSpacing(0);
    for (int c = 0; c < kNoCommColumns; ++c) {
        const int mapped = kNoCommColumn[c];
        const int w = mapped < 0 ? kSpacer : isUnitColumn(mapped) ? width[mapped] - kSpacer : width[mapped];
        noCellComm->setColumnMinimumWidth(c, w);
    }
    noCellComm->setColumnStretch(kNoCommColumns, 1);
}

} // namespace conditiongrids
