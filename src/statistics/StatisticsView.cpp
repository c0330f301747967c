/*
 * Shows the unit's statistics as a fixed table and turns each incoming record into the texts of
 * one row. The constructor creates every row up front; addRecord() then splits a record, formats
 * it with formatValue() and formatInfo() and writes both the copy line and the cells. The record
 * of kUnitMaskRow fills no cell: it sets the mask that later formatValue() calls read, so a total
 * that arrived before the mask keeps its old unit until its record comes again.
 */
#include "statistics/StatisticsView.h"

#include "statistics/BmsTime.h"
#include "statistics/StatisticsFields.h"
#include "statistics/StatisticsTables.h"

#include <QHeaderView>
#include <QLocale>
#include <QStandardItemModel>

StatisticsView::StatisticsView(QWidget* parent) : QTreeView(parent)
{
    model = new QStandardItemModel(kStatisticsRowCount, 3, this);
    model->setHorizontalHeaderLabels({tr("Description"), tr("Value"), tr("Additional info")});
    // names and lines get one entry per row here, so a valid row number indexes both lists and the
    // model alike.
    for (int row = 0; row < kStatisticsRowCount; ++row) {
        names << statisticsRowName(row);
        lines << QString();
        for (int column = 0; column < 3; ++column) {
            auto* item = new QStandardItem(column == 0 ? names.at(row) : QString());
            item->setFlags(Qt::ItemIsEnabled);
            model->setItem(row, column, item);
        }
    }
    setModel(model);
    setColumnWidth(0, 210);
    setColumnWidth(1, 80);
    setRootIsDecorated(false);
    setAlternatingRowColors(true);
    setRowHidden(kUnitMaskRow, QModelIndex(), true);
    // Measured only now, since widenToFit() reads the model's indexes and the current column
    // widths through the view.
    for (int row = 0; row < kStatisticsRowCount; ++row)
        widenToFit(row, 0);
}

// The columns start at 210 and 80 pixels; a longer name (a translation, a firmware's own
// wording) or value ("4294967294 pulses") widens its column instead of being cut short, and
// keeps a gap to the next column so the two texts do not read as one.
void StatisticsView::widenToFit(int row, int column)
{
    constexpr int kGapToNextColumn = 12;
    const int needed = itemDelegate()->sizeHint(viewOptions(), model->index(row, column)).width() + kGapToNextColumn;
    // Columns only grow: clearing the values or setting a shorter name leaves the width as it is.
    if (needed > columnWidth(column))
        setColumnWidth(column, needed);
}

void StatisticsView::addRecord(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    // A record needs exactly four fields; one with another count, an unreadable index or an index
    // outside the table is dropped without touching the view.
    if (parts.size() != 4)
        return;
    int32_t index = 0;
    if (!readSignedHex(parts.at(0), index) || index < 0 || index >= kStatisticsRowCount)
        return;
    if (index == kUnitMaskRow) {
        // A mask that does not read as a signed number (eight F digits) counts as none.
        int32_t value = 0;
        if (!readSignedHex(parts.at(1), value))
            value = 0;
        // Only the low eight bits count, one for each of rows 0 to 7.
        mask = static_cast<uint8_t>(value & 0xFF);
        return;
    }
    const QString value = formatValue(index, parts.at(1), parts.at(2));
    const QString info = formatInfo(index, parts.at(2), parts.at(3));
    lines[index] = value + QLatin1Char(' ') + info + QLatin1Char('\n');
    setRowTexts(index, value, info);
}

void StatisticsView::clearValues()
{
    for (int row = 0; row < kStatisticsRowCount; ++row) {
        lines[row].clear();
        setRowTexts(row, QString(), QString());
    }
}

QString StatisticsView::rowName(int index) const
{
    return names.value(index);
}

void StatisticsView::setRowName(int index, const QString& text)
{
    if (index < 0 || index >= names.size())
        return;
    names[index] = text;
    if (QStandardItem* item = model->item(index, 0))
        item->setText(text);
    widenToFit(index, 0);
}

void StatisticsView::setRowTexts(int index, const QString& valueText, const QString& infoText)
{
    if (index < 0 || index >= model->rowCount())
        return;
    model->item(index, 1)->setData(valueText, Qt::DisplayRole);
    model->item(index, 2)->setData(infoText, Qt::DisplayRole);
    widenToFit(index, 1);
}

