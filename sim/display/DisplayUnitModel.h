#pragma once

#include "display/DisplayFault.h"
#include "external/DisplayPacketCodec.h"
#include "external/Packet.h"

#include <QMap>
#include <QSet>
#include <QVector>
#include <array>

// What a display unit answers, without any port: frames in, bytes out. The simulated unit
// on a pseudo-terminal and in-process tests both drive it.
//
// Application: hello, serial number, firmware version and parameters (read and write);
// "enter bootloader" switches to the bootloader. Bootloader: hello, enter bootloader, erase,
// block write, start application, serial number, and a version of 0; it answers anything
// else with 0x81 ("the bootloader is running"). Units differ in how their bootloader answers
// a hello: some as their application does (0x86, then version 0 tells it is the
// bootloader), others with 0x81 (so does any bootloader with the boot-hello fault). A frame
// whose CRC does not match is answered with 0x87 (resend).
class DisplayUnitModel
{
public:
    enum class Mode { Application, Bootloader };

    struct Output
    {
        QByteArray bytes;
        bool oneByteAtATime = false;
    };

    DisplayUnitModel();

    QVector<Output> handle(const displaypacket::Frame& frame);

    Mode mode() const { return m_mode; }
    void setMode(Mode mode) { m_mode = mode; }
    // Without a valid application, "start application" leaves the unit in its bootloader.
    bool applicationValid() const { return m_applicationValid; }
    void setApplicationValid(bool valid) { m_applicationValid = valid; }
    // The packet type the bootloader answers a hello with: Hello (0x86) or EnterBootloader
    // (0x81).
    uint8_t bootloaderHelloReply() const { return m_bootloaderHelloReply; }
    void setBootloaderHelloReply(uint8_t type) { m_bootloaderHelloReply = type; }
    // The version the application reports once an upgrade has written a whole image and
    // started it; 0 keeps the version it had.
    void setVersionAfterUpgrade(uint32_t word) { m_versionAfterUpgrade = word; }

    // 0 is a unit whose serial number was never burnt; a write of parameter 0 burns it once.
    uint32_t serialNumber() const { return m_serial; }
    void setSerialNumber(uint32_t serial) { m_serial = serial; }
    uint32_t versionWord() const { return m_versionWord; }
    void setVersionWord(uint32_t word) { m_versionWord = word; }
    static uint32_t versionWordOf(int major, int minor, int patch);
    uint32_t parameter(int id) const;
    void setParameter(int id, uint32_t value);

    // When set, the application follows each answer to a hello with this debug text (0xC0).
    void setDebugText(const QByteArray& text) { m_debugText = text; }

    void setFaults(const QVector<DisplayFault>& faults);
    bool muted() const { return m_muted; }

    // What came in: every well-formed frame as (type, payload with padding), oldest first.
    const QVector<Packet>& received() const { return m_received; }
    int crcErrors() const { return m_crcErrors; }
    // Flash written since start, by block address: the 64 bytes each block announces, those
    // the frame did not carry as zeros.
    const QMap<uint32_t, QByteArray>& flash() const { return m_flash; }
    // The bytes written from the image base on, block after block, up to the first gap.
    QByteArray flashImage() const;
    QVector<uint32_t> erasedSectors() const { return m_erasedOrder; }

private:
    struct ActiveFault
    {
        DisplayFault fault;
        int seen = 0;
        int hits = 0;
    };

    bool faultHits(DisplayFaultMode mode, uint8_t type);
    QVector<Output> reply(uint8_t requestType, uint8_t type, const QByteArray& payload);
    QVector<Output> applicationAnswer(uint8_t type, const QByteArray& payload);
    QVector<Output> bootloaderAnswer(uint8_t type, const QByteArray& payload);
    int sectorIndexOf(uint32_t address) const;

    Mode m_mode = Mode::Application;
    bool m_applicationValid = true;
    uint32_t m_serial = 0x00A1B2C3;
    uint32_t m_versionWord;
    uint8_t m_bootloaderHelloReply = displaypacket::Hello;
    uint32_t m_versionAfterUpgrade = 0;
    // An erase or block write was refused after flash had been erased: what flash holds is
    // not a whole image, and the bootloader will not start it.
    bool m_imageBroken = false;
    std::array<uint32_t, 8> m_parameters{};
    QVector<ActiveFault> m_faults;
    bool m_muted = false;
    QVector<Packet> m_received;
    int m_crcErrors = 0;
    QMap<uint32_t, QByteArray> m_flash;
    QSet<int> m_erased;
    QVector<uint32_t> m_erasedOrder;
    QByteArray m_debugText;
};
