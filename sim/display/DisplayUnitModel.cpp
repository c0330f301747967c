/*
 * Plays the display unit: handle() takes one frame, changes the unit's state and returns the bytes
 * to send. It settles muting, CRC errors and the faults that replace an answer, then passes the
 * packet to the application or the bootloader, whichever mode is active. Both build their answers
 * with reply(), which applies the faults that alter the bytes sent. An upgrade runs through enter
 * bootloader, erase, block writes and start application, sharing the flash map, the set of erased
 * sectors and the flags for a valid or broken image.
 */
#include "display/DisplayUnitModel.h"

using namespace displaypacket;

namespace {

// Flash sectors of the unit from the image base on: start and size.
struct Sector
{
    uint32_t start;
    uint32_t size;
};
// The sectors adjoin without gaps and end at 0x08080000. m_erased stores indexes into this table.
const Sector kSectors[] = {
    {0x0800C000, 0x4000}, {0x08010000, 0x10000}, {0x08020000, 0x20000}, {0x08040000, 0x20000}, {0x08060000, 0x20000},
};

} // namespace

DisplayUnitModel::DisplayUnitModel() : m_versionWord(versionWordOf(1, 4, 2))
{
    m_parameters[2] = 300; // sleep after 300 s
    m_parameters[3] = 0;   // Celsius
    m_parameters[4] = 0;   // electric vehicle
    m_parameters[5] = 1;
    m_parameters[6] = 128; // contrast
}

// Version 1.4.2 becomes 0x01040200.
uint32_t DisplayUnitModel::versionWordOf(int major, int minor, int patch)
{
    // The panel shows the three high bytes; the low byte is not part of the version.
    return (uint32_t(major & 0xFF) << 24) | (uint32_t(minor & 0xFF) << 16) | (uint32_t(patch & 0xFF) << 8);
}

uint32_t DisplayUnitModel::parameter(int id) const
{
    if (id == 0)
        return m_serial;
    if (id == 1)
        return m_versionWord;
    return id >= 0 && id < int(m_parameters.size()) ? m_parameters[size_t(id)] : 0;
}

// Sets the serial number even when it is not 0; the write-once rule is enforced in
// applicationAnswer, for packets only.
void DisplayUnitModel::setParameter(int id, uint32_t value)
{
    if (id == 0)
        m_serial = value;
    else if (id == 1)
        m_versionWord = value;
    else if (id >= 0 && id < int(m_parameters.size()))
        m_parameters[size_t(id)] = value;
}

void DisplayUnitModel::setFaults(const QVector<DisplayFault>& faults)
{
    m_faults.clear();
    for (const DisplayFault& fault : faults)
        m_faults.append(ActiveFault{fault, 0, 0});
    m_muted = false;
}

// Every call that matches counts, so ask once per decision and only where the fault could act.
// With after=3 and times=1, calls 1 to 3 pass, the 4th hits and the 5th passes again. The loop
// does not stop at a hit, so that several faults of one mode all keep counting.
bool DisplayUnitModel::faultHits(DisplayFaultMode mode, uint8_t type)
{
    bool hit = false;
    for (ActiveFault& active : m_faults) {
        const DisplayFault& fault = active.fault;
        if (fault.mode != mode || (fault.onType >= 0 && fault.onType != type))
            continue;
        ++active.seen;
        if (active.seen > fault.after && (fault.times < 0 || active.hits < fault.times)) {
            ++active.hits;
            hit = true;
        }
    }
    return hit;
}

int DisplayUnitModel::sectorIndexOf(uint32_t address) const
{
    for (int i = 0; i < int(std::size(kSectors)); ++i) {
        // The first test keeps the unsigned subtraction from wrapping round for addresses below
        // the sector.
        if (address >= kSectors[i].start && address - kSectors[i].start < kSectors[i].size)
            return i;
    }
    return -1;
}

