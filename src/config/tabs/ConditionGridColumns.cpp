#include "config/tabs/ConditionGridColumns.h"

#include <QGridLayout>
#include <QWidget>
#include <algorithm>

namespace conditiongrids {

namespace {

// The no cell communication grid puts a 7-pixel spacer before each unit column: its columns
// 4 + 5 and 8 + 9 stand where the others have their unit columns 4 and 7.
constexpr int kSpacer = 7;
constexpr int kNoCommColumn[] = {0, 1, 2, 3, -1, 4, 5, 6, -1, 7};
constexpr int kNoCommColumns = int(sizeof(kNoCommColumn) / sizeof(kNoCommColumn[0]));

// The width a widget asks for, within its own limits (the fields have fixed widths).
int wantedWidth(const QWidget* w)
{
    return std::min(std::max(w->sizeHint().width(), w->minimumWidth()), w->maximumWidth());
}

struct Cell
{
    QWidget* widget;
    int row, column, span;
};

QList<Cell> cellsOf(QGridLayout* grid)
{
    QList<Cell> cells;
    for (int i = 0; i < grid->count(); ++i) {
        QWidget* w = grid->itemAt(i)->widget();
        if (!w)
            continue;
        int row, column, rowSpan, span;
        grid->getItemPosition(i, &row, &column, &rowSpan, &span);
        cells.append({w, row, column, span});
    }
    return cells;
}

} // namespace

Columns measure(const QList<QGridLayout*>& grids, QGridLayout* noCellComm, const int (&minimums)[kColumns - 1])
{
    int content[kColumns] = {};
    for (int c = 0; c < kColumns - 1; ++c)
        content[c] = minimums[c];
    for (QGridLayout* grid : grids)
        for (const Cell& cell : cellsOf(grid))
            if (cell.span == 1 && cell.column < kColumns)
                content[cell.column] = std::max(content[cell.column], wantedWidth(cell.widget));

    QList<Cell> spanning;
    if (noCellComm) {
        const QList<Cell> cells = cellsOf(noCellComm);
        for (const Cell& cell : cells) {
            if (cell.column >= kNoCommColumns || kNoCommColumn[cell.column] < 0)
                continue;
            const int c = kNoCommColumn[cell.column];
            if (cell.span == 1) {
                // A unit stands behind its spacer column.
                const int extra = (c == 4 || c == 7) ? kSpacer : 0;
                content[c] = std::max(content[c], wantedWidth(cell.widget) + extra);
            } else {
                spanning.append(cell);
            }
        }
        // A caption over two columns shares its second column with a right-aligned flag or
        // field: both need room side by side.
        for (const Cell& label : spanning) {
            const int first = kNoCommColumn[label.column];
            const int second = label.column + 1 < kNoCommColumns ? kNoCommColumn[label.column + 1] : -1;
            if (second < 0)
                continue;
            int partner = 0;
            for (const Cell& cell : cells)
                if (cell.row == label.row && cell.column == label.column + 1 && cell.span == 1)
                    partner = std::max(partner, wantedWidth(cell.widget));
            const int room = content[first] + kColumnGap + content[second];
            const int need = wantedWidth(label.widget) + kColumnGap + partner;
            if (need > room)
                content[first] += need - room;
        }
    }

    Columns columns;
    for (int c = 0; c < kColumns; ++c)
        columns.width[c] = content[c] + (c + 1 < kColumns ? kColumnGap : 0);
    return columns;
}

void apply(const Columns& columns, const QList<QGridLayout*>& grids, QGridLayout* noCellComm)
{
    for (QGridLayout* grid : grids) {
        grid->setHorizontalSpacing(0);
        for (int c = 0; c < kColumns; ++c)
            grid->setColumnMinimumWidth(c, columns.width[c]);
        grid->setColumnStretch(kColumns, 1);
    }
    if (!noCellComm)
        return;
    noCellComm->setHorizontalSpacing(0);
    for (int c = 0; c < kNoCommColumns; ++c) {
        const int mapped = kNoCommColumn[c];
        int width = kSpacer;
        if (mapped >= 0)
            width = (mapped == 4 || mapped == 7) ? columns.width[mapped] - kSpacer : columns.width[mapped];
        noCellComm->setColumnMinimumWidth(c, width);
    }
    noCellComm->setColumnStretch(kNoCommColumns, 1);
}

} // namespace conditiongrids
