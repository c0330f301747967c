#pragma once

#include "SimSentenceUnit.h"
#include "bms/BmsSimulator.h"
#include "bms/LivePack.h"

#include <memory>

// The simulated control unit of bms-sim, reached by the simulated module the way the real
// module reaches the unit: as a byte stream. The unit serves its own pseudo-terminal; this
// adapter holds the other end of it. Like bms-sim's, the unit has a live pack and sends its
// status sentences unasked.
class ControlUnitBehindModule : public SimSentenceUnit
{
public:
    explicit ControlUnitBehindModule(const BmsSimConfig& config = BmsSimConfig());
    ~ControlUnitBehindModule() override;
    ControlUnitBehindModule(const ControlUnitBehindModule&) = delete;
    ControlUnitBehindModule& operator=(const ControlUnitBehindModule&) = delete;

    // False when the unit's terminal could not be opened.
    bool isReady() const { return m_fd >= 0; }
    BmsSimulator& unit() { return m_unit; }

    void receive(const uint8_t* data, int length) override;
    std::vector<uint8_t> takeOutput() override;

private:
    BmsSimulator m_unit;
    LivePack m_pack;
    int m_fd = -1;
};

// The unit for the ble-sim command; null when its terminal could not be opened.
std::unique_ptr<SimSentenceUnit> makeControlUnitBehindModule(const BmsSimConfig& config = BmsSimConfig());
