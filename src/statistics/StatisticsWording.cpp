/*
 * Sets row names, event texts and row visibility to match one unit's hardware family and firmware.
 * The tables hold the older and newer wording of a text, or the version from which a range of rows
 * is kept, and applyStatisticsWording() walks them, comparing versions with
 * statstore::olderThan(). Each call sets visibility both ways, so a call for another unit can
 * bring back rows that the one before had hidden.
 */
#include "statistics/StatisticsWording.h"

#include "statistics/MyEventsView.h"
#include "statistics/StatisticsStore.h"
#include "statistics/StatisticsView.h"

#include <QCoreApplication>

namespace {

// From 2.0.19_RC9 on, the unit measures cell modules where older firmware measured cells.
struct Wording
{
    int index;         // statistics row, or event code
    const char* older; // before 2.0.19_RC9
    const char* newer; // from 2.0.19_RC9 on
};

// A null older text leaves the row's name untouched on older firmware; kRowGates hides rows 47 and
// 48 there anyway.
const Wording kRowWording[] = {
    {23, QT_TRANSLATE_NOOP("StatisticsPage", "Overheat protection count"),
     QT_TRANSLATE_NOOP("StatisticsPage", "Cell module overheat protection count")},
    {28, QT_TRANSLATE_NOOP("StatisticsPage", "High temperature power reduction count"),
     QT_TRANSLATE_NOOP("StatisticsPage", "High cell module temperature\npower reduction count")},
    {15, QT_TRANSLATE_NOOP("StatisticsPage", "Min Cell Temperature"),
     QT_TRANSLATE_NOOP("StatisticsPage", "Min cell module temperature")},
    {16, QT_TRANSLATE_NOOP("StatisticsPage", "Max Cell Temperature"),
     QT_TRANSLATE_NOOP("StatisticsPage", "Max cell module temperature")},
    {17, QT_TRANSLATE_NOOP("StatisticsPage", "Max Temperature Difference"),
     QT_TRANSLATE_NOOP("StatisticsPage", "Max cell module temperature difference")},
    {47, nullptr, QT_TRANSLATE_NOOP("StatisticsPage", "Min Cell Temperature")},
    {48, nullptr, QT_TRANSLATE_NOOP("StatisticsPage", "Max Cell Temperature")},
};

// Both texts are needed in every entry, because the event loop passes them on without the null
// check of the row loop.
const Wording kEventWording[] = {
    {12, QT_TRANSLATE_NOOP("StatisticsPage", "Cells temperature critically high"),
     QT_TRANSLATE_NOOP("StatisticsPage", "Cell module temperature critically high")},
    {13, QT_TRANSLATE_NOOP("StatisticsPage", "Critical high temperature recovered"),
     QT_TRANSLATE_NOOP("StatisticsPage", "Critically high cell module temperature recovered")},
    {20, QT_TRANSLATE_NOOP("StatisticsPage", "Warning: High temperature - reducing power"),
     QT_TRANSLATE_NOOP("StatisticsPage", "Warning: High cell module temperature - reducing power")},
    {21, QT_TRANSLATE_NOOP("StatisticsPage", "Power reduction due to high temperature recovered"),
     QT_TRANSLATE_NOOP("StatisticsPage", "Power reduction due to high cell module temperature recovered")},
};

// Rows kept only from a firmware version on.
struct RowGate
{
    int first;
    int last;
    const char* since;
};

// Both ends of a range are included. Row 50 is in none of them, so the unit mask row that the view
// hides stays hidden.
const RowGate kRowGates[] = {
    {45, 49, "2.0.19_RC9"},
    {51, 52, "2.0.20_RC1"},
    {53, 53, "2.0.21.2"},
};

QString translated(const char* text)
{
    // The context has to match the one in the QT_TRANSLATE_NOOP marks, otherwise the lookup finds
    // nothing and returns the English source text.
    return QCoreApplication::translate("StatisticsPage", text);
}

} // namespace

void applyStatisticsWording(StatisticsView& statistics, MyEventsView& events, int family, const QString& firmware)
{
    // Master/Slave rows: second-generation units whose firmware keeps them.
    const bool masterSlave = family == 2 && !statstore::olderThan(firmware, "2.1.0_Test12") &&
                             !firmware.startsWith(QLatin1String("2.1.0_RC1"));
    // For any family other than 2, rows 40 to 44 are hidden whatever the firmware.
    for (int row = 40; row <= 44; ++row)
        statistics.setRowHidden(row, QModelIndex(), !masterSlave);

    const bool cellModules = !statstore::olderThan(firmware, "2.0.19_RC9");
    for (const Wording& w : kRowWording) {
        const char* text = cellModules ? w.newer : w.older;
        if (text)
            statistics.setRowName(w.index, translated(text));
    }
    for (const Wording& w : kEventWording)
        events.setEventText(w.index, translated(cellModules ? w.newer : w.older));

    for (const RowGate& gate : kRowGates) {
        const bool kept = !statstore::olderThan(firmware, gate.since);
        for (int row = gate.first; row <= gate.last; ++row)
            statistics.setRowHidden(row, QModelIndex(), !kept);
    }
}
