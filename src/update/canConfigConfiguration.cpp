// Device configuration: every configuration entry, then every configured device, is brought
// into its bootloader and given its identifier, second identifier and bit rate; cell group
// modules then have their cells counted (after the gen2 enumeration) and the count stored;
// at the end gen2 modules are offered cell sorting.
#include "update/canConfig.h"

#include "update/CanDeviceTypes.h"
#include "update/CanTransport.h"

#include <cstdio>

namespace {
// States of the configuration beyond the numbered steps.
constexpr uint8_t kReleaseState = 100; // finish once to a device that failed select-and-verify
constexpr uint8_t kLastStep = 11;

QByteArray bytes(std::initializer_list<uint8_t> list)
{
    QByteArray data;
    for (uint8_t b : list)
        data.append(char(b));
    return data;
}
} // namespace

// Identifiers from the base b: a current sensor gets b + 1 and b, the k-th cell group module
// b + 8 + 4k and the common b + 7, configuration entry i (after D configured devices)
// b + 8 + 4(D + i) and b + 6. Extended identifiers carry b in their upper 16 bits.
void canConfig::assignIdentifiers(uint16_t deviceType, int moduleNumber, int entryNumber)
{
    const uint32_t b = m_base;
    const uint32_t high = b << 16;
    if (entryNumber >= 0) {
        const uint32_t slot = 4u * uint32_t(m_configDevices.size() + entryNumber);
        m_firstId = m_extended ? (high | 8) + slot : (b + 8 + slot) & 0x7FF;
        m_secondId = m_extended ? high | 6 : (b + 6) & 0x7FF;
    } else if (deviceType == CanDeviceTypes::CurrentSensor) {
        m_firstId = m_extended ? high + 1 : (b + 1) & 0x7FF;
        m_secondId = m_extended ? high : b & 0x7FF;
    } else {
        m_firstId =
            m_extended ? (high | 8) + 4u * uint32_t(moduleNumber) : (b + 8 + 4u * uint32_t(moduleNumber)) & 0x7FF;
        m_secondId = m_extended ? high | 7 : (b + 7) & 0x7FF;
    }
}

// Records a failed step of the current configured device (entries have no status). An
// identifier or bit rate that was not taken (2-4) is what the page must see; a failure of a
// later step of the same device does not overwrite it.
void canConfig::setDeviceFailure(uint8_t status)
{
    if (!m_deviceFlag || m_currentDevice < 0 || m_currentDevice >= m_configDevices.size())
        return;
    ConfigDevice& d = m_configDevices[m_currentDevice];
    d.cellCount = 0;
    if (status >= 2 && status <= 4) {
        if (m_stepFailure == 0)
            m_stepFailure = status;
        d.status = m_stepFailure;
    } else if (m_stepFailure == 0) {
        d.status = status;
    }
}

