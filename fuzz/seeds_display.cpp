// Seeds of the display unit's targets: what the simulated unit answers to the page's
// requests, as a byte stream, and firmware images made by the image writer.
#include "Seeds.h"
#include "display/DisplayUnitModel.h"
#include "external/DisplayImage.h"
#include "external/DisplayPacketCodec.h"
#include "external/DisplaySettings.h"

#include <QList>
#include <utility>

namespace {

using namespace displaypacket;

// The unit's answer to one request, through its own frame reader.
QByteArray answer(DisplayUnitModel& unit, uint8_t type, const QByteArray& payload)
{
    FrameReader reader;
    reader.append(encodeFrame(type, payload));
    Frame frame;
    QByteArray out;
    if (reader.next(&frame) != FrameReader::Step::Frame)
        return out;
    for (const DisplayUnitModel::Output& o : unit.handle(frame))
        out += o.bytes;
    return out;
}

} // namespace

bool seeds::makeDisplaySeeds(const QString& root)
{
    DisplayUnitModel unit;
    const QList<std::pair<uint8_t, QByteArray>> conversation = {
        {Hello, {}},
        {ReadSerialNumber, {}},
        {ReadFirmwareVersion, {}},
        {Parameter, parameterReadPayload(2)},
        {Parameter, parameterReadPayload(3)},
        {Parameter, parameterWritePayload(4, 1)},
        {EnterBootloader, {}},
        {ReadFirmwareVersion, {}},
        {EraseSector, eraseSectorPayload(kImageBaseAddress)},
        {WriteBlock, writeBlockPayload(kImageBaseAddress, QByteArray(kBlockSize, '\x5a'))},
        {StartApplication, {}},
    };
    QByteArray stream;
    bool ok = true;
    int n = 0;
    for (const auto& request : conversation) {
        const QByteArray reply = answer(unit, request.first, request.second);
        stream += reply;
        ok = write(root, QStringLiteral("fuzz_display_frames"), QStringLiteral("reply%1").arg(n++), char(31) + reply) &&
             ok;
    }
    ok = write(root, QStringLiteral("fuzz_display_frames"), QStringLiteral("conversation"), char(4) + stream) && ok;
    // The packet target: first byte 0 talks to an idle page, 1 to one that has started an
    // upgrade.
    ok = write(root, QStringLiteral("fuzz_display_packets"), QStringLiteral("conversation"), char(0) + stream) && ok;
    ok = write(root, QStringLiteral("fuzz_display_packets"), QStringLiteral("upgrade"), char(1) + stream) && ok;
    // Debug text and a request to resend come unasked.
    ok = write(root, QStringLiteral("fuzz_display_packets"), QStringLiteral("unasked"),
               char(0) + encodeFrame(DebugText, "boot ok") + encodeFrame(Resend, {}) + encodeFrame(NoOperation, {})) &&
         ok;

    // Images: a valid header, one with a bad date, and the header text alone.
    const displaysettings::ImageKeys keys = displaysettings::readImageKeys();
    const QByteArray body(100, '\x33');
    ok = write(root, QStringLiteral("fuzz_display_image"), QStringLiteral("valid"),
               displayimage::makeImage("010210"
                                       "0000"
                                       "07E1"
                                       "05"
                                       "17",
                                       body, keys.key, keys.iv)) &&
         ok;
    ok = write(root, QStringLiteral("fuzz_display_image"), QStringLiteral("month13"),
               displayimage::makeImage("010210"
                                       "0000"
                                       "07E1"
                                       "0D"
                                       "17",
                                       body, keys.key, keys.iv)) &&
         ok;
    ok = write(root, QStringLiteral("fuzz_display_image"), QStringLiteral("text"),
               "010210"
               "0000"
               "07E1"
               "05"
               "17") &&
         ok;
    return ok;
}
