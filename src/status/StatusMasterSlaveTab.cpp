// The "Master/Slave" tab: the network status line from the keep-alive CAN frame and one table
// row per control unit of the network, filled from the unit's own "MS2" records.
#include "status/StatusPage.h"
#include "widgets/SignalWindowTab.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kUnitRows = 32; // a network has at most 32 control units
// Columns run from 0 to kLastColumn, so this stays one above it. An entry missing from kColumns
// would leave null header and tip pointers there.
constexpr int kColumnCount = 21;
constexpr int kShortRecordFields = 7;
// Counts the values after the sentence name. Only a record with at least this many gets its
// measurements written; one with 8 to 22 values is handled like a short one.
constexpr int kFullRecordFields = 23;
constexpr int kFirstMeasurementColumn = 5;
constexpr int kLastCommonColumn = 14;
constexpr int kFirstPerCellColumn = 15;
constexpr int kLastColumn = 20;

struct ColumnText
{
    const char* header;  // shown as written, like the unit's own documentation names the columns
    // QT_TRANSLATE_NOOP only marks the text; the lookup happens through tr() when the tab is
    // built.
    const char* toolTip; // translated
};

// The tips of "Min Bal"/"Max Bal" and "Min Bal Curr"/"Max Bal Curr" are crossed over on
// purpose: that is how the unit's documentation pairs them.
constexpr ColumnText kColumns[kColumnCount] = {
    {"Serial Number", QT_TRANSLATE_NOOP("StatusPage", "Serial Number of BMS")},
    {"Status", QT_TRANSLATE_NOOP("StatusPage", "Status of BMS: Master or Slave")},
    {"CAN ID Base", QT_TRANSLATE_NOOP("StatusPage", "BMS ID Base")},
    {"String", QT_TRANSLATE_NOOP("StatusPage", "BMS String number")},
    {"Contactor", QT_TRANSLATE_NOOP("StatusPage", "BMS Contactor status")},
    {"Total Volt", QT_TRANSLATE_NOOP("StatusPage", "Total voltage")},
    {"Min Volt", QT_TRANSLATE_NOOP("StatusPage", "Minimum cell voltage")},
    {"Max Volt", QT_TRANSLATE_NOOP("StatusPage", "Maximum cell voltage")},
    {"Avg Volt", QT_TRANSLATE_NOOP("StatusPage", "Average cell voltage")},
    {"Min Temp", QT_TRANSLATE_NOOP("StatusPage", "Minimum cell temperature")},
    {"Max Temp", QT_TRANSLATE_NOOP("StatusPage", "Maximum cell temperature")},
    {"Avg Temp", QT_TRANSLATE_NOOP("StatusPage", "Average cell temperature")},
    {"Min Bal", QT_TRANSLATE_NOOP("StatusPage", "Maximum cell balancing rate")},
    {"Max Bal", QT_TRANSLATE_NOOP("StatusPage", "Minimum cell balancing rate")},
    {"Avg Bal", QT_TRANSLATE_NOOP("StatusPage", "Average cell balancing rate")},
    {"Min Ext Temp", QT_TRANSLATE_NOOP("StatusPage", "Minimum external cell temperature")},
    {"Max Ext Temp", QT_TRANSLATE_NOOP("StatusPage", "Maximum external cell temperature")},
    {"Avg Ext Temp", QT_TRANSLATE_NOOP("StatusPage", "Average external cell temperature")},
    {"Min Bal Curr", QT_TRANSLATE_NOOP("StatusPage", "Maximum cell balancing current")},
    {"Max Bal Curr", QT_TRANSLATE_NOOP("StatusPage", "Minimum cell balancing current")},
    {"Avg Bal Curr", QT_TRANSLATE_NOOP("StatusPage", "Average cell balancing current")},
};

// How a measurement field of a full record becomes the text of its column.
enum class Format { TotalVolts, CellVolts, Temperature, Rate, Amps };

struct MeasurementField
{
    // Also the index into the split sentence, because the name sits at index 0.
    int field; // position after the sentence name
    int column;
    Format format;
};