QByteArray DisplayUnitModel::flashImage() const
{
    QByteArray image;
    uint32_t address = kImageBaseAddress;
    // The map is sorted by address, so the walk ends at the first key that is not the next block.
    // Blocks at the base, +64 and +192 give 128 bytes; without a block at the base the image is
    // empty.
    for (auto it = m_flash.constFind(address); it != m_flash.constEnd() && it.key() == address; ++it) {
        image += it.value().left(kBlockSize);
        address += kBlockSize;
    }
    return image;
}

QVector<DisplayUnitModel::Output> DisplayUnitModel::handle(const Frame& frame)
{
    if (m_muted)
        return {};
    if (!frame.crcOk) {
        ++m_crcErrors;
        return reply(frame.type, Resend, {});
    }
    const QByteArray payload = payloadOf(frame.data);
    // Recorded before any fault is tried, so received() also shows packets that a fault leaves
    // unanswered. Frames with a bad CRC, and those arriving once muted, are not recorded.
    m_received.append(Packet(frame.type, payload));

    if (faultHits(DisplayFaultMode::Silent, frame.type)) {
        m_muted = true;
        return {};
    }
    if (frame.type == Hello && faultHits(DisplayFaultMode::SilentHello, frame.type))
        return {};
    // Returns before the packet is carried out: an erase answered with resend has erased nothing,
    // and takes effect only when the panel sends it again.
    if (faultHits(DisplayFaultMode::ResendInstead, frame.type))
        return reply(frame.type, Resend, {});
    return m_mode == Mode::Application ? applicationAnswer(frame.type, payload) : bootloaderAnswer(frame.type, payload);
}

QVector<DisplayUnitModel::Output> DisplayUnitModel::applicationAnswer(uint8_t type, const QByteArray& payload)
{
    switch (type) {
    case Hello: {
        QVector<Output> outputs = reply(type, Hello, {});
        // The text is a second output that does not pass through reply(), so the byte-level faults
        // leave it intact.
        if (!m_debugText.isEmpty())
            outputs << Output{encodeFrame(DebugText, m_debugText + '\0'), false};
        return outputs;
    }
    case ReadSerialNumber:
        return reply(type, ReadSerialNumber, serialNumberReplyPayload(m_serial));
    case ReadFirmwareVersion:
        return reply(type, ReadFirmwareVersion, firmwareVersionReplyPayload(m_versionWord));
    case EnterBootloader:
        // The answer to this packet still comes from the application; the next frame goes to
        // bootloaderAnswer.
        m_mode = Mode::Bootloader;
        return reply(type, EnterBootloader, {});
    case StartApplication:
        return reply(type, StartApplication, {});
    case Parameter: {
        const uint32_t request = readLe(payload, 0);
        const uint32_t id = readLe(payload, 4);
        if (id > 7 || (request != kParameterRead && request != kParameterWrite))
            return {};
        // The serial number sits in one-time memory: it takes a value only while it is 0.
        if (request == kParameterWrite && (id != 0 || m_serial == 0))
            setParameter(int(id), readLe(payload, 8));
        // Reads the value back after the write, so a refused write of the serial number answers
        // with the old one.
        return reply(type, Parameter, parameterReplyPayload(id, parameter(int(id))));
    }
    default:
        return {}; // erase and write mean nothing to the application
    }
}

