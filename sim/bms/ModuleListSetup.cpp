/*
 * Checks a module list or a topology name and turns it into identifier and value pairs for the
 * parameter store. The two functions share no state and can be called in either order. Both finish
 * their checks before they append, so a false return leaves the caller's seeds as they were and
 * sets only the error text.
 */
#include "ModuleListSetup.h"

#include <QStringList>

namespace modulelist {

bool parseModules(const QString& text, Seeds* seeds, QString* error)
{
    // Empty entries are skipped before counting: "1:0:12,,2:1:12" gives two modules, and an empty
    // text stores a count of 0.
    const QStringList entries = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (entries.size() > 32) {
        *error = QStringLiteral("at most 32 modules, not %1").arg(entries.size());
        return false;
    }
    // Collected apart, so a bad third entry does not leave the first two in the caller's list.
    Seeds out;
    out.append({0x0C05, uint32_t(entries.size())});
    for (int i = 0; i < entries.size(); ++i) {
        const QStringList parts = entries.at(i).trimmed().split(QLatin1Char(':'));
        bool serialOk = false;
        bool stringOk = false;
        bool cellsOk = false;
        // A missing field reads as an empty string and fails to convert.
        const uint32_t serial = parts.value(0).toUInt(&serialOk, 10);
        const uint32_t string = parts.value(1).toUInt(&stringOk, 10);
        const uint32_t cells = parts.value(2).toUInt(&cellsOk, 10);
        if (parts.size() != 3 || !serialOk || !stringOk || !cellsOk || string > 32 || cells > 255) {
            *error = QStringLiteral("bad module \"%1\" (SERIAL:STRING:CELLS, decimal, string 0-32, cells 0-255)")
                         .arg(entries.at(i));
            return false;
        }
        // Serials lie two identifiers apart, so module 2 uses 0x0D2B; a serial of 70000 is stored
        // as 4464.
        out.append({0x0D27 + 2 * i, serial & 0xFFFFu});
        out.append({0x0C67 + i, string});
        out.append({0x0C07 + i, cells});
    }
    *seeds += out;
    return true;
}

bool topologySeeds(const QString& topology, int units, Seeds* seeds, QString* error)
{
    const bool parallel = topology == QLatin1String("parallel");
    if (!parallel && topology != QLatin1String("series")) {
        *error = QStringLiteral("bad topology \"%1\" (parallel or series)").arg(topology);
        return false;
    }
    if (units < 0 || units > 32) {
        *error = QStringLiteral("bad number of units %1 (0-32)").arg(units);
        return false;
    }
    seeds->append({0x1C05, uint32_t(units)});
    // All 32 numbers are written even for fewer units.
    for (int u = 0; u < 32; ++u)
        seeds->append({0x1C86 + u, parallel ? uint32_t(u) : 0u});
    return true;
}

} // namespace modulelist
