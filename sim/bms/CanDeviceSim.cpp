/*
 * Plays the device's side of a firmware download. handleFrame filters the incoming frames and
 * answers select, erase and finish; data frames go on to takeData, which joins them into records
 * and acknowledges each complete one. Erase needs an earlier select, and data needs an earlier
 * erase. An empty list means the device stays silent.
 */
#include "CanDeviceSim.h"

namespace {
// The first fault of the kind wins; later duplicates are ignored.
int faultValue(const QList<BmsFault>& faults, BmsFault::Kind kind, int otherwise)
{
    for (const BmsFault& fault : faults) {
        if (fault.kind == kind)
            return fault.value;
    }
    return otherwise;
}
} // namespace

QString CanDeviceSim::reply(const QByteArray& data) const
{
    return QStringLiteral("CN1,%1,1,0,%2,%3")
        .arg(kReplyId, 8, 16, QLatin1Char('0'))
        .arg(data.size(), 0, 16)
        .arg(QString::fromLatin1(data.toHex()))
        .toUpper();
}

QStringList CanDeviceSim::handleFrame(const QStringList& fields, const QList<BmsFault>& faults)
{
    if (fields.size() < 5)
        return {};
    bool ok = false;
    const uint32_t id = fields.at(0).toUInt(&ok, 16);
    if (!ok || id != kCommandId || fields.at(1) != QLatin1String("1"))
        return {};
    const QByteArray data = QByteArray::fromHex(fields.at(4).toLatin1());
    // QByteArray::fromHex skips characters that are not hex digits, so garbled data shows up as a
    // length mismatch.
    if (data.size() != fields.at(3).toInt(nullptr, 16) || data.size() < 2)
        return {};
    const uint8_t command = static_cast<uint8_t>(data.at(0));
    // Data frames branch off before the complement check, because their second byte is a sequence
    // number.
    if (command == 0x08)
        return takeData(data, faults);
    if (static_cast<uint8_t>(data.at(1)) != 0xFF - command || data.size() != 8)
        return {};
    // Type and serial come least significant byte first: type 4 with serial 0x12345678 is selected
    // by 01FE040078563412.
    const uint16_t type = static_cast<uint8_t>(data.at(2)) | static_cast<uint8_t>(data.at(3)) << 8;
    uint32_t number = 0;
    for (int i = 0; i < 4; ++i)
        number |= static_cast<uint32_t>(static_cast<uint8_t>(data.at(4 + i))) << (8 * i);
    if (type != deviceType || number != serial)
        return {};
    switch (command) {
    case 0x01:
        // Unanswered selects count too. A fault value of 2 answers the first two and ignores the
        // rest.
        if (m_selects++ >= faultValue(faults, BmsFault::CanSelectAcks, 1 << 30))
            return {};
        m_selected = true;
        return {reply(QByteArray::fromHex("01FE0000"))};
    case 0x09:
        if (!m_selected)
            return {};
        m_erased = true;
        m_records.clear();
        return {reply(QByteArray::fromHex("09F600FF00FF"))};
    case 0x02:
        m_finished = true;
        return {reply(QByteArray::fromHex("02FD0000"))};
    default:
        return {};
    }
}

QStringList CanDeviceSim::takeData(const QByteArray& data, const QList<BmsFault>& faults)
{
    if (!m_erased)
        return {};
    const bool sized = deviceType == 13;
    const int sequence = static_cast<uint8_t>(data.at(1));
    if (m_pending.isEmpty())
        m_nextSequence = sized ? 0 : 10;
    // A gap or repeat discards the partial record without a reply, so the sender must restart it
    // from its first sequence number.
    if (sequence != m_nextSequence) {
        m_pending.clear();
        return {};
    }
    ++m_nextSequence;
    m_pending += data.mid(2);
    // How many bytes the whole framed record holds, once its header has arrived.
    int total = -1;
    if (sized && m_pending.size() >= 2)
        total = 2 + (static_cast<uint8_t>(m_pending.at(0)) | static_cast<uint8_t>(m_pending.at(1)) << 8);
    else if (!sized && !m_pending.isEmpty())
        total = 1 + static_cast<uint8_t>(m_pending.at(0));
    if (total < 0 || m_pending.size() < total)
        return {};
    const QByteArray framed = m_pending.left(total);
    m_pending.clear();
    QByteArray record;
    bool good = true;
    if (sized) {
        record = framed.mid(2);
    } else {
        uint8_t sum = 0;
        for (char c : framed)
            sum = static_cast<uint8_t>(sum + static_cast<uint8_t>(c));
        // The length byte and the checksum are part of the sum: 03 10 20 CD adds up to 0x100, so
        // the record 10 20 is good.
        good = sum == 0;
        record = framed.mid(1, framed.size() - 2);
    }
    // Targets the second record. A refused one is not stored, so the size stays 1 until the
    // refusals are used up.
    if (good && m_records.size() == 1 && m_refusedInARow < faultValue(faults, BmsFault::CanRefuseRecord, 0)) {
        ++m_refusedInARow;
        good = false;
    }
    if (!good)
        return {reply(QByteArray::fromHex("08F70101"))};
    m_refusedInARow = 0;
    m_records.append(record);
    return {reply(QByteArray::fromHex("08F70000"))};
}
