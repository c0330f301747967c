/*
 * Puts one simulated pack behind a control unit's handler table. The pack model answers the
 * summary sentences, and the per-cell view reads the same model through a callback, so both tell
 * the same cells. installPack() comes before installPerCell(), and stop() ends the broadcast
 * thread while the unit still exists.
 */
#include "LivePack.h"

#include "BmsSimulator.h"

#include <algorithm>
#include <cmath>

LivePack::LivePack(const Options& options)
    : m_pack(options.strings, options.cellsPerString), m_statistics(std::clamp(options.events, 0, 10000))
{
    m_pack.setSpeed(options.speed);
    m_statistics.setSpeed(options.speed);
    m_network.cellsPerString.clear();
    // Same limits as the LiveUnitModel constructor: 40 requested strings become 31 in the pack and
    // here.
    for (int s = 0; s < std::clamp(options.strings, 1, 31); ++s)
        m_network.cellsPerString << std::clamp(options.cellsPerString, 1, 255);
    m_perCell = std::make_unique<CellsAndNetwork>(m_network);
}

LivePack::~LivePack()
{
    stop();
}

void LivePack::installPack(BmsSimulator& unit)
{
    m_pack.install(unit);
}

void LivePack::installPerCell(BmsSimulator& unit)
{
    m_statistics.install(unit.unit());
    // The per-cell sentences show the same pack as the summary sentences: bytes as the
    // panel reads them (voltage in 10 mV above 2 V, temperatures 100 above 0 degrees C,
    // balancing rate 0..255, balancing current in 10 mA).
    m_network.source = [this](char kind, int string, int cell) -> int {
        // network() lets a caller announce more strings or cells than the pack has; those answer
        // -1.
        if (string >= m_pack.stringCount() || cell >= m_pack.cellsInString(string))
            return -1;
        switch (kind) {
        case 'V':
            // 3.99 V gives 399 - 200 = 199; below 2 V it stays 0.
            return std::max(0, int(std::lround(m_pack.cellVoltage(string, cell) * 100.0)) - 200);
        case 'T':
            return std::max(0, int(std::lround(m_pack.cellTemperature(string, cell))) + 100);
        case 'E':
            return std::max(0, int(std::lround(m_pack.cellExternalTemperature(string, cell))) + 100);
        case 'B':
            return m_pack.cellBalancingRate(string, cell);
        case 'C':
            return std::max(0, int(std::lround(m_pack.cellBalancingCurrent(string, cell) * 100.0)));
        default:
            return -1;
        }
    };
    // Replaces the view made in the constructor, so a reference taken from perCell() earlier no
    // longer holds.
    m_perCell = std::make_unique<CellsAndNetwork>(m_network);
    m_perCell->install(unit.unit());
}

void LivePack::startBroadcast(BmsSimulator& unit)
{
    m_pack.startBroadcast(unit);
}

void LivePack::stop()
{
    m_pack.stop();
}
