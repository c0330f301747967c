#pragma once

#include <cstdint>
#include <vector>

// The control unit behind the simulated Bluetooth module: it takes the bytes the panel
// wrote to the module's data characteristic and hands back the bytes it sends in return.
class SimSentenceUnit
{
public:
    virtual ~SimSentenceUnit() = default;
    virtual void receive(const uint8_t* data, int length) = 0;
    // Bytes the unit has sent since the last call.
    virtual std::vector<uint8_t> takeOutput() = 0;
    // Time passes (for units that talk on their own).
    virtual void advance(int ms) { (void)ms; }
};
