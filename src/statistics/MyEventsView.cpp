#include "statistics/MyEventsView.h"

#include "link/bind/FieldNumbers.h"
#include "statistics/BmsTime.h"

#include <iterator>

MyEventsView::MyEventsView(QWidget* parent) : QTableWidget(parent)
{
    setColumnCount(3);
    setHorizontalHeaderLabels({tr("Date and time"), tr("Event"), tr("Information")});
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void MyEventsView::clear()
{
    entries.clear();
    setRowCount(0);
}

void MyEventsView::addRecord(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4) {
        if (text.isEmpty())
            clear();
        return;
    }
    int32_t row = 0;
    int32_t code = 0;
    uint32_t time = 0;
    if (!parseSignedHexField(parts.at(0), row) || row < 0)
        return;
    if (!parseUnsignedField(parts.at(3), 16, time))
        return;
    if (!parseSignedHexField(parts.at(1), code) || code < 0 || static_cast<uint32_t>(code) > kLastEventCode)
        return;

    const QStringList cells{bmsTimeToDateTime(time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                            QString::number(code), parts.at(2)};
    // The table holds only the rows received, in row order, however large the row numbers.
    auto it = entries.find(row);
    const bool known = it != entries.end();
    it = entries.insert(row, cells);
    const int tableRow = static_cast<int>(std::distance(entries.begin(), it));
    if (!known)
        insertRow(tableRow);
    for (int c = 0; c < cells.size(); ++c)
        setItem(tableRow, c, new QTableWidgetItem(cells.at(c)));
}
