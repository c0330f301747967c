#pragma once

#include "link/bind/RecordView.h"

#include <QMap>
#include <QStringList>
#include <QTableWidget>
#include <cstdint>

// The event log table: one row per log entry the unit reports ("LG1").
class MyEventsView : public QTableWidget, public RecordView
{
    Q_OBJECT

public:
    static constexpr uint32_t kLastEventCode = 49;

    explicit MyEventsView(QWidget* parent = nullptr);

    // One entry as the text after "LG1,": row, event code, data and BMS time, hexadecimal.
    // An empty text clears the view; other malformed texts are ignored.
    void addRecord(const QString& text) override;
    void clear();

    // Shown cells of one log row (time, event code, data), empty when not received.
    QStringList entry(int row) const { return entries.value(row); }
    int entryCount() const { return entries.size(); }

private:
    QMap<int, QStringList> entries; // keyed by the unit's row number, kept sparse
};
