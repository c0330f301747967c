/*
 * Builds and takes apart the frames exchanged with the display unit. To send, a payload function
 * joins little-endian words and encodeFrame pads, checksums and wraps them. To receive,
 * FrameReader collects bytes, next() cuts off one frame and checks its CRC, and the reply
 * functions read its data. That data still ends in the CRC bytes. Only FrameReader keeps state
 * between calls.
 */
#include "external/DisplayPacketCodec.h"

namespace displaypacket {

const QVector<uint32_t>& sectorStarts()
{
    static const QVector<uint32_t> starts{0x0800C000, 0x08004000, 0x08008000, 0x0800C000,
                                          0x08010000, 0x08020000, 0x08040000, 0x08060000};
    return starts;
}

uint32_t crc32(const QByteArray& block)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (int offset = 0; offset < block.size(); offset += 4) {
        // readLe returns zeros past the end, which is what pads a partial last word.
        crc ^= readLe(block, offset, 4);
        for (int bit = 0; bit < 32; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

QByteArray le32(uint32_t value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}

uint32_t readLe(const QByteArray& data, int offset, int count)
{
    uint32_t value = 0;
    count = qBound(0, count, 4);
    for (int i = 0; i < count; ++i) {
        // The inner cast to uint8_t below keeps a byte such as 0xC3 from being sign-extended over
        // the higher bytes.
        const int at = offset + i;
        if (at >= 0 && at < data.size())
            value |= uint32_t(uint8_t(data[at])) << (8 * i);
    }
    return value;
}

QByteArray encodeFrame(uint8_t type, const QByteArray& payload)
{
    if (payload.size() > kMaxPayload)
        return {};
    // The type byte counts towards the padding: a 5-byte payload makes 6, rounded up to 8, so L is
    // 12 and the frame 15 bytes. The longest payload, 247, gives 248 and L = 252; one byte more
    // would give L = 256, which does not fit.
    const int padded = (payload.size() + 1 + 3) / 4 * 4;
    QByteArray block;
    block.reserve(padded);
    block.append(char(type));
    block.append(payload);
    block.append(padded - block.size(), '\0');
    const uint32_t crc = crc32(block);

    QByteArray frame;
    frame.reserve(padded + 7);
    frame.append(char(kStartMarker));
    frame.append(char(padded + kCrcSize));
    frame.append(block);
    for (int shift = 24; shift >= 0; shift -= 8)
        frame.append(char((crc >> shift) & 0xFF));
    frame.append(char(kEndMarker));
    return frame;
}

QByteArray eraseSectorPayload(uint32_t address)
{
    return le32(address);
}

QByteArray writeBlockPayload(uint32_t address, const QByteArray& bytes)
{
    // The length word says 64 even for a shorter last block: the bootloader expects it so.
    return le32(address) + le32(uint32_t(kBlockSize)) + bytes.left(kBlockSize);
}

QByteArray parameterReadPayload(uint32_t id)
{
    return le32(kParameterRead) + le32(id);
}

QByteArray parameterWritePayload(uint32_t id, uint32_t value)
{
    return le32(kParameterWrite) + le32(id) + le32(value);
}

QByteArray payloadOf(const QByteArray& receivedData)
{
    return receivedData.left(qMax(0, receivedData.size() - kCrcSize));
}

bool crcMatches(uint8_t type, const QByteArray& receivedData)
{
    if (receivedData.size() < kCrcSize)
        return false;
    // The CRC covers the type as well, so it goes back in front of the payload before the sum is
    // taken.
    const QByteArray block = char(type) + payloadOf(receivedData);
    // encodeFrame sends whole words only, and crc32 would quietly pad anything else, so other
    // sizes are refused here.
    if (block.size() % 4 != 0)
        return false;
    const int at = receivedData.size() - kCrcSize;
    uint32_t sent = 0;
    for (int i = 0; i < kCrcSize; ++i)
        sent = (sent << 8) | uint8_t(receivedData[at + i]);
    return sent == crc32(block);
}

bool statusIsSuccess(const QByteArray& receivedData)
{
    QByteArray text = payloadOf(receivedData);
    const int zero = text.indexOf('\0');
    if (zero >= 0)
        text.truncate(zero);
    bool isNumber = false;
    const qlonglong status = text.toLongLong(&isNumber, 10);
    return !isNumber || status == 0;
}

uint32_t serialNumberOf(const QByteArray& receivedData)
{
    if (receivedData.isEmpty())
        return 0;
    const int count = qMin(int(uint8_t(receivedData[0])), 4);
    // The count is the lowest byte of the word and the shift drops it: 04 56 34 12 reads as
    // 0x12345604 and gives 0x123456.
    return readLe(receivedData, 0, count) >> 8;
}

uint32_t firmwareVersionOf(const QByteArray& receivedData)
{
    if (receivedData.isEmpty())
        return 0;
    const int count = qMin(int(uint8_t(receivedData[0])), 4);
    // Unlike the serial number, the reading starts after the count byte, so a count of 4 yields
    // four full bytes: 04 01 02 03 04 gives 0x04030201.
    return readLe(receivedData, 1, count);
}

ParameterValue parameterValueOf(const QByteArray& receivedData)
{
    ParameterValue result;
    result.id = readLe(receivedData, 0, 4);
    result.count = uint8_t(readLe(receivedData, 4, 1));
    // The count is kept as received, even above 4, but the value takes four bytes at most.
    result.value = readLe(receivedData, 5, qMin(int(result.count), 4));
    return result;
}

QByteArray statusReplyPayload(int status)
{
    QByteArray text = QByteArray::number(status);
    // This zero ends the text for statusIsSuccess, whatever padding encodeFrame adds after it.
    text.append('\0');
    return text;
}

QByteArray serialNumberReplyPayload(uint32_t serial)
{
    // The panel reads four bytes and drops the first (the count), so three carry the number.
    return QByteArray(1, char(4)) + le32(serial).left(3);
}

QByteArray firmwareVersionReplyPayload(uint32_t versionWord)
{
    return QByteArray(1, char(4)) + le32(versionWord);
}

QByteArray parameterReplyPayload(uint32_t id, uint32_t value)
{
    return le32(id) + char(4) + le32(value);
}

// Takes at most one step per call, so a caller repeats it until NeedMore. A frame with a wrong CRC
// still comes back as Step::Frame, and only crcOk tells.
FrameReader::Step FrameReader::next(Frame* frame)
{
    const int start = m_buffer.indexOf(char(kStartMarker));
    if (start < 0) {
        m_buffer.clear();
        return Step::NeedMore;
    }
    // Bytes before the marker belong to no frame. The marker itself stays, so a later append can
    // complete the frame.
    m_buffer.remove(0, start);
    if (m_buffer.size() < 2)
        return Step::NeedMore;

    const int length = uint8_t(m_buffer[1]);
    if (length == 0) {
        // A zero length cannot start a frame; skip the smallest frame's worth of bytes.
        m_buffer.remove(0, qMin(5, m_buffer.size()));
        return Step::Dropped;
    }
    // Wait for everything up to and including the end marker at offset L + 2.
    if (m_buffer.size() < length + 3)
        return Step::NeedMore;

    const bool endOk = uint8_t(m_buffer[length + 2]) == kEndMarker;
    // With L = 12 the type is at offset 2, the 11 data bytes at 3 to 13 and the end marker at 14.
    // On a drop the caller's frame is left as it was.
    if (endOk && frame) {
        frame->type = uint8_t(m_buffer[2]);
        frame->data = m_buffer.mid(3, length - 1);
        frame->crcOk = crcMatches(frame->type, frame->data);
    }
    m_buffer.remove(0, length + 3);
    return endOk ? Step::Frame : Step::Dropped;
}

} // namespace displaypacket
