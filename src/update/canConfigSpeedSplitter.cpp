// CAN speed change (rediscover the bus, move every device to the new bit rate) and CAN
// splitter configuration (rediscover, select the first splitter, write its parameters).
#include "update/canConfig.h"

#include "link/CanFrameCodec.h"
#include "link/WriteLog.h"
#include "update/CanDeviceTypes.h"
#include "update/CanTransport.h"

using namespace CanFrameCodec;

namespace {
const QByteArray kBroadcast = QByteArray::fromHex("00FF00FF00FF");
constexpr uint8_t kReleaseState = 100; // finish once to a device that failed select-and-verify
constexpr int kEntryTimeouts = 9;      // time-outs of one splitter entry before it gives up
constexpr int kLogLevel = 1;
} // namespace

// The page restarts the unit after a speed change whatever happened, so the devices left on
// the old bit rate are at least recorded and logged.
void canConfig::logSpeedChangeFailure(const char* what)
{
    // The failure list keeps one entry per type and serial, while the log gets a line for each
    // failed step: a device that refuses the bit rate and then the finish is listed once and
    // logged twice.
    const DeviceKey key{m_currentType, m_currentSerial};
    if (!m_speedFailures.contains(key))
        m_speedFailures.append(key);
    writeLog(QStringLiteral("CAN speed change: device type %1 serial %2 not moved (%3)")
                 .arg(m_currentType)
                 .arg(m_currentSerial, 8, 16, QLatin1Char('0'))
                 .arg(QLatin1String(what)),
             kLogLevel);
}

// One call does at most one step, so it has to be called again until m_speedChangeRunning is
// false. The device exchanges are polled the same way: 2 means done, 3 is treated as a refusal and
// 4 as a missing answer, while lower values keep the state for the next call.
void canConfig::stepSpeedChange()
{
    switch (m_speedState) {
    case 0:
        m_devices.clear();
        m_announced = false;
        m_speedState = 1;
        break;
    case 1:
    case 3:
    case 5:
        sendCommand(Announce, kBroadcast);
        ++m_speedState;
        break;
    case 2:
    case 4:
    case 6:
        // A turn that finds m_announced set clears it instead of counting, so the wait stretches
        // for as long as the flag keeps being set.
        if (m_announced)
            m_announced = false;
        else if (++m_turns > kBroadcastWait)
            ++m_speedState;
        break;
    case 7:
        // The duplicates have to go before the count is taken, because m_devicesLeft serves as an
        // index into this list.
        dedupeDevices();
        m_devicesLeft = m_devices.size();
        m_speedState = 8;
        break;
    case 8:
        m_retries = 0;
        // The list is walked from the back: with three devices m_devicesLeft goes 3, 2, 1, 0 and
        // the indexes used are 2, 1, 0. An empty list ends here at once, and a count beyond the
        // list's size ends the run before at() could go out of range.
        if (m_devicesLeft <= 0 || m_devicesLeft > m_devices.size()) {
            m_speedState = 12;
            break;
        }
        --m_devicesLeft;
        m_currentType = m_devices.at(m_devicesLeft).deviceType;
        m_currentSerial = m_devices.at(m_devicesLeft).serial;
        // Each device starts its exchanges from state 0; a state left by the previous device would
        // otherwise carry over.
        m_bitRateEx.state = 0;
        m_selectState = 0;
        m_finishEx.state = 0;
        m_speedState = 9;
        break;
    case 9: {
        const int r = selectAndVerify(m_currentType, m_currentSerial);
        if (r == 2) {
            m_speedState = 10;
        } else if (r == 3) {
            logSpeedChangeFailure("no bootloader");
            m_retries = 0;
            m_finishEx.state = 0;
            // Only a device that answered the selection is sent a finish; for a silent one the run
            // goes straight to the next device.
            m_speedState = m_selectAnswered ? kReleaseState : 8;
        }
        break;
    }
    case 10: {
        const int r = setDeviceBitRate(m_speedCode);
        if (r == 2) {
            m_retries = 0;
            m_speedState = 11;
        } else if ((r == 3 || r == 4) && ++m_retries >= 2) {
            logSpeedChangeFailure(r == 3 ? "bit rate refused" : "no answer to the bit rate");
            m_retries = 0;
            m_speedState = 11;
        }
        break;
    }
    case 11: {
        const int r = finishDevice(m_currentType, m_currentSerial);
        if (r == 2) {
            m_speedState = 8;
        } else if ((r == 3 || r == 4) && ++m_retries >= 2) {
            logSpeedChangeFailure(r == 3 ? "finish refused" : "no answer to finish");
            m_speedState = 8;
        }
        break;
    }
    case kReleaseState:
        // Success, refusal and time-out all end this step without a retry, since the failure was
        // already logged in state 9.
        if (finishDevice(m_currentType, m_currentSerial) >= 2)
            m_speedState = 8;
        break;
    default:
        m_speedChangeRunning = false;
        m_speedState = 0;
        // The page restarts the unit on this report; no operation may start before the
        // unit has left configuration mode below.
        m_switchingMode = true;
        emit sigCanDeviceOperationStatus(Finished, SpeedChange);
        transport()->leaveConfigMode();
        m_switchingMode = false;
        break;
    }
}

