// libFuzzer target: the display unit's frames through the page's packet interpretation, the
// way the packet layer hands them on (with their padding and CRC bytes). Each input talks to
// a new page, so a finding replays alone.
#include "FuzzApplication.h"
#include "external/DisplayPacketCodec.h"
#include "external/DisplayUnit.h"
#include "external/Parser.h"
#include "external/usbport.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureFuzzApplication();
    // No port is looked at: the page's link finds nothing and writes go nowhere.
    usbport::setDefaultPortListerForTests([] { return QStringList(); });
    auto page = std::make_unique<DisplayUnit>();

    displaypacket::FrameReader reader;
    reader.append(QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    for (;;) {
        displaypacket::Frame frame;
        const auto step = reader.next(&frame);
        if (step == displaypacket::FrameReader::Step::NeedMore)
            break;
        if (step == displaypacket::FrameReader::Step::Frame)
            page->parser()->parsePacket(Packet(frame.type, frame.data));
    }
    return 0;
}
