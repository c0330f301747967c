/*
 * Produces the per-cell answers and the network records of the simulated pack. Both paths draw on
 * cellByte, which computes a value from kind, string, cell and time without stored state, so the
 * same moment gives the same drift. install hooks cellAnswers into the unit for queries, while
 * unsolicited condenses the cells into one summary row per network unit and adds a keep-alive
 * frame.
 */
#include "CellsAndNetwork.h"

#include "BmsUnit.h"

#include <algorithm>
#include <cmath>

namespace {

// One per-cell sentence: the name and which per-cell value it carries.
struct CellSentence
{
    const char* name;
    char kind;
};
constexpr CellSentence kCellSentences[] = {
    {"BV2", 'V'}, // voltage, hundredths above 2.00 V
    {"BT2", 'T'}, // internal temperature, degrees + 100
    {"BB2", 'B'}, // balancing rate, 255 is 100 %
    {"BT4", 'E'}, // external temperature, degrees + 100
    {"BB4", 'C'}, // balancing current, hundredths of an ampere
};

// Keeps the low 8 bits, so each value takes exactly two digits and the joined cell values can be
// split by position.
QString hexByte(int v)
{
    return QStringLiteral("%1").arg(v & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

QString hex(uint32_t v)
{
    return QString::number(v, 16).toUpper();
}

} // namespace

CellsAndNetwork::CellsAndNetwork(const Options& options) : opts(options) {}

// A source may answer some kinds and decline others with a negative number. Balancing is derived
// by calling this method again, so voltages from a source also drive the built-in balancing rate
// and current.
int CellsAndNetwork::cellByte(char kind, int string, int cell, int64_t atMs) const
{
    if (opts.source) {
        const int fromSource = opts.source(kind, string, cell);
        if (fromSource >= 0)
            return std::min(fromSource, 0xFE); // 0xFF means "no value" on the wire
    }
    const double t = double(atMs) / 1000.0;
    // The offsets per string and cell keep neighbours from moving in step.
    const double phase = t / 20.0 + string * 0.7 + cell * 0.37;
    switch (kind) {
    case 'V': // 3.20 V to 3.45 V, a slow charge swing with a spread between cells
        // The two swings add up to at most 16 around 120, so the byte stays within 104 to 136,
        // which is 3.04 V to 3.36 V.
        return 120 + int(std::lround(10 * std::sin(t / 60.0) + 6 * std::sin(phase)));
    case 'T': // 22 to 30 degrees
        return 100 + 26 + int(std::lround(4 * std::sin(phase / 3)));
    case 'E':
        if (!opts.externalTemperatures)
            return 0xFF;
        return 100 + 24 + int(std::lround(3 * std::cos(phase / 3)));
    case 'B': { // cells above the pack's middle balance, the higher the harder
        const int middle = 120 + int(std::lround(10 * std::sin(t / 60.0)));
        // The extra 1 leaves cells up to a hundredth of a volt above the middle alone. With the
        // middle at 120, a cell at 124 is 3 above and gets rate 150; from 6 above, the rate is
        // capped at 255.
        const int above = cellByte('V', string, cell, atMs) - middle - 1;
        return above > 0 ? std::min(255, above * 50) : 0;
    }
    case 'C': { // up to 0.80 A while balancing
        const int rate = cellByte('B', string, cell, atMs);
        // Scales the full rate of 255 to 80 hundredths of an ampere; rate 150 gives 47, which is
        // 0.47 A.
        return rate * 80 / 255;
    }
    default:
        return 0xFF;
    }
}

// Gives one sentence per string, or nothing for an unknown name. With strings of 12 cells the
// second one starts "BV2,1,C,C," followed by 24 hex digits.
QStringList CellsAndNetwork::cellAnswers(const QString& name, int64_t atMs) const
{
    char kind = 0;
    for (const CellSentence& s : kCellSentences) {
        if (name == QLatin1String(s.name))
            kind = s.kind;
    }
    if (!kind)
        return {};
    QStringList answers;
    int first = 0; // pack-wide number of the string's first cell
    for (int string = 0; string < opts.cellsPerString.size(); ++string) {
        const int cells = opts.cellsPerString.at(string);
        QString values;
        for (int cell = 0; cell < cells; ++cell)
            values += hexByte(cellByte(kind, string, cell, atMs));
        answers << QStringLiteral("%1,%2,%3,%4,%5")
                       .arg(name, hex(uint32_t(string)), hex(uint32_t(first)), hex(uint32_t(cells)), values);
        first += cells;
    }
    return answers;
}

void CellsAndNetwork::install(BmsUnit& unit) const
{
    // The handlers share ownership of a copy, so they stay valid after this object is gone.
    // Options are fixed at this moment.
    const auto self = std::make_shared<CellsAndNetwork>(*this);
    for (const CellSentence& s : kCellSentences) {
        const QString name = QLatin1String(s.name);
        unit.setHandler(name, [self, name](BmsUnit&, const QStringList& fields) {
            if (fields.value(0) != QLatin1String("?"))
                return QStringList();
            return self->cellAnswers(name, BmsUnit::nowMs());
        });
    }
}

// Number 300 with state 0 and role 1 gives the data 012C010000000100.
QString CellsAndNetwork::keepAliveFrame(uint32_t id, uint32_t number, uint8_t networkState, uint8_t role)
{
    QString data = hexByte(1);
    for (int i = 0; i < 4; ++i)
        data += hexByte(int(number >> (8 * i)));
    data += hexByte(networkState) + hexByte(role) + hexByte(0);
    return QStringLiteral("CN1,%1,1,0,8,%2").arg(id, 8, 16, QLatin1Char('0')).toUpper().arg(data);
}

QStringList CellsAndNetwork::unsolicited(int64_t atMs) const
{
    if (!opts.masterSlave)
        return {};
    QStringList out;
    const int units = std::max(1, std::min(opts.networkUnits, 32));
    for (int row = 0; row < units; ++row) {
        // With more units than strings the rows start over: five units on three strings show 0, 1,
        // 2, 0, 1. A pack without strings falls back to 12 cells.
        const int string = row % std::max(1, int(opts.cellsPerString.size()));
        const int cells = opts.cellsPerString.value(string, 12);
        int vmin = 255, vmax = 0, vsum = 0, tmin = 255, tmax = 0, tsum = 0, emin = 255, emax = 0, esum = 0;
        int bmin = 255, bmax = 0, bsum = 0, cmin = 255, cmax = 0, csum = 0;
        for (int c = 0; c < cells; ++c) {
            // Shifting time by 997 ms per row makes units that share a string show different
            // values.
            const int v = cellByte('V', string, c, atMs + row * 997);
            const int t = cellByte('T', string, c, atMs + row * 997);
            const int e = cellByte('E', string, c, atMs + row * 997);
            const int b = cellByte('B', string, c, atMs + row * 997);
            const int a = cellByte('C', string, c, atMs + row * 997);
            vmin = std::min(vmin, v), vmax = std::max(vmax, v), vsum += v;
            tmin = std::min(tmin, t), tmax = std::max(tmax, t), tsum += t;
            emin = std::min(emin, e), emax = std::max(emax, e), esum += e;
            bmin = std::min(bmin, b), bmax = std::max(bmax, b), bsum += b;
            cmin = std::min(cmin, a), cmax = std::max(cmax, a), csum += a;
        }
        // Avoids dividing by zero for a string without cells.
        const int n = std::max(1, cells);
        // Each voltage byte leaves out 2.00 V, so 200 per cell is added back: 12 cells at 120 give
        // 1440 + 2400 = 3840, or 38.40 V.
        const uint32_t total = uint32_t(vsum + 200 * cells); // hundredths of a volt
        QStringList f{QString::number(units, 16).toUpper(),
                      hex(uint32_t(row)),
                      row == 0 ? QStringLiteral("1") : QStringLiteral("0"),
                      hex(0x1234A0u + uint32_t(row)),
                      hex(0x1B4u + uint32_t(row) * 0x10),
                      hex(uint32_t(string)),
                      QStringLiteral("1")};
        f << hex(total) << hex(uint32_t(vmin)) << hex(uint32_t(vmax)) << hex(uint32_t(vsum / n)) << hex(uint32_t(tmin))
          << hex(uint32_t(tmax)) << hex(uint32_t(tsum / n)) << hex(uint32_t(bmin)) << hex(uint32_t(bmax))
          << hex(uint32_t(bsum / n)) << hex(uint32_t(emin)) << hex(uint32_t(emax)) << hex(uint32_t(esum / n));
        // The zeros keep the number of fields the same with and without currents.
        if (opts.perCellCurrents)
            f << hex(uint32_t(cmin)) << hex(uint32_t(cmax)) << hex(uint32_t(csum / n));
        else
            f << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0");
        out << QStringLiteral("MS2,") + f.join(QLatin1Char(','));
    }
    out << keepAliveFrame(opts.keepAliveId, uint32_t(atMs / 1000), 0, 1);
    return out;
}
