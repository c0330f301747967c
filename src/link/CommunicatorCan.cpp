// CAN frames through the control unit and the firmware transfer to a CAN device.
#include "link/CanFirmwareImage.h"
#include "link/Communicator.h"

#include "link/LinkTiming.h"
#include "link/WriteLog.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t kCommandId = 0x1FFFFEE5;
constexpr uint32_t kReplyId = 0x1FFFFEE6;
constexpr uint8_t kSelect = 0x01;
constexpr uint8_t kFinish = 0x02;
constexpr uint8_t kData = 0x08;
constexpr uint8_t kErase = 0x09;
constexpr uint16_t kSizedRecordType = 13;
constexpr int kPayloadPerFrame = 6;
constexpr int kSelectSends = 9;
constexpr int kSelectAcksNeeded = 7;
constexpr int kReselectSends = 2;
constexpr int kRecordTries = 3;
constexpr int kSizedAnswerChecks = 5;
constexpr int kCanUpdateOperation = 2;

const QString kSelectAck = QStringLiteral("01FE0000");
const QString kEraseAck = QStringLiteral("09F600FF00FF");
const QString kFinishAck = QStringLiteral("02FD0000");
const QString kRecordAck = QStringLiteral("08F70000");
const QString kRecordReplyPrefix = QStringLiteral("08F7");

enum class Reply { None, Awaited, Other };

// The device's side of one firmware transfer, run in the worker thread.
class CanTransfer
{
public:
    // The device is fixed when the transfer starts: a request made meanwhile is refused, and
    // even so nothing read later may re-target the records or the finish command.
    CanTransfer(Communicator& comm, const QByteArray& image, uint16_t deviceType, uint32_t serial)
        : m_comm(comm), m_imageSize(image.size()), m_deviceType(deviceType), m_serial(serial)
    {
    }

    void wait(int ms)
    {
        QThread::msleep(static_cast<unsigned long>(ms));
        QCoreApplication::processEvents();
    }

    void sendCommand(uint8_t command)
    {
        uint8_t data[8];
        data[0] = command;
        data[1] = static_cast<uint8_t>(0xFF - command);
        data[2] = static_cast<uint8_t>(m_deviceType & 0xFF);
        data[3] = static_cast<uint8_t>(m_deviceType >> 8);
        for (int i = 0; i < 4; ++i)
            data[4 + i] = static_cast<uint8_t>(m_serial >> (8 * i));
        m_comm.sendCanFrame(kCommandId, data, 8, true);
    }

    // Reads the port, then takes queued sentences until the awaited reply from the device
    // (Awaited), a reply starting with stopPrefix that is not the awaited one (Other), or
    // an empty queue (None). *otherSeen tells whether any other device reply came by.
    Reply collect(const QString& awaited, const QString& stopPrefix = QString(), bool* otherSeen = nullptr)
    {
        m_comm.readSentences();
        QString sentence;
        while (m_comm.takeSentence(sentence)) {
            if (!sentence.startsWith(QLatin1String("CN1")))
                continue;
            const QStringList fields = sentence.split(QLatin1Char(','));
            bool ok = false;
            if (fields.size() < 6 || fields.at(1).toUInt(&ok, 16) != kReplyId || !ok)
                continue;
            const QString data = fields.at(5);
            if (data == awaited)
                return Reply::Awaited;
            if (otherSeen)
                *otherSeen = true;
            if (!stopPrefix.isEmpty() && data.startsWith(stopPrefix))
                return Reply::Other;
        }
        return Reply::None;
    }

    bool select()
    {
        const LinkTiming& timing = LinkTiming::current();
        int acks = 0;
        for (int send = 0; send < kSelectSends; ++send) {
            if (send > 0)
                wait(timing.canBetweenSelectsMs);
            sendCommand(kSelect);
            wait(timing.canSelectWaitMs);
            bool other = false;
            const Reply reply = collect(kSelectAck, QString(), &other);
            if (other)
                acks = 0;
            if (reply == Reply::Awaited)
                ++acks;
            if (acks >= kSelectAcksNeeded)
                return true;
        }
        return false;
    }

