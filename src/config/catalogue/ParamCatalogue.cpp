/*
 * Joins the row tables into one list of tabs, built on the first call of paramCatalogue() and kept
 * from then on. Tabs hold bare pointers to their rows, so the rows must live as long as the list.
 * Lookup by title goes through the same list.
 */
#include "config/catalogue/ParamCatalogue.h"

#include "config/catalogue/CatalogueTables.h"

#include <cstring>

namespace {

std::vector<ParamDef> batteryPackRows()
{
    std::vector<ParamDef> rows;
    rows.insert(rows.end(), kBatteryPackLeftRows, kBatteryPackLeftRows + kBatteryPackLeftCount);
    rows.insert(rows.end(), kProtectionRows, kProtectionRows + kProtectionCount);
    rows.insert(rows.end(), kReductionRows, kReductionRows + kReductionCount);
    rows.insert(rows.end(), kCellGridRows, kCellGridRows + kCellGridCount);
    return rows;
}

ParamCatalogueTab tabOf(const char* title, const std::vector<ParamDef>& rows)
{
    return {title, rows.data(), int(rows.size())};
}

QVector<ParamCatalogueTab> assemble()
{
    // Static because tabOf() stores rows.data(); a local vector would leave the tab with a
    // dangling pointer.
    static const std::vector<ParamDef> batteryPack = batteryPackRows();
    return {
        generalCatalogue(),
        chargingCatalogue(),
        tabOf("Battery Pack", batteryPack),
        socCatalogue(),
        {"Pin Mapping", kPinMappingRows, kPinMappingCount},
        tabOf("CAN Devices", moduleListRows()),
        tabOf("Toshiba SCiB", moduleListRows()),
        tabOf("Master/Slave", masterSlaveRows()),
    };
}

} // namespace

const QVector<ParamCatalogueTab>& paramCatalogue()
{
    static const QVector<ParamCatalogueTab> tabs = assemble();
    return tabs;
}

ParamCatalogueTab paramCatalogueTab(const char* tab)
{
    for (const ParamCatalogueTab& t : paramCatalogue())
        if (std::strcmp(t.tab, tab) == 0)
            return t;
    // Rows are null here, so callers must go by count.
    return {tab, nullptr, 0};
}
