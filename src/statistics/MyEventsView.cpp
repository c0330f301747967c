/*
 * Turns event log records into rows of a three-column tree and, alongside, into text lines for the
 * clipboard. A record passes through addRecord, which checks its fields, looks up the event text
 * by code and lets formatInfo word the data; setRow then stores the result in both the model and
 * the copy lines. Both are indexed by log row, so they have to grow and be emptied together.
 */
#include "statistics/MyEventsView.h"

#include "statistics/BmsTime.h"
#include "statistics/StatisticsFields.h"
#include "statistics/StatisticsTables.h"

#include <QLocale>
#include <QStandardItemModel>

MyEventsView::MyEventsView(QWidget* parent) : QTreeView(parent)
{
    // Both lists are indexed by event code, so they are filled in code order.
    for (int code = 0; code < kEventTypeCount; ++code) {
        texts << eventTypeText(code);
        infoKinds << kEventTypes[code].infoKind;
    }
    model = new QStandardItemModel(0, 3, this);
    model->setHorizontalHeaderLabels({tr("Date / Time"), tr("Event"), tr("Additional info")});
    setModel(model);
    setColumnWidth(0, 120);
    setColumnWidth(1, 350);
    setColumnWidth(2, 120);
    setRootIsDecorated(false);
    setAlternatingRowColors(true);
}

void MyEventsView::addRecord(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    // Splitting an empty text gives one empty part, so a request to clear also ends up in this
    // branch.
    if (parts.size() != 4) {
        if (text.isEmpty())
            clear();
        return;
    }
    int32_t row = 0;
    // The row is hexadecimal too: "10" is row 16.
    if (!readSignedHex(parts.at(0), row) || row < 0 || row > kLastLogRow)
        return;
    uint32_t time = 0;
    if (!readUnsignedHex(parts.at(3), time))
        return;
    int32_t code = 0;
    if (!readSignedHex(parts.at(1), code) || code < 0 || code >= kEventTypeCount)
        return;
    setRow(row, bmsTimeToDateTime(time), texts.at(code), formatInfo(code, parts.at(2)));
}

void MyEventsView::clear()
{
    lines.clear();
    model->removeRows(0, model->rowCount());
}

QString MyEventsView::copyText() const
{
    return lines.join(QString());
}

void MyEventsView::setEventText(int code, const QString& text)
{
    if (code >= 0 && code < texts.size())
        texts[code] = text;
}

QString MyEventsView::formatInfo(int code, const QString& dataField) const
{
    if (dataField.isEmpty() || isOnlyF(dataField))
        return QString();
    uint32_t data = 0;
    if (!readUnsignedHex(dataField, data))
        return QString();
    QString text;
    // A code outside the list yields kind 0 here and so no text.
    switch (infoKinds.value(code)) {
    case 1:
        text = QStringLiteral("Last charge energy ");
        break;
    case 2:
        // Position 5 is just after "Last ", which gives "Last discharge energy ".
        text = QStringLiteral("Last charge energy ").insert(5, QLatin1String("dis"));
        break;
    default:
        return QString();
    }
    // Bit 23 selects the unit and is masked out of the number: 800005 reads as 5 kWh, 5DC as 1500
    // Wh.
    if (data & (1u << 23))
        return text + QString::number(data & 0x7FFFFFu) + QStringLiteral(" kWh");
    return text + QString::number(data) + QStringLiteral(" Wh");
}

void MyEventsView::setRow(int row, const QDateTime& when, const QString& eventText, const QString& infoText)
{
    if (row < 0 || row > kLastLogRow)
        return;
    // Rows may arrive in any order: row 3 in an empty model appends four rows, the first three
    // blank until their own records come.
    while (model->rowCount() <= row) {
        QList<QStandardItem*> items;
        for (int column = 0; column < 3; ++column) {
            auto* item = new QStandardItem;
            item->setFlags(Qt::ItemIsEnabled);
            items << item;
        }
        model->appendRow(items);
    }
    // One copy line per row shown: a record for an early row (the unit sending its log
    // again from the start) keeps the lines of the rows after it.
    while (lines.size() < model->rowCount())
        lines << QString();
    // Each line carries its own newline, so copyText joins without a separator and rows still
    // blank add nothing.
    lines[row] = textDate(when) + QStringLiteral(": ") + eventText + QLatin1Char('\t') + infoText + QLatin1Char('\n');

    model->item(row, 0)->setData(when, Qt::DisplayRole);
    model->item(row, 1)->setData(eventText, Qt::DisplayRole);
    model->item(row, 2)->setData(infoText, Qt::DisplayRole);
    for (int column = 0; column < 3; ++column)
        model->item(row, column)->setFlags(Qt::ItemIsEnabled);
}

QString MyEventsView::textDate(const QDateTime& when)
{
    // Converted first, so that the date and time fields match the GMT suffix.
    const QDateTime utc = when.toUTC();
    const QLocale locale = QLocale::system();
    return locale.dayName(utc.date().dayOfWeek(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.monthName(utc.date().month(), QLocale::ShortFormat) + QLatin1Char(' ') +
           QString::number(utc.date().day()) + QLatin1Char(' ') + utc.toString(QStringLiteral("HH:mm:ss")) +
           QLatin1Char(' ') + QString::number(utc.date().year()) + QStringLiteral(" GMT");
}
