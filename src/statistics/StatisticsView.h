#pragma once

#include "link/bind/RecordView.h"

#include <QMap>
#include <QStringList>
#include <QTableWidget>
#include <cstdint>

// The statistics table: one row per statistics record the unit reports ("SS1").
class StatisticsView : public QTableWidget, public RecordView
{
    Q_OBJECT

public:
    static constexpr uint32_t kLastRecordIndex = 53;
    static constexpr uint32_t kScaledUnitsRecord = 50;

    explicit StatisticsView(QWidget* parent = nullptr);

    // One record as the text after "SS1,": index, two value fields and a BMS time, all
    // hexadecimal. An empty text clears the view; anything else malformed is ignored.
    void addRecord(const QString& text) override;

    uint32_t scaledUnitsMask() const { return scaledUnits; }
    // Shown cells of one record (values, time), empty when it has not arrived.
    QStringList recordRow(int index) const { return records.value(index); }

private:
    void showRecord(int index, const QStringList& cells);

    uint32_t scaledUnits = 0;
    QMap<int, QStringList> records;
};
