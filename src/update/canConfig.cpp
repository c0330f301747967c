// The CAN engine's object, its lists and the starts of its operations. The steps of each
// operation live in canConfigDiscovery.cpp, canConfigConfiguration.cpp and
// canConfigSpeedSplitter.cpp; frames, reception and exchanges in canConfigFrames.cpp,
// canConfigExchanges.cpp and canConfigModules.cpp.
#include "update/canConfig.h"

#include "update/CanTransport.h"
#include "update/ToshibaSCiBModuleConfig.h"

#include <algorithm>
#include <map>

canConfig* gCanConfig = nullptr;

canConfig::canConfig()
{
    gCanConfig = this;
}

canConfig::~canConfig()
{
    if (gCanConfig == this)
        gCanConfig = nullptr;
}

canConfig* canConfig::instance()
{
    return gCanConfig;
}

void canConfig::setTransport(CanTransport* transport)
{
    m_transport = transport;
}

CanTransport* canConfig::transport() const
{
    return m_transport ? m_transport : CanTransport::defaultTransport();
}

bool canConfig::isBusy() const
{
    return m_configurationRunning || m_discoveryRunning || m_speedChangeRunning || m_splitterRunning ||
           m_listenerOpen || m_switchingMode;
}

// Operations share the turn counter and the reply mailbox, and the first to end would leave
// configuration mode under another; a firmware transfer reads the link's sentences itself.
bool canConfig::mayStart() const
{
    if (isBusy())
        return false;
    if (gToshibaSCiBModuleConfig && gToshibaSCiBModuleConfig->isBusy())
        return false;
    return !transport()->transferActive();
}

// Entering and leaving configuration mode wait for the unit's answer while events are
// processed; no operation may start meanwhile.
bool canConfig::switchConfigMode(bool on)
{
    m_switchingMode = true;
    const bool done = on ? transport()->enterConfigMode() : transport()->leaveConfigMode();
    m_switchingMode = false;
    return done;
}

void canConfig::slotCanProcess()
{
    if (m_configurationRunning)
        stepConfiguration();
    if (m_discoveryRunning)
        stepDiscovery();
    if (m_speedChangeRunning)
        stepSpeedChange();
    if (m_splitterRunning)
        stepSplitterConfiguration();
}

// --- discovery -----------------------------------------------------------------------------

bool canConfig::startDiscovery()
{
    if (!mayStart() || !switchConfigMode(true))
        return false;
    m_devices.clear();
    m_discoveryState = 0;
    m_discoveryRunning = true;
    emit sigCanDeviceOperationStatus(Started, Discovery);
    return true;
}

int canConfig::deviceCount() const
{
    return m_devices.size();
}

bool canConfig::getDevice(uint16_t& deviceType, uint32_t& serial, uint32_t& version, uint32_t& identifier,
                          uint8_t& cellCount, uint8_t index) const
{
    if (index >= m_devices.size())
        return false;
    const Device& d = m_devices.at(index);
    deviceType = d.deviceType;
    serial = d.serial;
    version = d.version;
    identifier = d.identifier;
    cellCount = d.cellCount;
    return true;
}

bool canConfig::deviceExtended(uint8_t index) const
{
    return index < m_devices.size() && m_devices.at(index).extended;
}

// The running discovery, speed change and splitter configuration read the records by index;
// they keep them until they end.
void canConfig::clearDiscoveredDevices()
{
    if (m_discoveryRunning || m_speedChangeRunning || m_splitterRunning)
        return;
    m_devices.clear();
}

void canConfig::answerSortingRequest(uint8_t request, bool answer)
{
    if (request <= 1) {
        m_sortAnswerArrived[request] = true;
        m_sortAnswer[request] = answer;
        return;
    }
    for (int i = 0; i < 2; ++i) {
        m_sortAnswerArrived[i] = true;
        m_sortAnswer[i] = false;
    }
}

// Flags A and B are kept for the page's progress reports; no step reads them.
void canConfig::setCgmGen2Request(int kind)
{
    if (kind != 1)
        m_requestA = true;
    if (kind != 0)
        m_requestB = true;
}

// --- configuration ---------------------------------------------------------------------------

bool canConfig::startConfiguration(uint16_t baseIdentifier, bool extended, uint8_t speedCode)
{
    if (!mayStart() || !switchConfigMode(true))
        return false;
    m_base = baseIdentifier;
    m_extended = extended;
    m_speedCode = speedCode;
    m_configState = 0;
    m_configurationRunning = true;
    emit sigCanDeviceOperationStatus(Started, Configuration);
    return true;
}

void canConfig::clearConfiguration()
{
    m_configDevices.clear();
    m_configEntries.clear();
}

void canConfig::addConfiguredDevice(uint16_t deviceType, uint32_t serial)
{
    ConfigDevice d;
    d.deviceType = deviceType;
    d.serial = serial;
    m_configDevices.append(d);
}

void canConfig::addConfigurationEntry(uint16_t deviceType, uint32_t serial)
{
    m_configEntries.append({deviceType, serial});
}

int canConfig::configEntryCount() const
{
    return m_configEntries.size();
}

int canConfig::configDeviceCount() const
{
    return m_configDevices.size();
}

bool canConfig::getConfigDevice(uint8_t index, uint8_t& status, uint32_t& serial, uint16_t& deviceType,
                                uint8_t& cellCount) const
{
    if (index >= m_configDevices.size())
        return false;
    const ConfigDevice& d = m_configDevices.at(index);
    status = d.status;
    serial = d.serial;
    deviceType = d.deviceType;
    cellCount = d.cellCount;
    return true;
}

// --- speed change and splitter -----------------------------------------------------------------

bool canConfig::startCanSpeedChange(uint8_t speedCode)
{
    if (!mayStart() || !switchConfigMode(true))
        return false;
    m_speedCode = speedCode;
    m_speedState = 0;
    m_speedChangeRunning = true;
    m_devices.clear();
    m_speedFailures.clear();
    emit sigCanDeviceOperationStatus(Started, SpeedChange);
    return true;
}

void canConfig::clearSplitterConfiguration()
{
    m_splitterEntries.clear();
}

void canConfig::addSplitterEntry(uint16_t parameter, uint32_t value)
{
    m_splitterEntries.append({parameter, value});
}

bool canConfig::startSplitterConfiguration()
{
    if (!mayStart())
        return false;
    // One entry per parameter, the value added last, in ascending parameter order: the same
    // parameter written twice with different values would leave the splitter's state to
    // the order of the writes.
    std::map<uint16_t, uint32_t> distinct;
    for (const SplitterEntry& e : qAsConst(m_splitterEntries))
        distinct[e.parameter] = e.value;
    m_splitterEntries.clear();
    for (const auto& e : distinct)
        m_splitterEntries.append({e.first, e.second});
    if (!switchConfigMode(true))
        return false;
    m_splitterState = 0;
    m_splitterRunning = true;
    return true;
}
