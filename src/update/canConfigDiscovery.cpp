// Discovery: three broadcasts collect the announcements, then each device is read (its
// identifier, the gen2 enumeration, the cell count of cell group modules, its version),
// gen2 modules are offered cell sorting, and the records come out sorted by identifier.
#include "update/canConfig.h"

#include "link/CanFrameCodec.h"
#include "update/CanDeviceTypes.h"
#include "update/CanTransport.h"

#include <algorithm>

using namespace CanFrameCodec;

namespace {
// Fills the six bytes where sendAddressed would put a device type and serial.
const QByteArray kBroadcast = QByteArray::fromHex("00FF00FF00FF");
} // namespace

// Advances the discovery by at most one state per call, so the caller must keep calling it. States
// 9 to 12 and 14 stay put while their exchange returns 0 or 1. States 8 to 13 loop once per
// device, and state 15 has no case of its own: it reaches the default branch, which ends the run.
void canConfig::stepDiscovery()
{
    switch (m_discoveryState) {
    case 0:
        m_deviceIndex = 0;
        m_sequence = 10;
        m_currentExtended = true;
        m_retries = 0;
        m_devices.clear();
        // The configuration fills this list too; modules left from an earlier run would otherwise
        // be offered for sorting in state 14.
        m_gen2Modules.clear();
        m_sortState = 0;
        m_sortListening = false;
        m_announced = false;
        m_discoveryState = 1;
        break;
    case 1:
    case 3:
    case 5:
        sendCommand(Announce, kBroadcast);
        ++m_discoveryState;
        break;
    // sendCommand has just zeroed m_turns. A turn that finds an announcement is not counted, which
    // lengthens the wait by that turn without restarting it.
    case 2:
    case 4:
    case 6:
        if (m_announced) {
            m_announced = false;
        } else if (++m_turns > kBroadcastWait) {
            ++m_discoveryState;
        }
        break;
    case 7:
        // A device may answer all three broadcasts, so duplicates go before the count is fixed.
        // endDiscovery compares m_devicesRead with the final list size.
        dedupeDevices();
        m_devicesLeft = m_devices.size();
        m_devicesRead = m_devices.size();
        m_deviceIndex = 0;
        m_discoveryState = 8;
        break;
    case 8:
        if (m_devicesLeft <= 0 || m_deviceIndex >= m_devices.size()) {
            // An empty list comes straight here, finds nothing to sort and ends as a success.
            m_discoveryState = 14;
            break;
        }
        m_currentType = m_devices.at(m_deviceIndex).deviceType;
        m_currentSerial = m_devices.at(m_deviceIndex).serial;
        resetDeviceExchanges();
        m_retries = 0;
        m_discoveryState = 9;
        break;
    case 9: {
        const int r = readDeviceIdentifier(m_currentType, m_currentSerial);
        Device& d = m_devices[m_deviceIndex];
        if (r == 2) {
            m_retries = 0;
            // Bit 31 of the answer marks an extended identifier: 0x80120008 is stored as 0x120008
            // with extended set to 1.
            m_currentExtended = (m_identifierAnswer & 0x80000000u) != 0;
            m_currentIdentifier = maskIdentifier(m_identifierAnswer, m_currentExtended);
            d.identifier = m_currentIdentifier;
            d.extended = m_currentExtended ? 1 : 0;
            if (d.deviceType == CanDeviceTypes::GroupModuleGen1 || d.deviceType == CanDeviceTypes::GroupModuleLedGen1) {
                m_discoveryState = 11;
            } else if (d.deviceType == CanDeviceTypes::GroupModuleGen2) {
                m_gen2Modules.append(m_currentIdentifier);
                m_gen2Extended = m_currentExtended;
                m_discoveryState = 10;
            } else {
                d.cellCount = 0;
                m_discoveryState = 12;
            }
        } else if (r == 3 && ++m_retries >= 2) {
            m_retries = 0;
            // After two time-outs the module steps are skipped, since they need the identifier.
            // The version is still read, because that request is addressed by type and serial.
            d.identifier = kUnreadIdentifier;
            d.extended = 1;
            d.cellCount = 0;
            m_discoveryState = 12;
        }
        break;
    }
    case 10: {
        const int r = enumerateModule(m_currentIdentifier, m_sequence, m_currentExtended);
        if (r == 2 || r == 3) {
            // A time-out is not retried and does not stop the cell count. The new sequence byte
            // keeps a late enumeration answer from being taken for the count.
            ++m_sequence;
            m_discoveryState = 11;
        }
        break;
    }
    case 11: {
        const int r = readModuleCellCount(m_currentIdentifier, m_sequence, m_currentExtended);
        if (r == 2) {
            m_devices[m_deviceIndex].cellCount = m_cellCountAnswer;
            ++m_sequence;
            m_retries = 0;
            m_discoveryState = 12;
        } else if (r == 3) {
            ++m_sequence;
            if (++m_retries >= 2) {
                m_retries = 0;
                m_devices[m_deviceIndex].cellCount = 0;
                m_discoveryState = 12;
            }
        }
        break;
    }
    case 12: {
        const int r = readDeviceVersion(m_currentType, m_currentSerial);
        if (r == 2) {
            m_retries = 0;
            m_devices[m_deviceIndex].version = m_versionAnswer;
            m_discoveryState = 13;
        } else if (r == 3 && ++m_retries >= 2) {
            m_retries = 0;
            m_devices[m_deviceIndex].version = 0;
            m_discoveryState = 13;
        }
        break;
    }
    case 13:
        ++m_deviceIndex;
        --m_devicesLeft;
        m_discoveryState = 8;
        break;
    case 14: {
        const int r = sortModuleCells();
        // Result 6 means the retry question was asked, so the state holds until sorting finishes
        // or is declined.
        if (r == 4 || r == 5)
            m_discoveryState = 15;
        break;
    }
    default:
        endDiscovery();
        break;
    }
}

// A record added after the devices were counted (a late announcement) was never read: the
// list is not consistent, and the discovery reports failure.
void canConfig::endDiscovery()
{
    // With 5 devices counted and a sixth announced later, 6 differs from 5 and the run fails.
    const bool failed = m_discoveryState != 15 || (!m_devices.isEmpty() && m_devices.size() != m_devicesRead);
    m_discoveryRunning = false;
    m_discoveryState = 0;
    if (!failed) {
        // Devices sharing an identifier keep the order in which they were first seen.
        std::stable_sort(m_devices.begin(), m_devices.end(),
                         [](const Device& a, const Device& b) { return a.identifier < b.identifier; });
    }
    switchConfigMode(false);
    emit sigCanDeviceOperationStatus(failed ? Failed : Finished, Discovery);
}
