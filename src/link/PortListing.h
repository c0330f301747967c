#pragma once

#include <QList>
#include <QString>
#include <functional>

// One serial port as every port scan of the program sees it.
struct SerialPortEntry
{
    QString portName;    // device path, e.g. /dev/ttyACM0
    QString description; // USB description, empty when unknown
};

// The one port-listing function of the program: the system's serial ports followed by
// the ports named in VOSK_EXTRA_PORTS ("path[|description];path[|description]...").
// Extra entries are listed after the system's and never twice.
//
// Asking the system is expensive (thousands of file opens in sysfs and the udev data), and
// the control-unit worker, the dongle check and the display link all scan often, so the
// system's part is kept: it is taken again when a device node appears in or vanishes from
// /dev (an inotify watch, read without blocking on each call), for a short while after such
// a change (udev fills in a new device's description a moment after its node appears), and
// at least every LinkTiming::portListRefreshMs. Where the watch cannot be set up, every call
// lists. VOSK_EXTRA_PORTS is read on every call. Safe to call from any thread.
QList<SerialPortEntry> listSerialPorts();

// The description by which the BLED112 Bluetooth dongle's serial port is known.
QString dongleDescription();
// Whether the port is the dongle's. The dongle speaks BGAPI and never finds its step again
// once another link's probe ("VR1,?" or a display hello) has reached it, so its port is the
// Bluetooth transport's alone: the control-unit handshake and the display-unit scan leave
// it out.
bool isDonglePort(const SerialPortEntry& port);

// Parses the VOSK_EXTRA_PORTS syntax; empty entries and entries without a path are skipped.
QList<SerialPortEntry> parseExtraPorts(const QString& spec);

namespace portlisting {

// How often the system's port list was taken since the program started.
int systemListings();

// Whether changes of the watched folder are seen; false means every call lists.
bool watchActive();

// Test-only seam: the system's port list comes from `lister` and the folder watched for
// device nodes is `folder`; the kept list is dropped. restoreSystemSource() goes back to the
// machine's ports and /dev.
using SystemLister = std::function<QList<SerialPortEntry>()>;
void setSystemSourceForTests(SystemLister lister, const QString& folder);
void restoreSystemSource();

} // namespace portlisting