// Each field lands three columns to the left of its number, for example field 8 in column 5.
// Fields 3 to 7 are written separately, as their columns follow another order.
constexpr MeasurementField kMeasurements[] = {
    {8, 5, Format::TotalVolts},    {9, 6, Format::CellVolts},     {10, 7, Format::CellVolts},
    {11, 8, Format::CellVolts},    {12, 9, Format::Temperature},  {13, 10, Format::Temperature},
    {14, 11, Format::Temperature}, {15, 12, Format::Rate},        {16, 13, Format::Rate},
    {17, 14, Format::Rate},        {18, 15, Format::Temperature}, {19, 16, Format::Temperature},
    {20, 17, Format::Temperature}, {21, 18, Format::Amps},        {22, 19, Format::Amps},
    {23, 20, Format::Amps},
};

// Indexed by byte 5 of the keep-alive data, so the order is fixed by the values 0 to 3.
const char* const kNetworkStates[] = {"Network OK", "Internal bus fail", "Common bus fail",
                                      "Internal & common bus fail"};
// Indexed by byte 6 of the keep-alive data, again 0 to 3.
const char* const kBmsRoles[] = {"BMS slave", "BMS master", "BMS Config err", "Config err & BMS master"};

// Reads a value field; text that is not a hexadecimal number counts as 0.
uint32_t hexField(const QStringList& parts, int field)
{
    // value() gives an empty string for a field past the end, so a missing field also reads as 0
    // and callers need no length check. "1F" gives 31.
    bool ok = false;
    const uint32_t v = parts.value(field).trimmed().toUInt(&ok, 16);
    return ok ? v : 0;
}

QString degrees(uint32_t raw)
{
    // The raw value is offset by 100 so that it can carry negative temperatures: 125 shows as 25
    // and 0 as -100. The signed cast must come before the subtraction, or values under 100 would
    // wrap around.
    return QStringLiteral("%1 ").arg(int64_t(raw) - 100) + QString::fromUtf8("\u00B0C");
}

} // namespace

SignalWindowTab* StatusPage::buildMasterSlaveStatusTab()
{
    // Created without a parent, so the caller has to take ownership. The labels and the table
    // become its children once setLayout() runs at the end.
    auto* page = new SignalWindowTab(nullptr);
    auto* layout = new QVBoxLayout;

    auto* statusGrid = new QGridLayout;
    statusNumberLabel = new QLabel;
    networkStateLabel = new QLabel;
    bmsRoleLabel = new QLabel;
    statusGrid->addWidget(new QLabel(tr("Splitter Status:")), 0, 0, Qt::AlignLeft);
    statusGrid->addWidget(statusNumberLabel, 0, 1, Qt::AlignLeft);
    statusGrid->addWidget(networkStateLabel, 0, 2, Qt::AlignLeft);
    statusGrid->addWidget(bmsRoleLabel, 0, 3, Qt::AlignLeft);
    // The empty label's column takes all the spare width, while the minimum widths keep the texts
    // from shifting as they change.
    statusGrid->addWidget(new QLabel, 0, 4, Qt::AlignLeft);
    statusGrid->setColumnMinimumWidth(1, 60);
    statusGrid->setColumnMinimumWidth(2, 200);
    statusGrid->setColumnMinimumWidth(3, 200);
    statusGrid->setColumnStretch(4, 1);
    layout->addLayout(statusGrid);

    masterSlaveTable = new QTableWidget;
    masterSlaveTable->setDragEnabled(false);
    masterSlaveTable->viewport()->setAcceptDrops(false);
    masterSlaveTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    masterSlaveTable->setSelectionMode(QAbstractItemView::SingleSelection);
    masterSlaveTable->setColumnCount(kColumnCount);
    masterSlaveTable->setRowCount(kUnitRows);
    QStringList headers;
    for (const ColumnText& c : kColumns)
        headers << QString::fromLatin1(c.header);
    masterSlaveTable->setHorizontalHeaderLabels(headers);
    layout->addWidget(masterSlaveTable, 0);

    // Widths come from the header texts in the application font plus 20 pixels, and are then fixed
    // so that neither contents nor user can change them.
    const QFontMetrics metrics(QApplication::font());
    for (int col = 0; col < kColumnCount; ++col) {
        masterSlaveTable->setColumnWidth(col, metrics.horizontalAdvance(headers.at(col)) + 20);
        masterSlaveTable->horizontalHeader()->setSectionResizeMode(col, QHeaderView::Fixed);
    }
    for (int row = 0; row < kUnitRows; ++row) {
        // Every cell gets its item here because updateMasterSlaveTable() writes through item()
        // without a null check.
        for (int col = 0; col < kColumnCount; ++col)
            masterSlaveTable->setItem(row, col, new QTableWidgetItem(QString()));
        for (int col = 0; col < kColumnCount; ++col)
            masterSlaveTable->item(row, col)->setToolTip(tr(kColumns[col].toolTip));
        // Rows stay hidden until a record tells how many units there are.
        masterSlaveTable->hideRow(row);
    }

    masterSlaveTicks = 0;
    masterSlaveCleared = false;
    page->setLayout(layout);
    return page;
}

