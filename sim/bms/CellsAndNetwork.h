#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class BmsUnit;

// What the simulated pack and network look like.
struct CellsAndNetworkOptions
{
    // A pack of three strings of 12 cells: the panel learns only the string count and the
    // total of cells and splits them evenly, as the unit's configuration describes a pack.
    QList<int> cellsPerString{12, 12, 12};
    bool externalTemperatures = true;  // "BT4" answers carry values
    bool masterSlave = false;          // send "MS2" rows and the keep-alive frame
    int networkUnits = 3;              // control units in the network, this one first
    uint32_t keepAliveId = 0x19B4FFFF; // identifier of the keep-alive frame
    bool perCellCurrents = true;       // full records carry balancing currents
    // Where the per-cell bytes come from when set (kind "V", "T", "E", "B" or "C", string,
    // cell; a negative answer falls back to the built-in drift), so the per-cell sentences
    // can tell the same pack as the unit's summary sentences.
    std::function<int(char kind, int string, int cell)> source;
};

// The per-cell view of the simulated pack ("BV2", "BT2", "BB2", "BT4", "BB4") and, in a
// master/slave network, the records the unit sends by itself ("MS2" rows and the keep-alive
// "CN1" frame). Values drift slowly with time so the panel's graphs move.
class CellsAndNetwork
{
public:
    using Options = CellsAndNetworkOptions;

    explicit CellsAndNetwork(const Options& options = Options());

    // Puts the per-cell handlers into the unit's handler table.
    void install(BmsUnit& unit) const;

    // Per-cell answers for one sentence name at a moment (ms of the steady clock).
    QStringList cellAnswers(const QString& name, int64_t atMs) const;
    // What a master/slave unit sends by itself once a second: one "MS2" row per unit of the
    // network and the keep-alive frame. Empty when the scenario is off.
    QStringList unsolicited(int64_t atMs) const;

    // The keep-alive frame with the given fields (least significant byte first in the number).
    static QString keepAliveFrame(uint32_t id, uint32_t number, uint8_t networkState, uint8_t role);

    const Options& options() const { return opts; }

private:
    // Raw per-cell byte of a kind ("V", "T", "B", "E", "C") for one cell at a moment.
    int cellByte(char kind, int string, int cell, int64_t atMs) const;

    Options opts;
};
