// Frames the CAN engine sends and the replies it takes from the sentences the main dialog
// hands over.
#include "update/canConfig.h"

#include "link/CanFrameCodec.h"
#include "update/CanTransport.h"

#include <QSet>

namespace {
constexpr int kSendPauseMs = 20;
// More records than any bus carries: a device that keeps announcing cannot grow the list
// without bound.
constexpr int kMaxRecords = 512;
constexpr int kMaxQueuedSortAnswers = 256;
} // namespace

using namespace CanFrameCodec;

// Sent only while the link is up and no control-unit firmware transfer owns it; dropped
// silently otherwise (the waiting exchange then runs into its time-out). Either way the
// turn counter starts again.
void canConfig::sendFrame(uint32_t identifier, bool extended, const QByteArray& data)
{
    CanTransport* t = transport();
    if (t->isConnected() && !t->controlUnitUpdateRunning())
        t->sendSentence(QStringLiteral("CN1,"), payload(identifier, extended, data), kSendPauseMs);
    m_turns = 0;
}

void canConfig::sendCommand(uint8_t code, const QByteArray& body)
{
    QByteArray data;
    data.append(char(code));
    data.append(char(0xFF - code));
    data.append(body);
    sendFrame(kCommandId, true, data);
}

void canConfig::sendAddressed(uint8_t code, uint16_t deviceType, uint32_t serial)
{
    QByteArray body;
    appendWord16(body, deviceType);
    appendWord32(body, serial);
    sendCommand(code, body);
}

void canConfig::processSentence(QString sentence)
{
    Frame frame;
    if (!parseSentence(sentence, &frame))
        return;
    takeCommandReply(frame.identifier, frame.data);
    takeModuleAnswer(frame.identifier, frame.data);
    takeSortingAnswer(frame.identifier, frame.data);
}

void canConfig::takeCommandReply(uint32_t identifier, const QByteArray& data)
{
    if (identifier != kReplyId && identifier != kAltReplyId)
        return;
    Frame f;
    f.data = data;
    const uint8_t code = f.byte(0);
    if (f.byte(1) != uint8_t(0xFF - code) || code >= kCodes)
        return;
    switch (code) {
    case Announce:
        if (m_devices.size() < kMaxRecords) {
            Device d;
            d.deviceType = f.word16(2);
            d.serial = f.word32(4);
            m_devices.append(d);
        }
        m_announced = true;
        break;
    case ReadIdentifier:
        m_arrived[code] = true;
        m_identifierAnswer = f.word32(4);
        break;
    case ReadVersion:
        m_arrived[code] = true;
        m_versionAnswer = f.word32(2);
        break;
    case Select:
    case Finish:
    case SetIdentifier:
    case SetSecondIdentifier:
    case SetBitRate:
    case WriteParameter:
        m_arrived[code] = true;
        m_resultByte[code] = f.byte(2);
        break;
    default: // 7, 8 and 10 are not replies of this engine's commands
        break;
    }
}

void canConfig::takeModuleAnswer(uint32_t identifier, const QByteArray& data)
{
    if (!m_listenerOpen)
        return;
    if (identifier == m_answerId) {
        Frame f;
        f.data = data;
        if (f.byte(0) != m_listenSequence)
            return;
        if (m_listenKind == 1 || m_listenKind == 15) {
            m_moduleAnswered = true;
            m_moduleAnswer = data;
        }
    } else if (identifier == m_noticeId) {
        m_moduleNotice = true;
    }
}

// Sorting answers carry sequence byte 0 (the sorting never advances it) and command 2. Each
// is queued with the module it came from, so answers of several modules between two turns
// are all counted.
void canConfig::takeSortingAnswer(uint32_t identifier, const QByteArray& data)
{
    if (!m_sortListening)
        return;
    Frame f;
    f.data = data;
    if (f.byte(0) > 0 || f.byte(1) != 2)
        return;
    for (int i = 0; i < m_gen2Modules.size(); ++i) {
        const uint32_t m = m_gen2Modules.at(i);
        if (identifier == maskIdentifier(m + 1, m_gen2Extended)) {
            if (m_sortStatuses.size() < kMaxQueuedSortAnswers)
                m_sortStatuses.append({i, f.byte(3)});
            return;
        }
        if (identifier == maskIdentifier(m + 2, m_gen2Extended)) {
            ++m_sortNotices;
            return;
        }
    }
}

// One record per (type, serial), in the order first seen.
void canConfig::dedupeDevices()
{
    QSet<quint64> seen;
    QList<Device> kept;
    for (const Device& d : qAsConst(m_devices)) {
        const quint64 key = quint64(d.deviceType) << 32 | d.serial;
        if (seen.contains(key))
            continue;
        seen.insert(key);
        kept.append(d);
    }
    m_devices = kept;
}

// --- one-shot current sensor commands --------------------------------------------------------

namespace {
uint32_t sensorIdentifier(uint16_t base, bool extended)
{
    return extended ? (uint32_t(base) << 16) & kExtendedMask : base & kStandardMask;
}
} // namespace

void canConfig::sendZeroCurrent(uint16_t baseIdentifier, bool extended)
{
    sendFrame(sensorIdentifier(baseIdentifier, extended), extended, QByteArray::fromHex("1205"));
}

void canConfig::sendSetSoc(uint16_t baseIdentifier, bool extended, uint32_t value)
{
    QByteArray data = QByteArray::fromHex("1303");
    appendWord32(data, value);
    sendFrame(sensorIdentifier(baseIdentifier, extended), extended, data);
}

void canConfig::sendSensorSetting(uint16_t baseIdentifier, bool extended, uint8_t value, uint8_t bit, uint16_t word)
{
    QByteArray data = QByteArray::fromHex("1407");
    data.append(char(value));
    data.append(char((bit & 1) | ((word & 0x8000) ? 0 : 4)));
    appendWord16(data, word);
    sendFrame(sensorIdentifier(baseIdentifier, extended), extended, data);
}
