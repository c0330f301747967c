/*
 * Turns packets from the display unit into steps of a conversation and shows the outcome on the
 * page. A packet is taken from the Proto queue, handled by type, which updates reply flags and
 * some state, and then, if that handler returns true, passed to the step for the current state.
 * Steps test those flags, send the next request and choose the next state, so the replies drive
 * the sequence. The flags, the image still to be sent and the controls belong to the page;
 * addresses, counters and the memory of what the bootloader did are kept here.
 */
#include "external/Parser.h"

#include "external/DisplayConfig.h"
#include "external/DisplayLinkTiming.h"
#include "external/DisplayPacketCodec.h"
#include "external/DisplayUnit.h"
#include "external/Proto.h"

#include <QEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

using namespace displaypacket;

namespace {
// How long the status bar shows each attempt to start the unit's application.
constexpr int kBootMessageMs = 4000;

// The notice is recognised later by comparing the status bar's text with this one, so showing and
// comparing must both take it from here.
QString oldFirmwareNoticeText()
{
    return DisplayUnit::tr("Firmware upgrade failed. The old firmware is still running.");
}
} // namespace

Parser::Parser(Proto* proto, DisplayUnit* page, config* params)
    : m_proto(proto), m_page(page), m_params(params), m_writeAddress(kImageBaseAddress), m_sectorStarts(sectorStarts())
{
    connect(page, &DisplayUnit::windowClosed, this, [this] { m_bootAttempts = 0; });
    connect(proto, &Proto::packetParsed, this, &Parser::onPacketParsed);
    connect(proto, &Proto::serialConnection, this, [this](bool status) {
        if (status) {
            // Another port, maybe another unit: nothing is known of it yet.
            m_serialBootTried = false;
            m_inBootloader = false;
            m_settingsHeld = false;
            m_bootloaderUpgrade = false;
            m_oldFirmwareNotice = false;
        }
    });
    page->installEventFilter(this);
}

bool Parser::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the close before the page does. The base call below returns false, so the
    // page still receives the event.
    if (watched == m_page && event->type() == QEvent::Close) {
        m_state = ParserState::Idle;
        m_bootloaderUpgrade = false;
    }
    return QObject::eventFilter(watched, event);
}

void Parser::onPacketParsed()
{
    // Proto queues one packet before each signal, so taking one per call keeps the two in step.
    parsePacket(m_proto->takePacket());
}

void Parser::send(uint8_t type, const QByteArray& payload)
{
    // Proto also remembers this packet as the last one sent, and that copy is what a Resend
    // request repeats.
    m_proto->sendPacket(Packet(type, payload));
}

void Parser::clearStatus()
{
    // Called on routine progress such as a hello, which would otherwise wipe the failure notice
    // before the user has read it.
    if (m_oldFirmwareNotice)
        showOldFirmwareNotice();
    else
        m_page->statusBar->clearMessage();
}

void Parser::showOldFirmwareNotice()
{
    m_page->statusBar->showMessage(oldFirmwareNoticeText());
}

void Parser::upgradeStarting()
{
    m_bootloaderUpgrade = false;
    if (m_oldFirmwareNotice) {
        m_oldFirmwareNotice = false;
        // Only the notice itself is removed; a different message shown since then stays.
        if (m_page->statusBar->currentMessage() == oldFirmwareNoticeText())
            m_page->statusBar->clearMessage();
    }
}

void Parser::parsePacket(const Packet& pkt)
{
    // False means the type handler has finished with the packet: it is neither logged as hex nor
    // given to the state machine.
    if (!stepByType(pkt))
        return;
    const QString hex = QString::fromLatin1(pkt.data.toHex());
    bool isDigit = false;
    // The number logged in brackets is the first hex digit if it is decimal: data starting with
    // 0x3A logs 3, while 0xA3 or empty data logs 0.
    const int first = hex.left(1).toInt(&isDigit, 10);
    m_page->debugMsg(QStringLiteral("%1(%2)\n").arg(hex).arg(isDigit ? first : 0));
    stepByState(pkt);
}