void StatusPage::updateMasterSlaveTable(const QString& sentence)
{
    // Done before any check, so even a record whose row is refused below restarts the count.
    masterSlaveTicks = 0;
    masterSlaveCleared = false;
    if (!masterSlaveTable)
        return;

    QStringList parts = sentence.split(QLatin1Char(','));
    if (parts.size() > 1 && parts.last().isEmpty())
        parts.removeLast(); // a trailing separator is no field
    // The name is not counted, and extra values beyond the 23 known ones are ignored.
    const int valueFields = qMin(parts.size() - 1, kFullRecordFields);
    const bool full = valueFields >= kFullRecordFields;

    // Measurement columns: a short record hides them all; a full one shows what this unit
    // reports, including the per-cell columns when it has per-cell currents, so a short record
    // never hides them for good.
    for (int col = kFirstMeasurementColumn; col <= kLastColumn; ++col) {
        if (!full)
            masterSlaveTable->setColumnHidden(col, true);
        else if (col <= kLastCommonColumn || perCellCurrents)
            masterSlaveTable->setColumnHidden(col, false);
    }

    // The count and the row come from the wire: keep both inside the table.
    const uint32_t units = qMin<uint32_t>(hexField(parts, 1), kUnitRows);
    // With 3 units, rows 0 to 2 are shown. Hiding keeps the cell texts, so a row that comes back
    // shows its old values until its unit reports again. A count of 0 hides the whole table.
    for (int row = 0; row < kUnitRows; ++row)
        masterSlaveTable->setRowHidden(row, uint32_t(row) >= units);

    // Without a row number the record can only update the visibility handled above.
    if (valueFields < 2)
        return;
    // Rows count from 0, so 31 (hex 1F) is the last one accepted.
    const uint32_t row = hexField(parts, 2);
    if (row >= uint32_t(kUnitRows))
        return;
    // A field the record does not carry leaves its cell as it was, instead of showing the 0 that
    // hexField() returns for it.
    auto put = [this, row, valueFields](int field, int column, const QString& text) {
        if (field <= valueFields)
            masterSlaveTable->item(int(row), column)->setText(text);
    };
    put(3, 1, hexField(parts, 3) == 1 ? QStringLiteral("Master") : QStringLiteral("Slave"));
    put(4, 0, QStringLiteral("%1").arg(hexField(parts, 4)));
    // Only the digits are put in upper case, so "1a0" becomes "0x1A0".
    put(5, 2, QStringLiteral("0x") + QString::number(hexField(parts, 5), 16).toUpper());
    put(6, 3, QString::number(hexField(parts, 6)));
    put(7, 4, hexField(parts, 7) == 1 ? QStringLiteral("On") : QStringLiteral("Off"));
    if (!full)
        return;

    // Cell voltages come as hundredths above 2 V, or above 1 V on SCiB units.
    const double cellOffset = firmwareText().contains(QLatin1String("SCiB")) ? 1.0 : 2.0;
    for (const MeasurementField& m : kMeasurements) {
        const uint32_t raw = hexField(parts, m.field);
        QString text;
        switch (m.format) {
        case Format::TotalVolts:
            text = QStringLiteral("%1 V").arg(QString::number(raw / 100.0, 'f', 2));
            break;
        case Format::CellVolts:
            // Raw 130 gives 3.30 V, or 2.30 V with the SCiB offset. A raw 0 gets no offset and
            // shows as 0.00 V.
            text = QStringLiteral("%1 V").arg(QString::number(raw == 0 ? 0.0 : raw / 100.0 + cellOffset, 'f', 2));
            break;
        case Format::Temperature:
            text = degrees(raw);
            break;
        case Format::Rate: // 255 is 100 %, cut to a whole number
            // Raw 128 gives 12800 / 255, shown as 50 %. The 64-bit product cannot overflow for any
            // 32-bit raw value.
            text = QStringLiteral("%1 %").arg(uint64_t(raw) * 100 / 255);
            break;
        case Format::Amps:
            // Three significant digits, not three decimals: raw 1234 shows as 12.3 A.
            text = QStringLiteral("%1 A").arg(QString::number(raw / 100.0, 'g', 3));
            break;
        }
        // No field check as in put(): a full record has all these fields.
        masterSlaveTable->item(int(row), m.column)->setText(text);
    }
}

