#pragma once

#include "CellsAndNetwork.h"
#include "LiveUnitModel.h"
#include "UnitStatistics.h"

class BmsSimulator;

// The live pack of a simulated control unit as bms-sim runs it: the summary and per-cell
// status sentences tell the same pack, the statistics and the event log are kept, and the
// unit sends its status sentences unasked. Any simulator that carries the unit's byte
// stream (bms-sim on its own terminal, ble-sim behind the Bluetooth module) uses this, so a
// tester sees the same unit on every road.
class LivePack
{
public:
    struct Options
    {
        int strings = 3;
        int cellsPerString = 12;
        double speed = 20; // simulated seconds per wall second
        int events = 300;  // entries of the event log
    };

    explicit LivePack(const Options& options);
    ~LivePack();
    LivePack(const LivePack&) = delete;
    LivePack& operator=(const LivePack&) = delete;

    LiveUnitModel& model() { return m_pack; }
    UnitStatistics& statistics() { return m_statistics; }
    // What the per-cell view is built with; the cell values always come from the pack.
    CellsAndNetwork::Options& network() { return m_network; }
    const CellsAndNetwork& perCell() const { return *m_perCell; }

    // Puts the pack's, the statistics' and the per-cell handlers into the unit's table. The
    // pack's first: handlers installed between this and installPerCell() (a CAN bus) see
    // the pack's.
    void installPack(BmsSimulator& unit);
    void installPerCell(BmsSimulator& unit);
    // Status sentences unasked, at the unit's configured period, while a panel listens.
    void startBroadcast(BmsSimulator& unit);
    void stop();

private:
    LiveUnitModel m_pack;
    UnitStatistics m_statistics;
    CellsAndNetwork::Options m_network;
    std::unique_ptr<CellsAndNetwork> m_perCell;
};
