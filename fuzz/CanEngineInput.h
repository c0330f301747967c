#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// The input of fuzz_can_engines, shared with the seeds that are recorded against the
// simulated bus. Byte 0 picks the operation, byte 1 holds switches; the rest is what the
// unit forwards from the bus, line by line: a line holds one sentence, which the engine gets
// at the next processing turn, and an empty line is a turn.
namespace canengineinput {

enum Operation : uint8_t {
    CanDiscovery = 0,
    CanConfiguration = 1, // the commit of the device tables
    CanSpeedChange = 2,
    SplitterConfiguration = 3,
    ScibDiscovery = 4,
    OperationCount = 5,
};

// Switches of byte 1.
constexpr uint8_t kSortingAccepted = 0x01; // the user answers the sorting questions with yes
constexpr uint8_t kExtendedIds = 0x02;     // the configuration assigns extended identifiers
inline uint8_t speedCode(uint8_t switches)
{
    return (switches >> 2) & 0x07;
}

// The devices the configuration commits: the device tables as the page hands them over.
struct Device
{
    uint16_t type;
    uint32_t serial;
};
constexpr Device kConfiguredDevices[] = {{1, 0x11}, {9, 0x22}, {2, 0x33}, {10, 0x44}};
constexpr Device kConfigurationEntries[] = {{1, 0x0E}};
constexpr uint16_t kBaseIdentifier = 0x100;
constexpr uint16_t kExtendedBase = 0x12;
// The splitter's parameters as the master/slave tab hands them over.
constexpr uint16_t kSplitterParameters[] = {0x1C05, 0x1C06, 0x1C07};

// The user's answers to the sorting questions: with kSortingAccepted yes to the first and to
// one retry after a failed sorting, then no (the page asks again after every failure, and a
// user who always says yes keeps the sorting going for as long as they like).
class SortingUser
{
public:
    explicit SortingUser(uint8_t switches) : m_accept(switches & kSortingAccepted) {}
    bool answer(uint8_t request)
    {
        if (!m_accept)
            return false;
        return request == 0 || m_retries++ < 1;
    }

private:
    bool m_accept;
    int m_retries = 0;
};

inline QByteArray header(Operation operation, uint8_t switches)
{
    QByteArray bytes;
    bytes.append(char(operation));
    bytes.append(char(switches));
    return bytes;
}

} // namespace canengineinput