    bool erase()
    {
        sendCommand(kErase);
        wait(LinkTiming::current().canEraseWaitMs);
        return collect(kEraseAck) == Reply::Awaited;
    }

    bool finish()
    {
        sendCommand(kFinish);
        wait(LinkTiming::current().canFinishWaitMs);
        return collect(kFinishAck) == Reply::Awaited;
    }

    void sendFrames(const CanFirmwareRecord& record, const QByteArray& framed, int firstSequence)
    {
        int sequence = firstSequence;
        for (int at = 0; at < framed.size(); at += kPayloadPerFrame) {
            const int count = std::min(kPayloadPerFrame, framed.size() - at);
            uint8_t data[8];
            data[0] = kData;
            data[1] = static_cast<uint8_t>(sequence++);
            memcpy(data + 2, framed.constData() + at, static_cast<size_t>(count));
            m_comm.sendCanFrame(kCommandId, data, static_cast<uint8_t>(2 + count), true);
            const qint64 done = record.textOffset + 2LL * (at + count);
            // The framing adds bytes, so the last record of an image without an end-of-file
            // record would run past 100.
            emit m_comm.sigCanUpdateProgress(static_cast<int>(std::min<qint64>(done * 100 / m_imageSize, 100)));
        }
    }

    bool sendRecord(const CanFirmwareRecord& record, bool first)
    {
        const LinkTiming& timing = LinkTiming::current();
        sendFrames(record, CanFirmwareImage::frameOrdinary(record), 10);
        wait(first ? timing.canFirstRecordWaitMs : timing.canRecordWaitMs);
        return collect(kRecordAck) == Reply::Awaited;
    }

    bool sendRecordSized(const CanFirmwareRecord& record)
    {
        const LinkTiming& timing = LinkTiming::current();
        sendFrames(record, CanFirmwareImage::frameSized(record), 0);
        m_comm.readSentences();
        Reply reply = Reply::None;
        for (int check = 0; check < kSizedAnswerChecks && reply == Reply::None; ++check) {
            wait(timing.canSizedCycleMs);
            reply = collect(kRecordAck, kRecordReplyPrefix);
        }
        if (reply != Reply::Awaited) {
            // The device may have dropped out of its loader: select it again before the
            // record is retried.
            for (int send = 0; send < kReselectSends; ++send) {
                if (send > 0)
                    wait(timing.canBetweenSelectsMs);
                sendCommand(kSelect);
                wait(timing.canSelectWaitMs);
                collect(kSelectAck);
            }
        }
        wait(timing.canSizedPauseMs);
        return reply == Reply::Awaited;
    }

    bool transfer(const QList<CanFirmwareRecord>& records)
    {
        const bool sized = m_deviceType == kSizedRecordType;
        for (int i = 0; i < records.size(); ++i) {
            bool sent = false;
            for (int attempt = 0; attempt < kRecordTries && !sent; ++attempt)
                sent = sized ? sendRecordSized(records.at(i)) : sendRecord(records.at(i), i == 0);
            if (!sent)
                return false;
        }
        emit m_comm.sigCanUpdateProgress(100);
        return true;
    }

private:
    Communicator& m_comm;
    qint64 m_imageSize;
    uint16_t m_deviceType;
    uint32_t m_serial;
};

} // namespace

bool Communicator::requestCanDeviceUpdate(QByteArray* image, uint16_t deviceType, uint32_t serial)
{
    if (!connected) {
        writeLog(QStringLiteral("CAN device update refused: no link to the BMS"), 0);
        return false;
    }
    if (firmwareUpdateRequested || canUpdateRequested || firmwareUpdateRunning || canUpdateRunning) {
        // Taking it would re-target the transfer under way: its records went to one device
        // and its "finish" would go to another.
        writeLog(QStringLiteral("CAN device update refused: a firmware transfer is already under way"), 0);
        return false;
    }
    canImage = image ? *image : QByteArray();
    canDeviceType = deviceType;
    canDeviceSerial = serial;
    canUpdateRequested = true;
    return true;
}

