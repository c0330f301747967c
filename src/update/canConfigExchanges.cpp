// Command-channel exchanges: one request frame, then a bounded wait for its reply, one call
// per turn. Results: 0 waiting (or reset after an unexpected state), 1 request sent,
// 2 success, 3 and 4 failures (see each exchange).
#include "update/canConfig.h"

#include "link/CanFrameCodec.h"

using namespace CanFrameCodec;

int canConfig::exchange(Exchange& ex, uint8_t code, const QByteArray& payload, uint32_t limit, ResultKind kind,
                        bool stayWaiting)
{
    switch (ex.state) {
    case 0:
        m_arrived[code] = false;
        sendCommand(code, payload);
        ex.state = 1;
        return 1;
    case 1:
        if (m_arrived[code]) {
            m_arrived[code] = false;
            if (!stayWaiting)
                ex.state = 0;
            if (kind == ResultKind::Arrival)
                return 2;
            return m_resultByte[code] == 0 ? 2 : 3;
        }
        if (++m_turns > limit) {
            ex.state = 0;
            return kind == ResultKind::Arrival ? 3 : 4;
        }
        return 0;
    default:
        ex.state = 0;
        return 0;
    }
}

namespace {
QByteArray addressed(uint16_t deviceType, uint32_t serial)
{
    QByteArray body;
    appendWord16(body, deviceType);
    appendWord32(body, serial);
    return body;
}

// Bit 31 marks an extended identifier; bits above the 29 an extended identifier has would
// collide with it, so the identifier is masked first.
QByteArray identifierPayload(uint32_t identifier, bool extended)
{
    QByteArray body;
    appendWord32(body, extended ? (identifier & kExtendedMask) | 0x80000000u : identifier & kStandardMask);
    return body;
}
} // namespace

// 2 success, 3 device error (result byte not 0), 4 time-out.
int canConfig::finishDevice(uint16_t deviceType, uint32_t serial)
{
    return exchange(m_finishEx, Finish, addressed(deviceType, serial), kFinishWait, ResultKind::ResultByte);
}

// 2 success (m_identifierAnswer), 3 time-out.
int canConfig::readDeviceIdentifier(uint16_t deviceType, uint32_t serial)
{
    return exchange(m_readIdEx, ReadIdentifier, addressed(deviceType, serial), kShortWait, ResultKind::Arrival);
}

int canConfig::setDeviceIdentifier(uint32_t identifier, bool extended)
{
    return exchange(m_setIdEx, SetIdentifier, identifierPayload(identifier, extended), kShortWait, ResultKind::Arrival);
}

int canConfig::setDeviceSecondIdentifier(uint32_t identifier, bool extended)
{
    return exchange(m_setSecondIdEx, SetSecondIdentifier, identifierPayload(identifier, extended), kShortWait,
                    ResultKind::Arrival);
}

// 2 success, 3 device error, 4 time-out.
int canConfig::setDeviceBitRate(uint8_t speedCode)
{
    return exchange(m_bitRateEx, SetBitRate, QByteArray(1, char(speedCode)), kShortWait, ResultKind::ResultByte);
}

// 2 success (m_versionAnswer), 3 time-out.
int canConfig::readDeviceVersion(uint16_t deviceType, uint32_t serial)
{
    return exchange(m_versionEx, ReadVersion, addressed(deviceType, serial), kShortWait, ResultKind::Arrival);
}

// 2 success, 3 device error, 4 time-out. After a reply the exchange stays waiting: the
// caller resets it before the next request.
int canConfig::writeDeviceParameter(uint16_t parameter, uint32_t value)
{
    QByteArray body;
    appendWord16(body, parameter);
    appendWord32(body, value);
    return exchange(m_writeEx, WriteParameter, body, kParameterWait, ResultKind::ResultByte, true);
}

// Brings one device into its bootloader and checks that it is there: up to 20 attempts of
// two selects and a version read that must answer the bootloader's version. 2 success,
// 3 failure, 0 or 1 while it runs. m_selectAnswered tells afterwards whether the device
// answered any select, i.e. whether it may be sitting in its bootloader.
int canConfig::selectAndVerify(uint16_t deviceType, uint32_t serial)
{
    auto retry = [this]() {
        if (++m_selectRetries < kSelectAttempts) {
            m_selectState = 2;
            return 0;
        }
        m_selectRetries = 0;
        m_selectState = 0;
        return 3;
    };
    switch (m_selectState) {
    case 0:
        m_selectRetries = 0;
        m_selectAnswered = false;
        m_selectState = 2;
        return 0;
    case 2:
    case 4:
        m_arrived[Select] = false;
        sendAddressed(Select, deviceType, serial);
        ++m_selectState;
        return 1;
    case 3:
    case 5:
        if (m_arrived[Select]) {
            m_arrived[Select] = false;
            m_selectAnswered = true;
            m_versionEx.state = 0;
            m_selectState = m_selectState == 3 ? 4 : 6;
            return 0;
        }
        if (++m_turns > kShortWait)
            return retry();
        return 0;
    case 6: {
        const int r = readDeviceVersion(deviceType, serial);
        if (r == 2) {
            if (m_versionAnswer == kBootloaderVersion) {
                m_selectState = 0;
                return 2;
            }
            return retry();
        }
        if (r == 3)
            return retry();
        return r;
    }
    default:
        m_selectState = 0;
        return 0;
    }
}

void canConfig::resetDeviceExchanges()
{
    m_finishEx.state = 0;
    m_readIdEx.state = 0;
    m_setIdEx.state = 0;
    m_setSecondIdEx.state = 0;
    m_bitRateEx.state = 0;
    m_versionEx.state = 0;
    m_writeEx.state = 0;
    m_selectState = 0;
    m_cellCountState = 0;
    if (m_enumStage != 0 || m_listenerOpen)
        closeListener();
    m_enumStage = 0;
}
