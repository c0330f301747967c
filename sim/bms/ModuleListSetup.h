#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <cstdint>
#include <functional>

// Seeds of the unit's module list and master/slave topology, as bms-sim's --modules and
// --topology give them. Each returns the (identifier, raw value) pairs to store, or false
// with a message for a text it cannot read.
namespace modulelist {

using Seeds = QList<QPair<int, uint32_t>>;

// "SERIAL:STRING:CELLS,..." in decimal, at most 32 modules: 0x0C05 = the count, then per
// module i 0x0D27 + 2i (serial; the unit keeps its low 16 bits), 0x0C67 + i (string) and
// 0x0C07 + i (cells).
bool parseModules(const QString& text, Seeds* seeds, QString* error);

// "parallel" or "series" for a network of units (0..32): 0x1C05 = units, and the 32 string
// numbers 0x1C86 + u: u for parallel, all 0 for series.
bool topologySeeds(const QString& topology, int units, Seeds* seeds, QString* error);

} // namespace modulelist