void Communicator::sendCanFrame(uint32_t identifier, const uint8_t* data, uint8_t length, bool extended)
{
    length = std::min<uint8_t>(length, 8);
    QString fields = QString::asprintf("%08X,%d,0,%X,", extended ? identifier : (identifier & 0x7FF), extended ? 1 : 0,
                                       static_cast<unsigned>(length));
    for (int i = 0; i < length; ++i)
        fields += QString::asprintf("%02X", static_cast<unsigned>(data[i]));
    sendSentence(QStringLiteral("CN1,"), fields, 20);
    readSentences();
}

bool Communicator::updateCanDevice()
{
    const LinkTiming& timing = LinkTiming::current();
    if (!canUpdateRequested)
        return false;
    // Copied while the request flag still refuses new requests.
    const QByteArray image = canImage.get();
    const uint16_t deviceType = canDeviceType;
    const uint32_t deviceSerial = canDeviceSerial;
    if (image.isEmpty()) {
        canUpdateRequested = false;
        return false;
    }

    // A damaged image is refused before the device is touched.
    QList<CanFirmwareRecord> records;
    QString error;
    if (!CanFirmwareImage::parse(image, &records, &error)) {
        canUpdateRequested = false;
        writeLog(QStringLiteral("CAN device firmware image refused, ") + error, 0);
        emit sigCanDeviceOperationStatus(0, kCanUpdateOperation);
        emit sigCanUpdateStatus(2, 4);
        emit sigCanDeviceOperationStatus(1, kCanUpdateOperation);
        return false;
    }
    if (!enterConfigMode()) {
        // Reported once; asking again on every pass would leave the update page waiting
        // for ever while the unit keeps refusing.
        canUpdateRequested = false;
        writeLog(QStringLiteral("CAN device update failed as the unit did not enter configuration mode"), 0);
        emit sigCanDeviceOperationStatus(0, kCanUpdateOperation);
        emit sigCanUpdateStatus(1, 2);
        emit sigCanDeviceOperationStatus(1, kCanUpdateOperation);
        return false;
    }
    canUpdateRunning = true;
    canUpdateRequested = false;

    CanTransfer transfer(*this, image, deviceType, deviceSerial);
    emit sigCanDeviceOperationStatus(0, kCanUpdateOperation);
    emit sigCanUpdateProgress(0);
    emit sigCanUpdateStatus(1, 0);
    transfer.wait(timing.canSettleMs);
    transfer.wait(timing.canSettleMs);

    bool transferred = false;
    if (!transfer.select()) {
        emit sigCanUpdateStatus(1, 2);
    } else if (!transfer.erase()) {
        emit sigCanUpdateStatus(1, 3);
    } else {
        emit sigCanUpdateStatus(1, 1);
        emit sigCanUpdateStatus(2, 0);
        transferred = transfer.transfer(records);
        // A record that failed all its tries ends the transfer: nothing is retried any more,
        // and the device is left with a partial image.
        emit sigCanUpdateStatus(2, transferred ? 1 : 3);
    }
    // Every path tells the device to finish.
    const bool finished = transfer.finish();
    if (transferred)
        emit sigCanUpdateStatus(3, finished ? 1 : 4);

    // Hand the receive queue back first: the main dialog must see the unit's "CM1" answer
    // for configuration mode to end.
    canUpdateRunning = false;
    if (!leaveConfigMode())
        writeLog(QStringLiteral("CAN device update: the unit did not leave configuration mode"), 0);
    emit sigCanDeviceOperationStatus(1, kCanUpdateOperation);
    return transferred && finished;
}
