// libFuzzer target: the display unit's frames through the page's packet interpretation, the
// way the packet layer hands them on (with their padding and CRC bytes). The first byte
// says whether an upgrade has been started first; the rest is the unit's byte stream. The
// page is made once (it is slow to build); every input gets a new parser and the page's
// conversation flags as a new page has them, so a finding replays alone.
#include "FuzzApplication.h"
#include "external/DisplayPacketCodec.h"
#include "external/DisplayUnit.h"
#include "external/Parser.h"
#include "external/usbport.h"

#include <QLabel>
#include <QTimer>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

DisplayUnit* freshPage()
{
    static DisplayUnit* page = [] {
        ensureFuzzApplication();
        // No port is looked at: the page's link finds nothing and writes go nowhere.
        usbport::setDefaultPortListerForTests([] { return QStringList(); });
        return new DisplayUnit;
    }();
    page->appPresent = page->bootloaderPresent = page->serialReply = page->versionReply = false;
    page->paramsLoaded = page->startReply = page->eraseReply = page->eraseOk = false;
    page->writeReply = page->writeOk = page->upgradeRequested = false;
    page->imageData.clear();
    page->imageLength = 0;
    page->checkedImage.clear();
    page->fileNameValue->clear();
    page->upgradeWatchdog->stop();
    return page;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    DisplayUnit* page = freshPage();
    Parser parser(page->proto, page, page->params);
    if (data[0] & 1) {
        // An image of a header and 200 bytes of body: four blocks to write.
        page->fileNameValue->setText(QStringLiteral("fuzz.img"));
        page->checkedImage = QByteArray(32, '\x11') + QByteArray(200, '\x22');
        page->startUpgrade();
    }

    displaypacket::FrameReader reader;
    reader.append(QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1)));
    for (;;) {
        displaypacket::Frame frame;
        const auto step = reader.next(&frame);
        if (step == displaypacket::FrameReader::Step::NeedMore)
            break;
        if (step == displaypacket::FrameReader::Step::Frame)
            parser.parsePacket(Packet(frame.type, frame.data));
    }
    return 0;
}
