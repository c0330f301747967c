#pragma once

#include "link/bind/RecordView.h"

#include <QStringList>
#include <QTreeView>
#include <cstdint>
#include <functional>

class QStandardItemModel;

// The table of the unit's 54 statistics ("SS1" records): one row per statistic with its
// name, its value with unit, and additional information (which cell, and when). Rows are
// built from kStatisticsRows; the statistics page renames and hides rows by firmware.
class StatisticsView : public QTreeView, public RecordView
{
    Q_OBJECT

public:
    explicit StatisticsView(QWidget* parent = nullptr);

    // One record as the text after "SS1,": index, value, counter and BMS time, hexadecimal.
    void addRecord(const QString& text) override;
    // Empties the Value and Additional info columns and every copy line; names, hidden rows
    // and the unit mask stay.
    void clearValues();

    // Clipboard line of each row: value + " " + info + "\n", empty until a record arrived.
    const QStringList& copyLines() const { return lines; }
    QString rowName(int index) const;
    void setRowName(int index, const QString& text);

    QString formatValue(int index, const QString& valueField, const QString& counterField) const;
    QString formatInfo(int index, const QString& counterField, const QString& timeField) const;
    void setRowTexts(int index, const QString& valueText, const QString& infoText);

    // Bit n set: row n (a charge, energy or time row) is shown in kAh, kWh or h.
    uint8_t unitMask() const { return mask; }
    QStandardItemModel* itemModel() const { return model; }

    // The connected unit's firmware text (field 3 of its version sentence); the cell
    // voltages of "SCiB" firmware count from 1 V instead of 2 V.
    void setFirmwareSource(std::function<QString()> source) { firmwareSource = std::move(source); }

private:
    void widenToFit(int row, int column);

    QStandardItemModel* model = nullptr;
    uint8_t mask = 0;
    QStringList lines;
    QStringList names;
    std::function<QString()> firmwareSource;
};