bool Parser::stepByType(const Packet& pkt)
{
    DisplayUnit& page = *m_page;
    const DisplayLinkTiming& timing = DisplayLinkTiming::current();
    switch (pkt.type) {
    case EraseSector:
        if (page.appPresent || m_bootloaderUpgrade) {
            page.upgradeWatchdog->start(timing.upgradeStepWatchdogMs);
            page.eraseReply = true;
            page.eraseOk = statusIsSuccess(pkt.data);
            // Set before the state step runs, and kept through later sectors. A refused erase can
            // then be told apart: with the flag unset the old application is intact, with it set
            // the flash is already partly erased.
            if (page.eraseOk && page.upgradeRequested)
                m_flashErased = true;
        }
        return true;
    case EnterBootloader:
        page.bootloaderPresent = true;
        m_inBootloader = true;
        if (page.upgradeRequested) {
            if (page.appPresent) {
                // The full size is taken before any block is cut from the image, because write
                // progress is measured against it.
                m_imageSize = page.imageData.size();
            } else if (!m_bootloaderUpgrade) {
                // The upgrade's hello found the unit in a bootloader that says so: it is
                // where the enter-bootloader request would have taken it, so the upgrade
                // goes on as after that request's answer.
                m_bootloaderUpgrade = true;
                m_imageSize = page.imageData.size();
                m_state = ParserState::WaitBootloader;
            }
            return true;
        }
        // With a limit of 2, the first two bootloader answers each send a start request and the
        // third falls through to the corrupted-flash report, unless something resets the count in
        // between, such as a hello from the application.
        if (m_bootAttempts < m_bootAttemptLimit) {
            ++m_bootAttempts;
            page.statusBar->showMessage(DisplayUnit::tr("Trying to boot device application... (%1/%2)")
                                            .arg(m_bootAttempts)
                                            .arg(m_bootAttemptLimit),
                                        kBootMessageMs);
            m_state = ParserState::Idle;
            emit page.updateProgress(0);
            page.upgradeWatchdog->stop();
            page.imageData.clear();
            m_writeAddress = kImageBaseAddress;
            send(StartApplication);
            // The start request is already out, so the state step is skipped; its reply moves the
            // conversation on.
            return false;
        }
        showBrokenFlash();
        page.firmwareVersionValue->setText(QStringLiteral("boot"));
        offerUpgradeOnly();
        // Returning true in this state sends the same packet through the WaitBootloader step,
        // which clears the serial number and goes back to Idle.
        m_state = ParserState::WaitBootloader;
        return true;
    case WriteBlock:
        if (page.appPresent || m_bootloaderUpgrade) {
            page.upgradeWatchdog->start(timing.upgradeStepWatchdogMs);
            page.writeReply = true;
            page.writeOk = statusIsSuccess(pkt.data);
            // Blocks leave the image when they are sent, so what is missing from it includes the
            // block just answered. With 6400 bytes and 6336 left, 64 are sent and progress is 1
            // percent.
            m_bytesSent = m_imageSize - page.imageData.size();
            // A stray reply while no image is under way has nothing to measure against.
            if (m_imageSize > 0)
                emit page.updateProgress(int(qint64(m_bytesSent) * 100 / m_imageSize));
        }
        return true;
    case StartApplication:
        page.startReply = true;
        // Set whatever the state was, so the Starting step runs on this same packet.
        m_state = ParserState::Starting;
        return true;
    case ReadSerialNumber:
        page.serialReply = true;
        return true;
    case ReadFirmwareVersion:
        page.versionReply = true;
        return true;
    case Hello:
        // Set before the state step, because Idle does nothing until an application has answered.
        page.appPresent = true;
        m_inBootloader = false;
        m_bootAttempts = 0;
        clearStatus();
        return true;
    case Resend:
        page.upgradeWatchdog->start(timing.upgradeStepWatchdogMs);
        m_proto->sendPacket(m_proto->lastPacket());
        return true;
    case Parameter: {
        const ParameterValue value = parameterValueOf(pkt.data);
        const QByteArray bytes = le32(value.value);
        // The id is capped at the largest int so that the cast cannot turn it negative.
        m_params->setParamValue(int(qMin<uint32_t>(value.id, 0x7FFFFFFF)), value.count,
                                reinterpret_cast<const uint8_t*>(bytes.constData()));
        // While the settings are being read, each answer must reach the state machine to trigger
        // the next request; afterwards it only updates the stored value.
        return !page.paramsLoaded;
    }
    case DebugText: {
        QByteArray text = payloadOf(pkt.data);
        const int zero = text.indexOf('\0');
        if (zero >= 0)
            text.truncate(zero);
        page.debugMsg(QString::fromLatin1(text));
        return false;
    }
    case NoOperation:
        return true;
    default:
        return false;
    }
}

