/*
 * Supplies the list of records that stand in for parameters whose tab is not yet built.
 * buildInterimParams sets up fixed rows plus one row per pin, and interimParams then overlays each
 * with the matching catalogue row, if catalogueRow finds one. The result is built once, on first
 * use, and is shared read-only by its callers.
 */
#include "config/ConfigInterimParams.h"

#include "config/ConfigParam.h"
#include "config/catalogue/ParamCatalogue.h"

namespace {

// No widget: the value only feeds the page's reactions.
constexpr int kNoWidget = -1;

// The numbers here are fallbacks: they stay in force only for an identifier without a suitable
// catalogue row.
QVector<InterimParam> buildInterimParams()
{
    QVector<InterimParam> list{
        {QStringLiteral("Active State Display Period"), kNoWidget, 0x0010, 6, 0.1, 25.5, 0, 0.1, 0xFFFFFFFFu,
         QStringLiteral("2.0.0"), QString()},
        {QStringLiteral("Number of Cells strings"), kNoWidget, 0x0013, 2, 1, 32, 0, 1, 0xFFFFFFFFu,
         QStringLiteral("2.0.0"), QString()},
        {QStringLiteral("Number of Cells"), kNoWidget, 0x0100, 2, 0, 8128, 0, 1, 0xFFFFFFFFu, QStringLiteral("2.0.0"),
         QString()},
        {QStringLiteral("Sleep State Display Period"), kNoWidget, 0x0111, 6, 0.1, 5000, 0, 0.1, 0xFFFFFFFFu,
         QStringLiteral("2.0.0"), QString()},
        {QStringLiteral("ENABLE_CAN"), kNoWidget, 0x1600, 2, -1, 1, 0, 1, 0xFFFFFFFFu, QStringLiteral("2.0.0"),
         QString()},
        {QStringLiteral("Charger Type"), kNoWidget, 0x1800, 2, 0, 14, 0, 1, 0xFFFFFFFFu, QStringLiteral("2.0.0"),
         QString()},
        {QStringLiteral("MS2_BROADCAST_ID"), kNoWidget, 0x1E00, 16, 0, 536870911, 0, 1, 0xFFFFFFFFu,
         QStringLiteral("2.1.0_Test1"), QString()},
    };
    // The pin functions the unit offers: inputs 1 to 4, AC sense, ignition, fast charge, and
    // the outputs charger to SOC (there is no pin 0x0808 or 0x080F).
    const char* const pins[] = {"INPUT 1",     "INPUT 2",  "INPUT 3", "INPUT 4", "AC SENSE",
                                "IGNITION",    "FAST CHG", "CHARGER", nullptr,   "HEATER",
                                "LOW VOLTAGE", "BUZZER",   "CHG IND", "SPEED",   "SOC"};
    // The position in the array gives the identifier, so the null entry must keep its place: "SOC"
    // at index 14 becomes 0x080E. Removing the gap would shift each pin after it by one.
    for (int i = 0; i < int(sizeof pins / sizeof pins[0]); ++i) {
        if (!pins[i])
            continue;
        list.append({QString::fromLatin1(pins[i]), kComboBox, 0x0800 + i, 2, 0, 29, 0, 1, 0x7Fu,
                     QStringLiteral("2.0.0"), QString()});
    }
    return list;
}

// The catalogue's first whole-value definition of the identifier (for a pin: its combo box).
const ParamDef* catalogueRow(int identifier, bool combo)
{
    // Tabs and rows are searched in catalogue order and the first fit wins, so reordering the
    // catalogue can change the result.
    for (const ParamCatalogueTab& tab : paramCatalogue()) {
        for (int i = 0; i < tab.count; ++i) {
            const ParamDef& row = tab.rows[i];
            if (row.id != identifier)
                continue;
            // An identifier may have several rows. A pin needs its combo box row, whatever its
            // mask; any other record needs a row covering all 32 bits, so rows for single bits are
            // passed over.
            if (combo ? row.kind == KindComboBox : row.mask == 0xFFFFFFFFu)
                return &row;
        }
    }
    return nullptr;
}

} // namespace

const QVector<InterimParam>& interimParams()
{
    // A local static is initialised once, even with several threads calling, and the returned
    // reference stays valid until the program ends.
    static const QVector<InterimParam> list = [] {
        QVector<InterimParam> built = buildInterimParams();
        // Where the catalogue has the definition, its ranges count.
        for (InterimParam& p : built) {
            const bool combo = p.kind == kComboBox;
            const ParamDef* row = catalogueRow(p.identifier, combo);
            if (!row)
                continue;
            // Kind and identifier are kept: they were the search key, and a record without a
            // widget must stay so even if the catalogue row has one.
            p.name = QString::fromLatin1(row->name);
            p.valueType = row->type;
            p.minimum = row->min;
            p.maximum = row->max;
            p.offset = row->offset;
            p.step = row->step;
            // For other records the search has already required the full mask they carry.
            if (combo)
                p.mask = row->mask;
            // The catalogue may have a null pointer for a limit; it becomes an empty string.
            p.minFirmware = QString::fromLatin1(row->minFw ? row->minFw : "");
            p.maxFirmware = QString::fromLatin1(row->maxFw ? row->maxFw : "");
        }
        return built;
    }();
    return list;
}