// Works in two steps: the row's format turns the value field into a number, a unit and a count of
// decimals, and then a counter kind may replace the number while the unit stays. An unreadable
// field gives an empty text.
QString StatisticsView::formatValue(int index, const QString& valueField, const QString& counterField) const
{
    if (index < 0 || index >= kStatisticsRowCount)
        return QString();
    const StatisticsRowDef& row = kStatisticsRows[index];
    double x = 0.0;
    QString unit;
    int decimals = 0;
    if (row.valueFormat != CountFormat) {
        uint32_t v = 0;
        // No value (only F digits) is an empty text in every format, not a huge number.
        if (!readUnsignedHex(valueField, v) || isOnlyF(valueField))
            return QString();
        // The mask has eight bits, so rows from 8 on are never scaled. With mask 0x05, bits 0 and
        // 2 are set.
        const bool scaled = index < 8 && (mask >> index) & 1;
        switch (row.valueFormat) {
        case CellVoltageFormat: {
            const QString firmware = firmwareSource ? firmwareSource() : QString();
            // The field holds hundredths of a volt above a base: DC is 220, shown as 4.20 V, or as
            // 3.20 V for SCiB firmware.
            x = (double(v) + (firmware.contains(QLatin1String("SCiB")) ? 100.0 : 200.0)) / 100.0;
            unit = QStringLiteral(" V");
            decimals = 2;
            break;
        }
        case VoltageDifferenceFormat:
        case PackVoltageFormat:
            x = double(v) / 100.0;
            unit = QStringLiteral(" V");
            decimals = 2;
            break;
        case TemperatureFormat:
            // The offset lets the unsigned field carry temperatures below zero: 5A is 90 and shows
            // as -10.
            x = double(v) - 100.0;
            unit = QStringLiteral(" \u00B0C");
            break;
        case TemperatureDifferenceFormat:
            x = double(v);
            unit = QStringLiteral(" \u00B0C");
            break;
        case CurrentFormat:
            x = double(v) / 10.0;
            unit = QStringLiteral(" A");
            decimals = 1;
            break;
        case ChargeFormat:
        case EnergyFormat:
        case TimeFormat: {
            // Totals: the unit mask picks the scaled unit, shown with two decimals.
            const bool charge = row.valueFormat == ChargeFormat;
            const bool energy = row.valueFormat == EnergyFormat;
            const double divisor = row.valueFormat == TimeFormat ? 360.0 : 100.0;
            // A field of 4D2 (1234) in a charge row shows as 1234 Ah, or as 12.34 kAh when its
            // mask bit is set.
            x = scaled ? double(v) / divisor : double(v);
            if (scaled)
                unit = charge ? QStringLiteral(" kAh") : energy ? QStringLiteral(" kWh") : QStringLiteral(" h");
            else
                unit = charge ? QStringLiteral(" Ah") : energy ? QStringLiteral(" Wh") : QStringLiteral(" s");
            decimals = scaled ? 2 : 0;
            break;
        }
        case DistanceFormat:
            x = double(v);
            unit = QStringLiteral(" pulses");
            break;
        default:
            x = double(v);
            break;
        }
    }
    if (row.infoKind == PowerUpInfo || row.infoKind == LastEventInfo || row.infoKind == CounterInfo) {
        uint32_t c = 0;
        if (!readUnsignedHex(counterField, c))
            return QString();
        // A counter of only F digits shows as 0, unlike a value field of only F digits, which
        // leaves the text empty.
        if (isOnlyF(counterField))
            return QStringLiteral("0");
        x = double(c);
        decimals = 0;
    }
    return QString::number(x, 'f', decimals) + unit;
}

QString StatisticsView::formatInfo(int index, const QString& counterField, const QString& timeField) const
{
    if (index < 0 || index >= kStatisticsRowCount)
        return QString();
    QString label;
    if (!counterField.isEmpty() && !isOnlyF(counterField)) {
        uint32_t c = 0;
        if (!readUnsignedHex(counterField, c))
            return QString();
        switch (kStatisticsRows[index].infoKind) {
        case CellInfo:
            // The counter is a cell index from 0 and is shown from 1: counter 0 gives "On cell#
            // 1". The sum is 64 bits wide so that it cannot wrap.
            label = QStringLiteral("On cell# ") + QString::number(quint64(c) + 1);
            break;
        case PowerUpInfo:
            label = QStringLiteral("Last power-up");
            break;
        case LastEventInfo:
            label = QStringLiteral("Last event");
            break;
        default:
            break;
        }
    }
    QString when;
    // A time that is not eight characters long, or is only F digits, leaves the label alone; one
    // of eight characters that cannot be read empties the whole text.
    if (timeField.size() == 8 && !isOnlyF(timeField)) {
        uint32_t t = 0;
        if (!readUnsignedHex(timeField, t))
            return QString();
        const QDateTime at = bmsTimeToDateTime(t);
        when = (label.isEmpty() ? tr("On ") : tr(" on ")) +
               QLocale::system().toString(at.date(), QLocale::ShortFormat) + tr(" at ") +
               at.toString(QStringLiteral("HH:mm:ss"));
    }
    return label + when;
}
