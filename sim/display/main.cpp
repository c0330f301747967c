// display-sim: a simulated display unit on a pseudo-terminal. Prints the terminal's path and
// answers the panel until stopped (Ctrl+C or SIGTERM).

#include "display/DisplayUnitSim.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <QTimer>

#include <atomic>
#include <csignal>

namespace {

// Longest debug text that fits one packet with its terminating zero.
constexpr int kMaxDebugText = 200;

// The handler only sets this flag, because Qt calls such as quit() must not be made from a signal
// handler. A timer in main polls it.
std::atomic<bool> g_stop{false};
void onSignal(int)
{
    g_stop = true;
}

QString faultHelp()
{
    QString text = QStringLiteral("Fault modes (--fault NAME[:type=T,after=N,times=N]):\n");
    // Built from the mode table, so a mode added there appears in the help too. Names are padded
    // on the right to 12 columns, the length of "silent-hello".
    for (const DisplayFaultInfo& info : displayFaultModes())
        text += QStringLiteral("  %1  %2\n").arg(info.name, -12).arg(info.help);
    text += QStringLiteral("  type: only packets of this type (e.g. 0x82); after: answer N of them normally\n"
                           "  first; times: how many to hit (-1: all).\n"
                           "Example: --fault silent:type=0x82,after=20   (silence mid-upgrade)\n");
    return text;
}

// "x.y.z", each part 0 to 255, as the unit's version word.
bool parseVersion(const QString& text, uint32_t* word)
{
    // At most three digits per part keeps toInt from overflowing; 256 to 999 still match and are
    // refused by the range check below.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$")).match(text);
    if (!match.hasMatch())
        return false;
    const int major = match.captured(1).toInt();
    const int minor = match.captured(2).toInt();
    const int patch = match.captured(3).toInt();
    // versionWordOf masks each part to one byte, so without this check 256 would quietly become 0.
    if (major > 255 || minor > 255 || patch > 255)
        return false;
    *word = DisplayUnitModel::versionWordOf(major, minor, patch);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("display-sim"));

    QCommandLineParser parser;
    // The fault modes go into the description because the help prints it ahead of the options,
    // which is why the text of --fault says "see above".
    parser.setApplicationDescription(
        QStringLiteral("Simulated display unit on a pseudo-terminal. Start the panel with\n"
                       "VOSK_EXTRA_PORTS=<printed path> to find it like a USB device.\n\n") +
        faultHelp());
    parser.addHelpOption();
    QCommandLineOption serial(QStringLiteral("serial"), QStringLiteral("Serial number, hexadecimal (24 bits)."),
                              QStringLiteral("hex"), QStringLiteral("a1b2c3"));
    QCommandLineOption version(QStringLiteral("firmware"), QStringLiteral("Application firmware version."),
                               QStringLiteral("x.y.z"), QStringLiteral("1.4.2"));
    QCommandLineOption versionAfter(
        QStringLiteral("firmware-after"),
        QStringLiteral("Firmware version the unit reports once an upgrade has written a whole image "
                       "(default: the version it had)."),
        QStringLiteral("x.y.z"));
    QCommandLineOption bootloader(QStringLiteral("bootloader"),
                                  QStringLiteral("How the bootloader answers a hello: 86 (as the application "
                                                 "does; it then reports version 0) or 81 (\"the bootloader is "
                                                 "running\")."),
                                  QStringLiteral("86|81"), QStringLiteral("86"));
    QCommandLineOption startInBootloader(QStringLiteral("start-in-bootloader"),
                                         QStringLiteral("Start in the bootloader."));
    QCommandLineOption corrupted(QStringLiteral("corrupted"),
                                 QStringLiteral("No valid application in flash: the unit stays in its bootloader."));
    QCommandLineOption param(QStringLiteral("param"), QStringLiteral("Parameter value, e.g. 6=200 (repeatable)."),
                             QStringLiteral("id=value"));
    QCommandLineOption fault(QStringLiteral("fault"), QStringLiteral("Fault mode (repeatable), see above."),
                             QStringLiteral("spec"));
    QCommandLineOption verbose(QStringLiteral("verbose"), QStringLiteral("Print every frame received."));
    QCommandLineOption dumpFlash(
        QStringLiteral("dump-flash"),
        QStringLiteral("On exit, write the flash from 0x0800C000 on (the blocks written, up to "
                       "the first gap) to this file."),
        QStringLiteral("file"));
    QCommandLineOption debugText(QStringLiteral("debug-text"),
                                 QStringLiteral("The application follows each answer to a hello with this debug "
                                                "text (0xC0)."),
                                 QStringLiteral("text"));
    parser.addOptions({serial, version, versionAfter, bootloader, startInBootloader, corrupted, param, fault, verbose,
                       dumpFlash, debugText});
    // Prints the help or an error and exits by itself for --help and unknown options, so the code
    // below sees only options that exist.
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    // Declared after app, so it is destroyed first. The reference to its unit is used for all the
    // settings below, which are in place before start() lets a frame in.
    DisplayUnitSim sim;
    DisplayUnitModel& unit = sim.unit();

    bool ok = false;
    const uint32_t serialNumber = parser.value(serial).toUInt(&ok, 16);
    // Bad arguments end with exit code 2; a failure of the pseudo-terminal or the dump file ends
    // with 1. A serial number of 0 is accepted and gives a unit whose number can still be burnt by
    // a parameter write.
    if (!ok) {
        err << "display-sim: bad serial number \"" << parser.value(serial) << "\"\n";
        return 2;
    }
    unit.setSerialNumber(serialNumber);