// Works in single steps like the speed change, but with two announcement rounds instead of three.
// m_splitterResult holds one code, the last one set: 0 success, 1 no splitter found, 2 selection
// failed, 3 a parameter timed out, 4 a parameter was refused, 5 finish refused, 6 finish
// unanswered.
void canConfig::stepSplitterConfiguration()
{
    switch (m_splitterState) {
    case 0:
        m_splitterType = 0;
        m_splitterSerial = 0;
        m_devices.clear();
        m_announced = false;
        m_splitterResult = 0;
        m_splitterState = 1;
        break;
    case 1:
    case 3:
        sendCommand(Announce, kBroadcast);
        ++m_splitterState;
        break;
    case 2:
    case 4:
        if (m_announced)
            m_announced = false;
        else if (++m_turns > kBroadcastWait)
            ++m_splitterState;
        break;
    case 5: {
        dedupeDevices();
        // "Not found" is set up first and the loop overrides it at the first match. Without a
        // match the run skips the finish, as no device was selected.
        m_splitterState = 10;
        m_splitterResult = 1;
        for (const Device& d : qAsConst(m_devices)) {
            if (d.deviceType == CanDeviceTypes::SplitterGen2 || d.deviceType == CanDeviceTypes::Splitter) {
                m_splitterType = d.deviceType;
                m_splitterSerial = d.serial;
                m_splitterResult = 0;
                m_selectState = 0;
                m_splitterState = 6;
                break;
            }
        }
        break;
    }
    case 6: {
        const int r = selectAndVerify(m_splitterType, m_splitterSerial);
        if (r == 2) {
            m_splitterIndex = 0;
            m_splitterState = 7;
        } else if (r == 3) {
            m_splitterResult = 2;
            m_finishEx.state = 0;
            m_splitterState = 9;
        }
        break;
    }
    case 7:
        // With no entries at all the run goes straight to the finish.
        if (m_splitterIndex < m_splitterEntries.size()) {
            m_writeEx.state = 0;
            m_entryTimeouts = 0;
            m_splitterState = 8;
        } else {
            m_finishEx.state = 0;
            m_splitterState = 9;
        }
        break;
    case 8: {
        const SplitterEntry& e = m_splitterEntries.at(m_splitterIndex);
        const int r = writeDeviceParameter(e.parameter, e.value);
        if (r == 2 || r == 3) {
            // A refused parameter does not stop the others, but the result must not read
            // as success.
            if (r == 3)
                m_splitterResult = 4;
            ++m_splitterIndex;
            m_splitterState = 7;
        } else if (r == 4) {
            // Time-outs 1 to 9 restart the write of the same entry; the tenth gives up and drops
            // the remaining entries too, unlike a refusal.
            if (++m_entryTimeouts > kEntryTimeouts) {
                m_splitterResult = 3;
                m_finishEx.state = 0;
                m_splitterState = 9;
            } else {
                m_writeEx.state = 0;
            }
        }
        break;
    }
    case 9: {
        const int r = finishDevice(m_splitterType, m_splitterSerial);
        if (r == 2) {
            m_splitterState = 10;
        } else if (r == 3) {
            m_splitterResult = 5;
            m_splitterState = 10;
        } else if (r == 4) {
            m_splitterResult = 6;
            m_splitterState = 10;
        }
        break;
    }
    default: {
        m_splitterRunning = false;
        m_splitterState = 0;
        // The result is copied and the run marked idle before the mode switch and the signal, so a
        // directly connected slot already finds state 0.
        const int result = m_splitterResult;
        switchConfigMode(false);
        emit sigCanSplitterConfigFinish(result);
        break;
    }
    }
}
