#pragma once

#include "external/Packet.h"

#include <QObject>
#include <QVector>
#include <cstdint>

class config;
class DisplayUnit;
class Proto;

enum class ParserState {
    Idle = 0,
    WaitSerial = 1,
    WaitVersion = 2,
    WaitBootloader = 3,
    Erasing = 4,
    Writing = 5,
    Starting = 6,
    ReadingParams = 7,
};

// Interprets every packet of the display unit and drives the conversation that follows a
// connection: serial number, firmware version and settings; starting the application when
// the unit sits in its bootloader; and the firmware upgrade (bootloader, erase, 64-byte
// blocks, start). Each packet is handled first by its type, then (where the type says so)
// by one step of the state machine. Results go into the page: labels, progress, status bar,
// the enabled state of its controls and the parameter widgets.
class Parser : public QObject
{
    Q_OBJECT

public:
    Parser(Proto* proto, DisplayUnit* page, config* params);

    void parsePacket(const Packet& pkt);
    // Ends an upgrade: idle, progress 0, watchdog stopped, image dropped.
    void resetUpgrade();
    // The upgrade watchdog ran out.
    void upgradeTimeout();

    ParserState state() const { return m_state; }
    int bootAttempts() const { return m_bootAttempts; }
    // Enables the upgrade buttons, and the settings unless the unit sits in its bootloader.
    void enableControls();
    // The unit has answered from its bootloader since the port opened, and its application
    // has not answered a hello since: it is a display unit, even without an application.
    bool bootloaderAnswered() const { return m_inBootloader; }
    // "Start upgrade" is about to send its hello: what an earlier upgrade left is over.
    void upgradeStarting();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool stepByType(const Packet& pkt);
    void stepByState(const Packet& pkt);
    void onPacketParsed();

    int readNextParam();
    bool eraseIfSectorStart();
    bool sendNextBlock();
    bool showSerialNumber(const QByteArray& data);
    bool showVersion(const QByteArray& data);
    void send(uint8_t type, const QByteArray& payload = {});
    // Clears the status bar, except for the word that an upgrade failed and the old
    // firmware still runs, which stays until the next upgrade or connection.
    void clearStatus();
    void showOldFirmwareNotice();
    // An upgrade that ends before its last block, once the unit has erased flash, leaves no
    // application behind: the user is told, or the unit seems merely idle.
    void reportBrokenUpgrade();
    void showBrokenFlash();
    // Only the upgrade is offered: the settings stay disabled until the application has
    // answered a hello and its settings have been read.
    void offerUpgradeOnly();
    // The first erase was refused: the old application is still in flash.
    void startOldApplication();

    Proto* m_proto;
    DisplayUnit* m_page;
    config* m_params;
    uint32_t m_writeAddress;
    QVector<uint32_t> m_sectorStarts;
    int m_imageSize = 0;
    int m_bytesSent = 0;
    int m_readEnd = 7;
    int m_nextRead = 2;
    int m_bootAttemptLimit = 2;
    int m_bootAttempts = 0;
    ParserState m_state = ParserState::Idle;
    // An application without a serial number is sent to its bootloader once per connection;
    // when it comes back still without one, the conversation goes on without it.
    bool m_serialBootTried = false;
    // The running upgrade has had an erase confirmed: the old application is gone.
    bool m_flashErased = false;
    // The unit answered from its bootloader (or reported version 0), and its application
    // has not answered a hello since: there are no settings to show or to write.
    bool m_inBootloader = false;
    // The settings were held back for the bootloader; they come back once the application's
    // settings have been read.
    bool m_settingsHeld = false;
    // The upgrade's hello was answered by a bootloader (0x81), so no application will answer
    // it: the upgrade goes on from there, and its erase and block replies count although no
    // application answered.
    bool m_bootloaderUpgrade = false;
    // An upgrade ended before anything was erased, so the old application is still in
    // flash: once it answers, the user is told that the upgrade failed.
    bool m_oldFirmwareNotice = false;
};
