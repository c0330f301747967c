#include "statistics/StatisticsWording.h"

#include "statistics/MyEventsView.h"
#include "statistics/StatisticsStore.h"
#include "statistics/StatisticsView.h"

#include <QCoreApplication>

namespace {

#define TEXT(text) QT_TRANSLATE_NOOP("StatisticsPage", text)

// From 2.0.19_RC9 on, the unit measures cell modules where older firmware measured cells.
struct Wording
{
    int index;         // statistics row, or event code
    const char* older; // before 2.0.19_RC9
    const char* newer; // from 2.0.19_RC9 on
};

const Wording kRowWording[] = {
    {23, TEXT("Overheat protection count"), TEXT("Cell module overheat protection count")},
    {28, TEXT("High temperature power reduction count"), TEXT("High cell module temperature\npower reduction count")},
    {15, TEXT("Min Cell Temperature"), TEXT("Min cell module temperature")},
    {16, TEXT("Max Cell Temperature"), TEXT("Max cell module temperature")},
    {17, TEXT("Max Temperature Difference"), TEXT("Max cell module temperature difference")},
    {47, nullptr, TEXT("Min Cell Temperature")},
    {48, nullptr, TEXT("Max Cell Temperature")},
};

const Wording kEventWording[] = {
    {12, TEXT("Cells temperature critically high"), TEXT("Cell module temperature critically high")},
    {13, TEXT("Critical high temperature recovered"), TEXT("Critically high cell module temperature recovered")},
    {20, TEXT("Warning: High temperature - reducing power"),
     TEXT("Warning: High cell module temperature - reducing power")},
    {21, TEXT("Power reduction due to high temperature recovered"),
     TEXT("Power reduction due to high cell module temperature recovered")},
};

// Rows kept only from a firmware version on.
struct RowGate
{
    int first;
    int last;
    const char* since;
};

const RowGate kRowGates[] = {
    {45, 49, "2.0.19_RC9"},
    {51, 52, "2.0.20_RC1"},
    {53, 53, "2.0.21.2"},
};

QString translated(const char* text)
{
    return QCoreApplication::translate("StatisticsPage", text);
}

} // namespace

void applyStatisticsWording(StatisticsView& statistics, MyEventsView& events, int family, const QString& firmware)
{
    // Master/Slave rows: second-generation units whose firmware keeps them.
    const bool masterSlave = family == 2 && !statstore::olderThan(firmware, "2.1.0_Test12") &&
                             !firmware.startsWith(QLatin1String("2.1.0_RC1"));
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
