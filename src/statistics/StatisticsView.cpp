#include "statistics/StatisticsView.h"

#include "link/bind/FieldNumbers.h"
#include "statistics/BmsTime.h"

#include <QHeaderView>

StatisticsView::StatisticsView(QWidget* parent) : QTableWidget(parent)
{
    setColumnCount(3);
    setHorizontalHeaderLabels({tr("Value"), tr("Second value"), tr("Time")});
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void StatisticsView::addRecord(const QString& text)
{
    if (text.isEmpty()) {
        records.clear();
        setRowCount(0);
        return;
    }
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return;
    uint32_t values[4] = {};
    for (int i = 0; i < 4; ++i)
        if (!parseUnsignedField(parts.at(i), 16, values[i]))
            return;
    const uint32_t index = values[0];
    if (index > kLastRecordIndex)
        return;
    if (index == kScaledUnitsRecord) {
        scaledUnits = values[1];
        return;
    }
    const QStringList cells{QString::number(values[1]), QString::number(values[2]),
                            bmsTimeToDateTime(values[3]).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))};
    showRecord(static_cast<int>(index), cells);
}

void StatisticsView::showRecord(int index, const QStringList& cells)
{
    records.insert(index, cells);
    setRowCount(static_cast<int>(kLastRecordIndex) + 1);
    for (int c = 0; c < cells.size(); ++c)
        setItem(index, c, new QTableWidgetItem(cells.at(c)));
}