void Parser::stepByState(const Packet& pkt)
{
    DisplayUnit& page = *m_page;
    switch (m_state) {
    case ParserState::Idle:
        if (!page.appPresent)
            return;
        // Every pass through Idle goes back to the start of the image, so an upgrade never
        // continues from an address an earlier one reached.
        m_writeAddress = kImageBaseAddress;
        if (page.upgradeRequested) {
            m_state = ParserState::WaitBootloader;
            send(EnterBootloader);
        } else {
            m_state = ParserState::WaitSerial;
            send(ReadSerialNumber);
        }
        return;
    case ParserState::WaitSerial:
        if (!page.serialReply) {
            m_state = ParserState::Idle;
            return;
        }
        if (showSerialNumber(pkt.data)) {
            page.serialReply = false;
            m_state = ParserState::WaitVersion;
            send(ReadFirmwareVersion);
        } else if (!m_serialBootTried) {
            // The bootloader's answer makes the type handler send a start request while attempts
            // remain; the start reply leads to a hello, and the hello to a second serial read,
            // which finds this flag set.
            m_serialBootTried = true;
            m_state = ParserState::WaitBootloader;
            send(EnterBootloader);
        } else {
            // Back from the bootloader and still without a serial number: no second round
            // trip; read the rest.
            page.serialReply = false;
            m_state = ParserState::WaitVersion;
            send(ReadFirmwareVersion);
        }
        return;
    case ParserState::WaitVersion:
        if (!page.versionReply)
            return;
        if (showVersion(pkt.data)) {
            // Must be cleared before the first request, or the type handler would keep the answers
            // from the ReadingParams step.
            page.paramsLoaded = false;
            // The end is exclusive: ids 2 to 6 are requested, one at a time.
            m_readEnd = 7;
            m_nextRead = 2;
            m_state = ParserState::ReadingParams;
            readNextParam();
        } else {
            m_state = ParserState::Idle;
            page.appPresent = false;
            page.upgradeRequested = false;
        }
        page.versionReply = false;
        return;
    case ParserState::WaitBootloader:
        if (!page.bootloaderPresent)
            return;
        page.firmwareVersionValue->setText(QStringLiteral("boot"));
        page.serialNumberValue->clear();
        if (page.upgradeRequested) {
            page.setControlsEnabled(false, false);
            // A fresh upgrade has erased nothing yet; a value left from an earlier one would make
            // a refused first erase look like broken flash.
            m_flashErased = false;
            m_state = ParserState::Erasing;
            page.bootloaderPresent = false;
            eraseIfSectorStart();
        } else {
            m_state = ParserState::Idle;
            offerUpgradeOnly();
            page.bootloaderPresent = false;
        }
        return;
    case ParserState::Erasing:
        if (!page.eraseReply || !page.upgradeRequested)
            return;
        if (page.eraseOk) {
            m_state = ParserState::Writing;
            // Cleared so that the next sector's step waits for its own erase reply.
            page.eraseReply = false;
            sendNextBlock();
        } else if (!m_flashErased) {
            startOldApplication();
        } else {
            m_state = ParserState::Idle;
            page.appPresent = false;
            page.upgradeRequested = false;
            m_bootloaderUpgrade = false;
            reportBrokenUpgrade();
        }
        return;
    case ParserState::Writing:
        if (!page.writeReply || !page.upgradeRequested)
            return;
        if (!page.writeOk) {
            m_state = ParserState::Idle;
            page.appPresent = false;
            page.upgradeRequested = false;
            m_bootloaderUpgrade = false;
            reportBrokenUpgrade();
            return;
        }
        page.writeReply = false;
        // The address has already moved past the block just confirmed, so this asks whether the
        // next block opens a new sector. If so, that block waits until the erase is confirmed.
        if (eraseIfSectorStart()) {
            m_state = ParserState::Erasing;
        } else if (!sendNextBlock()) {
            m_state = ParserState::Starting;
            page.appPresent = false;
            m_bootloaderUpgrade = false;
            // The whole image is written, so a later timeout must not report the flash as
            // corrupted.
            m_flashErased = false;
            send(StartApplication);
            emit page.updateProgress(100);
            page.upgradeWatchdog->stop();
            m_bootAttempts = 0;
            clearStatus();
            page.upgradeRequested = false;
        }
        return;
    case ParserState::Starting:
        if (!page.startReply)
            return;
        page.startReply = false;
        m_state = ParserState::Idle;
        page.upgradeRequested = false;
        emit page.updateProgress(0);
        // Started from the bootloader: the settings wait for the application's answer.
        enableControls();
        m_bootAttempts = 0;
        send(Hello);
        return;
    case ParserState::ReadingParams:
        // The version step sends the request for id 2 and this one those for 3 to 6; the following
        // step finds none left, gets -1 and ends the reading.
        if (readNextParam() == -1) {
            m_state = ParserState::Idle;
            page.paramsLoaded = true;
            if (m_settingsHeld && !m_inBootloader && !page.upgradeRequested) {
                m_settingsHeld = false;
                page.setControlsEnabled(true, true);
            }
        } else {
            emit page.updateProgress(0);
            page.upgradeWatchdog->stop();
            clearStatus();
            m_bootAttempts = 0;
        }
        return;
    }
}