    uint32_t versionWord = 0;
    if (!parseVersion(parser.value(version), &versionWord)) {
        err << "display-sim: bad firmware version \"" << parser.value(version) << "\"\n";
        return 2;
    }
    unit.setVersionWord(versionWord);
    // versionWord can be reused because the unit already has its own copy of the first version.
    // 0.0.0 must be refused here, since the model takes 0 to mean "keep the version it had".
    if (parser.isSet(versionAfter)) {
        // Version 0 is what a bootloader reports, not an application.
        if (!parseVersion(parser.value(versionAfter), &versionWord) || versionWord == 0) {
            err << "display-sim: bad firmware version \"" << parser.value(versionAfter) << "\"\n";
            return 2;
        }
        unit.setVersionAfterUpgrade(versionWord);
    }

    const QString bootloaderKind = parser.value(bootloader);
    if (bootloaderKind == QLatin1String("86")) {
        unit.setBootloaderHelloReply(displaypacket::Hello);
    } else if (bootloaderKind == QLatin1String("81")) {
        unit.setBootloaderHelloReply(displaypacket::EnterBootloader);
    } else {
        err << "display-sim: --bootloader takes 86 or 81, not \"" << bootloaderKind << "\"\n";
        return 2;
    }

    // Runs after --serial and --firmware, so 0=... or 1=... replaces what those set. The id is
    // decimal; the value may also be hexadecimal, so 6=200 and 6=0xC8 are the same. A repeated id
    // keeps its last value.
    for (const QString& entry : parser.values(param)) {
        bool idOk = false, valueOk = false;
        const int id = entry.section(QLatin1Char('='), 0, 0).toInt(&idOk);
        const uint32_t value = entry.section(QLatin1Char('='), 1).toUInt(&valueOk, 0);
        if (!idOk || !valueOk || id < 0 || id > 7) {
            err << "display-sim: bad parameter \"" << entry << "\"\n";
            return 2;
        }
        unit.setParameter(id, value);
    }

    // Collected first because setFaults replaces the whole list: a call per option would keep only
    // the last one. Each entry gets its own counters, even when two name the same mode.
    QVector<DisplayFault> faults;
    for (const QString& entry : parser.values(fault)) {
        DisplayFault parsed;
        QString problem;
        if (!parseDisplayFault(entry, &parsed, &problem)) {
            err << "display-sim: " << problem << "\n";
            return 2;
        }
        faults.append(parsed);
    }
    unit.setFaults(faults);

    if (parser.isSet(debugText)) {
        // The limit counts UTF-8 bytes, not characters: an accented letter such as é takes two. A
        // zero inside is refused because zero is what ends the text in the packet.
        const QByteArray text = parser.value(debugText).toUtf8();
        if (text.isEmpty() || text.size() > kMaxDebugText || text.contains('\0')) {
            err << "display-sim: the debug text must have 1 to " << kMaxDebugText << " bytes\n";
            return 2;
        }
        unit.setDebugText(text);
    }

    // This option wins when both are given, and implies the bootloader. Such a unit leaves the
    // bootloader only after a new image has been written, whereas --start-in-bootloader alone
    // keeps the application valid and "start application" runs it at once.
    if (parser.isSet(corrupted)) {
        unit.setApplicationValid(false);
        unit.setMode(DisplayUnitModel::Mode::Bootloader);
    } else if (parser.isSet(startInBootloader)) {
        unit.setMode(DisplayUnitModel::Mode::Bootloader);
    }

    if (parser.isSet(verbose)) {
        // The signal comes after the unit has answered, so the mode printed is the one the packet
        // led to: the 0x81 that moves a unit out of its application is shown with "bootloader".
        // The captured references stay valid because main does not return while the event loop
        // runs.
        QObject::connect(&sim, &DisplayUnitSim::frameReceived, [&](quint8 type) {
            const char* mode = unit.mode() == DisplayUnitModel::Mode::Application ? "application" : "bootloader";
            err << QStringLiteral("received 0x%1 (%2)\n").arg(uint(type), 2, 16, QLatin1Char('0')).arg(mode);
            err.flush();
        });
    }

    if (!sim.start()) {
        err << "display-sim: cannot open a pseudo-terminal: " << sim.errorString() << "\n";
        return 1;
    }
    // Stopping by signal works from the moment the path is out.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // The path goes to stdout and error messages go to stderr, so a script can read the path as
    // the first line. Without the flush it would stay in the buffer while the event loop runs.
    out << sim.portPath() << "\n";
    out.flush();
    QTimer stopCheck;
    QObject::connect(&stopCheck, &QTimer::timeout, &app, [&app] {
        if (g_stop)
            app.quit();
    });
    // Checks ten times a second, so a signal takes effect within about 100 ms. quit() then makes
    // exec() return normally, which lets the flash dump below run.
    stopCheck.start(100);
    const int result = app.exec();

    // Written after the loop has ended, so it holds the final state of the flash. When no block
    // was written at the image base the image is empty; write() then returns 0, which is no error,
    // and the file is left empty.
    if (parser.isSet(dumpFlash)) {
        QFile dump(parser.value(dumpFlash));
        if (!dump.open(QIODevice::WriteOnly | QIODevice::Truncate) || dump.write(unit.flashImage()) < 0) {
            err << "display-sim: cannot write " << dump.fileName() << ": " << dump.errorString() << "\n";
            return 1;
        }
    }
    return result;
}