// Until the next record comes in, the watch leaves the table alone.
void StatusPage::clearMasterSlaveTable()
{
    // Set even when there is no table yet; updateMasterSlaveTable() resets it.
    masterSlaveCleared = true;
    if (!masterSlaveTable)
        return;
    for (int row = 0; row < masterSlaveTable->rowCount(); ++row) {
        for (int col = 0; col < masterSlaveTable->columnCount(); ++col) {
            if (QTableWidgetItem* item = masterSlaveTable->item(row, col))
                item->setText(QString());
        }
        // Column visibility is left alone; the next record sets the rows again from its unit
        // count.
        masterSlaveTable->hideRow(row);
    }
}

void StatusPage::clearNetworkStatus()
{
    networkStatusCleared = true;
    for (QLabel* label : {statusNumberLabel, networkStateLabel, bmsRoleLabel}) {
        // The labels exist only once the tab has been built.
        if (label)
            label->setText(QString());
    }
}

void StatusPage::updateNetworkStatus(const QString& sentence)
{
    const QStringList parts = sentence.split(QLatin1Char(','));
    if (parts.size() <= 5)
        return;
    bool ok = false;
    // Field 4 is the data length in decimal. Any frame that does not have 8 bytes is dropped
    // without touching the labels or the tick count.
    if (parts.at(4).trimmed().toInt(&ok, 10) != 8 || !ok)
        return;
    const QString data = parts.at(5).trimmed();
    uint8_t bytes[8];
    // Two hex digits per byte. Data that is too short or malformed yields 0 for the bytes
    // concerned. "0105000000000100" gives number 5, "Network OK" and "BMS master".
    for (int i = 0; i < 8; ++i) {
        bool valid = false;
        const uint32_t b = data.mid(2 * i, 2).toUInt(&valid, 16);
        bytes[i] = valid ? uint8_t(b) : 0;
    }
    // Only frames starting with 1 count as status. Others return before the tick reset, so they do
    // not make the status look fresh.
    if (bytes[0] != 1)
        return;
    networkStatusTicks = 0;
    networkStatusCleared = false;
    // Lowest byte first: 2C 01 00 00 is 300. The casts keep the shift by 24 out of signed
    // arithmetic.
    const uint32_t number =
        uint32_t(bytes[1]) | uint32_t(bytes[2]) << 8 | uint32_t(bytes[3]) << 16 | uint32_t(bytes[4]) << 24;
    if (statusNumberLabel)
        statusNumberLabel->setText(QString::number(number));
    // The bound protects the table lookup; a larger value leaves the previous text standing.
    if (networkStateLabel && bytes[5] < 4)
        networkStateLabel->setText(QLatin1String(kNetworkStates[bytes[5]]));
    if (bmsRoleLabel && bytes[6] < 4)
        bmsRoleLabel->setText(QLatin1String(kBmsRoles[bytes[6]]));
}
