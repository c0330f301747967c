#pragma once

#include "link/bind/RecordView.h"

#include <QDateTime>
#include <QStringList>
#include <QTreeView>
#include <cstdint>

class QStandardItemModel;

// The unit's event log ("LG1" records): one row per log entry with its date and time, the
// event text and additional information (the energy of the last charge or discharge).
class MyEventsView : public QTreeView, public RecordView
{
    Q_OBJECT

public:
    // Rows beyond any unit's log are ignored: a record for row 7FFFFFFF would otherwise
    // append two thousand million empty rows.
    static constexpr int kLastLogRow = 9999;

    explicit MyEventsView(QWidget* parent = nullptr);

    // One entry as the text after "LG1,": row, event code, data and BMS time, hexadecimal.
    // An empty text clears the view; other malformed texts are ignored.
    void addRecord(const QString& text) override;
    void clear();
    // The copy lines of all rows, in row order.
    QString copyText() const;
    const QStringList& copyLines() const { return lines; }

    void setEventText(int code, const QString& text);
    QString eventText(int code) const { return texts.value(code); }
    QString formatInfo(int code, const QString& dataField) const;
    void setRow(int row, const QDateTime& when, const QString& eventText, const QString& infoText);

    QStandardItemModel* itemModel() const { return model; }
    // "Sat Jan 1 00:00:00 2000 GMT": the clipboard's form of a UTC date-time.
    static QString textDate(const QDateTime& when);

private:
    QStringList lines;
    QStringList texts;
    QList<int> infoKinds;
    QStandardItemModel* model = nullptr;
};