void Parser::resetUpgrade()
{
    // The flash-erased flag is deliberately left alone here, since upgradeTimeout reads it after
    // this call to decide whether to report corrupted flash.
    m_state = ParserState::Idle;
    emit m_page->updateProgress(0);
    m_page->upgradeWatchdog->stop();
    m_page->upgradeRequested = false;
    m_page->appPresent = false;
    m_page->imageData.clear();
    m_writeAddress = kImageBaseAddress;
    m_bootloaderUpgrade = false;
}

void Parser::upgradeTimeout()
{
    // Nothing erased: whatever stopped the upgrade, the old application is still in flash.
    if (m_page->upgradeRequested && !m_flashErased)
        m_oldFirmwareNotice = true;
    // The bootloader's own flag is cleared as soon as an upgrade goes on to erase; whether
    // the unit still sits there is what counts.
    enableControls();
    // Has to follow the notice test above, which needs the upgrade request that this call clears.
    resetUpgrade();
    reportBrokenUpgrade();
}

void Parser::enableControls()
{
    if (m_inBootloader) {
        offerUpgradeOnly();
        return;
    }
    m_settingsHeld = false;
    m_page->setControlsEnabled(true, true);
}

void Parser::offerUpgradeOnly()
{
    m_settingsHeld = true;
    m_page->setControlsEnabled(false, true);
}

void Parser::startOldApplication()
{
    // Nothing was erased, so the old application is still there, but the unit waits in its
    // bootloader and would stay dark. A hello lets the usual path for a unit found in its
    // bootloader start it (or report the flash as corrupted when it does not start); the
    // upgrade may be tried again meanwhile.
    resetUpgrade();
    // The reset also cleared the upgrade request, so a bootloader's answer to the hello below
    // leads to a start attempt and not to another erase.
    offerUpgradeOnly();
    m_oldFirmwareNotice = true;
    send(Hello);
}

void Parser::reportBrokenUpgrade()
{
    if (!m_flashErased)
        return;
    // Cleared so that one broken upgrade is reported once.
    m_flashErased = false;
    showBrokenFlash();
}

void Parser::showBrokenFlash()
{
    // No application is left to run the old firmware.
    m_oldFirmwareNotice = false;
    // No time limit: the text stays until something newer replaces it.
    m_page->statusBar->showMessage(DisplayUnit::tr("Device flash memory is corrupted. Please upgrade firmware."));
}

int Parser::readNextParam()
{
    if (m_nextRead == m_readEnd)
        return -1;
    send(Parameter, parameterReadPayload(uint32_t(m_nextRead)));
    ++m_nextRead;
    return 0;
}

bool Parser::eraseIfSectorStart()
{
    if (!m_sectorStarts.contains(m_writeAddress))
        return false;
    // An earlier sector's success must not stand in for the answer to this request.
    m_page->eraseOk = false;
    send(EraseSector, eraseSectorPayload(m_writeAddress));
    return true;
}

bool Parser::sendNextBlock()
{
    QByteArray& image = m_page->imageData;
    // The last block may be shorter: a 100-byte image goes out as 64 and then 36 bytes. An empty
    // image returns false, which tells the Writing step that the upgrade is complete.
    const int count = qMin(image.size(), kBlockSize);
    if (count == 0)
        return false;
    const QByteArray block = image.left(count);
    image.remove(0, count);
    send(WriteBlock, writeBlockPayload(m_writeAddress, block));
    m_writeAddress += kBlockSize;
    return true;
}

bool Parser::showSerialNumber(const QByteArray& data)
{
    // An empty reply leaves the label as it was, while a serial number of zero clears it; both
    // count as having none.
    if (data.isEmpty())
        return false;
    const uint32_t serial = serialNumberOf(data);
    if (serial == 0) {
        m_page->serialNumberValue->clear();
        return false;
    }
    // Padded to eight lower-case hex digits: 0x1A2B shows as 00001a2b.
    m_page->serialNumberValue->setText(QStringLiteral("%1").arg(serial, 8, 16, QLatin1Char('0')));
    return true;
}

bool Parser::showVersion(const QByteArray& data)
{
    if (data.isEmpty())
        return false;
    const uint32_t word = firmwareVersionOf(data);
    // Version zero means the bootloader answered. It still returns true, since only an empty reply
    // counts as a failed read.
    if (word == 0) {
        m_inBootloader = true;
        m_page->firmwareVersionValue->setText(QStringLiteral("boot"));
        if (!m_page->upgradeRequested)
            send(StartApplication);
        return true;
    }
    // The top three bytes are shown in decimal and the lowest is left out: 0x02050A07 gives
    // 2.5.10.
    m_page->firmwareVersionValue->setText(
        QStringLiteral("%1.%2.%3").arg(word >> 24).arg((word >> 16) & 0xFF).arg((word >> 8) & 0xFF));
    return true;
}
