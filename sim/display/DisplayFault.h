#pragma once

#include <QString>
#include <QVector>

// Ways the simulated display unit misbehaves. Faults are data: a test runs one scenario over
// a table of them, and the command takes them on its command line.
enum class DisplayFaultMode {
    SilentHello,   // ignores hello packets
    ResendInstead, // answers 0x87 (send your last packet again) instead of the reply
    EraseFails,    // answers an erase with status "1"
    WriteFails,    // answers a block write with status "1"
    Silent,        // from the triggering packet on, answers nothing at all
    SplitBytes,    // sends its replies one byte at a time
    GarbageBefore, // sends stray bytes (0xC3 among them) before each reply
    BadEndBefore,  // sends a frame with a wrong end marker before each reply
    BadCrc,        // sends its replies with a wrong CRC
    BootHello,     // its bootloader answers hello with 0x81 (the bootloader is running)
};

// One fault: it hits packets of type onType (or any type for -1) once 'after' of them have
// been answered normally, and then 'times' of them (-1: all that follow).
struct DisplayFault
{
    DisplayFaultMode mode = DisplayFaultMode::SilentHello;
    int onType = -1;
    int after = 0;
    int times = -1;
};

struct DisplayFaultInfo
{
    QString name;
    DisplayFaultMode mode;
    int defaultType; // -1: any packet
    int defaultTimes;
    QString help;
};

// The named fault modes, in the order --help lists them.
const QVector<DisplayFaultInfo>& displayFaultModes();

// Parses "name[:key=value,...]" with the keys type (hex or decimal), after and times,
// for example "resend:type=0x82,after=3" or "silent:type=0x82,after=10".
bool parseDisplayFault(const QString& text, DisplayFault* fault, QString* error);

// The fault with a mode's defaults.
DisplayFault makeDisplayFault(DisplayFaultMode mode, int after = 0);