void canConfig::stepConfiguration()
{
    switch (m_configState) {
    case 0:
        m_configLeft = m_configDevices.size();
        m_entriesLeft = m_configEntries.size();
        m_configIndex = m_entryIndex = m_moduleNumber = m_retries = 0;
        m_gen2Ordinal = 0;
        m_configSequence = 4;
        m_deviceFlag = m_moduleFlag = false;
        m_gen2Count = 0;
        for (const ConfigDevice& d : qAsConst(m_configDevices))
            m_gen2Count += d.deviceType == CanDeviceTypes::GroupModuleGen2 ? 1 : 0;
        m_gen2Modules.clear();
        m_sortState = 0;
        m_sortListening = false;
        resetDeviceExchanges();
        m_requestA = m_requestB = false;
        m_configState = 1;
        break;
    case 1:
        m_retries = 0;
        m_deviceFlag = m_moduleFlag = false;
        m_stepFailure = 0;
        m_currentDevice = -1;
        if (m_entriesLeft > 0) {
            const DeviceKey& e = m_configEntries.at(m_entryIndex);
            m_currentType = e.deviceType;
            m_currentSerial = e.serial;
            assignIdentifiers(e.deviceType, -1, m_entryIndex);
            --m_entriesLeft;
            ++m_entryIndex;
            resetDeviceExchanges();
            m_configState = 2;
        } else if (m_configLeft > 0) {
            m_deviceFlag = true;
            --m_configLeft;
            m_currentDevice = m_configIndex++;
            const ConfigDevice& d = m_configDevices.at(m_currentDevice);
            m_currentType = d.deviceType;
            m_currentSerial = d.serial;
            resetDeviceExchanges();
            if (d.deviceType == CanDeviceTypes::CurrentSensor) {
                assignIdentifiers(d.deviceType, -1, -1);
                m_configState = 2;
            } else if (CanDeviceTypes::isCellGroupModule(d.deviceType)) {
                assignIdentifiers(d.deviceType, m_moduleNumber++, -1);
                m_moduleFlag = true;
                m_configState = 2;
            }
            // Any other type is skipped and keeps status 6; the next turn takes the next device.
        } else {
            m_configState = 11;
        }
        break;
    case 2: {
        const int r = selectAndVerify(m_currentType, m_currentSerial);
        if (r == 2) {
            m_configState = 3;
        } else if (r == 3) {
            if (m_deviceFlag) {
                m_configDevices[m_currentDevice].status = 1;
                m_configDevices[m_currentDevice].cellCount = 0;
            }
            // A device that answered a select may sit in its bootloader: finish releases it.
            m_finishEx.state = 0;
            m_configState = m_selectAnswered ? kReleaseState : 1;
        }
        break;
    }
    case 3:
    case 4: {
        const bool second = m_configState == 4;
        const int r =
            second ? setDeviceSecondIdentifier(m_secondId, m_extended) : setDeviceIdentifier(m_firstId, m_extended);
        if (r == 2) {
            m_retries = 0;
            m_configState = second ? 5 : 4;
        } else if (r == 3 && ++m_retries >= 2) {
            m_retries = 0;
            setDeviceFailure(second ? 3 : 2);
            m_configState = 6;
        }
        break;
    }
    case 5: {
        const int r = setDeviceBitRate(m_speedCode);
        if (r == 2) {
            m_retries = 0;
            m_configState = 6;
        } else if ((r == 3 || r == 4) && ++m_retries >= 2) {
            m_retries = 0;
            setDeviceFailure(4);
            m_configState = 6;
        }
        break;
    }
    case 6: {
        const int r = finishDevice(m_currentType, m_currentSerial);
        if (r == 3) {
            setDeviceFailure(5);
            m_configState = 1;
        } else if (r == 4 && ++m_retries >= 2) {
            setDeviceFailure(6);
            m_configState = 1;
        } else if (r == 2) {
            m_retries = 0;
            if (m_deviceFlag && m_stepFailure == 0)
                m_configDevices[m_currentDevice].status = 0;
            if (!m_moduleFlag) {
                m_configState = 1;
            } else if (m_currentType == CanDeviceTypes::GroupModuleGen2) {
                m_gen2Modules.append(m_firstId);
                m_gen2Extended = m_extended;
                ++m_gen2Ordinal;
                m_configState = 7;
                emit sigCGMGen2StatusUpdate(0, 0, m_gen2Ordinal, m_gen2Count);
            } else {
                m_configState = 8;
            }
        }
        break;
    }
    case 7: {
        const int r = enumerateModule(m_firstId, m_configSequence, m_extended);
        if (r == 2 || r == 3) {
            std::printf(r == 2 ? "cgm2 enum finished %04X;\n" : "cgm2 enum timeout %04X;\n", unsigned(m_firstId));
            std::fflush(stdout);
            ++m_configSequence;
            m_configState = 8;
            emit sigCGMGen2StatusUpdate(0, r == 2 ? 1 : 2, m_gen2Ordinal, m_gen2Count);
        }
        break;
    }
    case 8: {
        const int r = readModuleCellCount(m_firstId, m_configSequence, m_extended);
        if (r == 2) {
            m_retries = 0;
            m_cellCount = m_cellCountAnswer;
            if (m_deviceFlag)
                m_configDevices[m_currentDevice].cellCount = m_cellCount;
            ++m_configSequence;
            m_configState = 9;
        } else if (r == 3) {
            ++m_configSequence;
            if (++m_retries >= 2) {
                m_retries = 0;
                m_cellCount = 0;
                setDeviceFailure(6);
                m_configState = 1;
            }
        }
        break;
    }
    case 9:
        sendModuleRequest(m_firstId, m_extended, bytes({m_configSequence, 0x0A, m_cellCount}));
        ++m_configSequence;
        m_configState = 10;
        break;
    case 10:
        sendModuleRequest(m_firstId, m_extended, bytes({m_configSequence, 0x0B, 0x00}));
        ++m_configSequence;
        m_configState = 1;
        break;
    case kLastStep: {
        const int r = sortModuleCells();
        if (r == 4 || r == 5)
            m_configState = 12;
        break;
    }
    case kReleaseState:
        if (finishDevice(m_currentType, m_currentSerial) >= 2)
            m_configState = 1;
        break;
    default:
        m_configurationRunning = false;
        m_moduleFlag = false;
        m_configState = 0;
        switchConfigMode(false);
        emit sigCanDeviceOperationStatus(Finished, Configuration);
        break;
    }
}