QVector<DisplayUnitModel::Output> DisplayUnitModel::bootloaderAnswer(uint8_t type, const QByteArray& payload)
{
    switch (type) {
    case Hello:
        if (faultHits(DisplayFaultMode::BootHello, type))
            return reply(type, EnterBootloader, {});
        return reply(type, m_bootloaderHelloReply, {});
    case EnterBootloader:
        return reply(type, EnterBootloader, {});
    case ReadSerialNumber:
        return reply(type, ReadSerialNumber, serialNumberReplyPayload(m_serial));
    case ReadFirmwareVersion:
        return reply(type, ReadFirmwareVersion, firmwareVersionReplyPayload(0));
    case EraseSector: {
        const uint32_t address = readLe(payload, 0);
        const int sector = sectorIndexOf(address);
        // The address must be the exact start of a sector: 0x08010000 passes, 0x08010040 does not.
        // The fault is asked last, so its count covers only erases that would have succeeded.
        const bool ok =
            sector >= 0 && kSectors[sector].start == address && !faultHits(DisplayFaultMode::EraseFails, type);
        // While the old application is still whole, a refused erase does no harm. After the first
        // successful erase it marks the new image as broken, until the sector at the image base is
        // erased again.
        if (!ok && !m_applicationValid)
            m_imageBroken = true;
        if (ok) {
            // Erasing the first sector starts a new image.
            if (address == kImageBaseAddress)
                m_imageBroken = false;
            m_erased.insert(sector);
            m_erasedOrder.append(address);
            m_applicationValid = false;
            // Drops the blocks of this sector only. Blocks past the last known sector have index
            // -1 and are kept.
            for (auto it = m_flash.begin(); it != m_flash.end();) {
                if (sectorIndexOf(it.key()) == sector)
                    it = m_flash.erase(it);
                else
                    ++it;
            }
        }
        return reply(type, EraseSector, statusReplyPayload(ok ? 0 : 1));
    }
    case WriteBlock: {
        const uint32_t address = readLe(payload, 0);
        const QByteArray bytes = payload.mid(8, kBlockSize);
        const int sector = sectorIndexOf(address);
        // Flash must be erased before it is written; past the last known sector the unit
        // has no say and takes the block.
        bool ok = !bytes.isEmpty() && readLe(payload, 4) == uint32_t(kBlockSize) && address % 4 == 0 &&
                  (sector < 0 || m_erased.contains(sector));
        if (ok && faultHits(DisplayFaultMode::WriteFails, type))
            ok = false;
        // Pads a short block with zeros to the full size, so that flashImage can join blocks
        // without shifting what follows.
        if (ok)
            m_flash.insert(address, bytes.leftJustified(kBlockSize, '\0', true)); // the 64 bytes announced
        else if (!m_applicationValid)
            m_imageBroken = true;
        return reply(type, WriteBlock, statusReplyPayload(ok ? 0 : 1));
    }
    case StartApplication:
        // An application untouched by an erase starts at once. Otherwise a block at the image base
        // is required and no erase or write may have been refused since; if not, the unit stays in
        // the bootloader and says so. The upgrade version is taken over only on this path, so a
        // plain restart keeps the old one.
        if (!m_applicationValid) {
            if (!m_flash.contains(kImageBaseAddress) || m_imageBroken)
                return reply(type, EnterBootloader, {});
            // A new image was written: it is what runs from now on.
            if (m_versionAfterUpgrade != 0)
                m_versionWord = m_versionAfterUpgrade;
        }
        m_applicationValid = true;
        m_mode = Mode::Application;
        return reply(type, StartApplication, {});
    default:
        return reply(type, EnterBootloader, {});
    }
}

QVector<DisplayUnitModel::Output> DisplayUnitModel::reply(uint8_t requestType, uint8_t type, const QByteArray& payload)
{
    // Faults are matched against the type of the request, not of the answer: with type=0x82 they
    // also hit a resend sent in reply to a block write.
    QByteArray frame = encodeFrame(type, payload);
    // XOR with a nonzero value is sure to change the byte, and the end marker behind it stays
    // right.
    if (faultHits(DisplayFaultMode::BadCrc, requestType))
        frame[frame.size() - 2] = char(frame[frame.size() - 2] ^ 0x5A);

    QByteArray bytes;
    if (faultHits(DisplayFaultMode::GarbageBefore, requestType))
        bytes += QByteArray::fromHex("00c3a5c3ff12");
    if (faultHits(DisplayFaultMode::BadEndBefore, requestType)) {
        QByteArray broken = encodeFrame(NoOperation, QByteArray::fromHex("deadbeef"));
        broken[broken.size() - 1] = char(0x3C);
        bytes += broken;
    }
    bytes += frame;
    // Asked once per answer, so one hit splits the whole output, including stray bytes or a broken
    // frame put in front.
    return {Output{bytes, faultHits(DisplayFaultMode::SplitBytes, requestType)}};
}
