// bms-sim: a simulated BMS control unit on a pseudo-terminal. Prints the terminal's path
// and answers the panel until stopped (Ctrl+C or SIGTERM).
#include "BmsSimulator.h"
#include "CanBusSim.h"
#include "CellsAndNetwork.h"
#include "LivePack.h"
#include "ModuleListSetup.h"

#include <algorithm>
#include <cmath>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

namespace {
// Set by the signal handler and polled by main's loop, which therefore notices a stop at its next
// pass, after a sleep of 50 ms and whatever work that pass does. Nothing resets it.
std::atomic<bool> g_stop{false};
// Not owned: it points at the unit on main's stack. It is null until the unit has started and
// again once it has stopped, so a reader must test it before use.
std::atomic<BmsSimulator*> g_unit{nullptr};
// The flag is set before the unit is told to stop. A main loop that was waiting inside the unit
// then finds g_stop already true when the wait is given up, and does not begin another pass.
void onSignal(int)
{
    g_stop = true;
    // The unit may be in the middle of a long answer at a slow line rate, and the main loop
    // itself may be waiting for the line to send a broadcast: both give up at once.
    if (BmsSimulator* unit = g_unit.load())
        unit->requestStop();
}
} // namespace

// Option values are checked before anything is built from them, then the CAN bus, the unit and the
// pack are put together, and the terminal is opened last. Exit status is 2 for a rejected option
// value, 1 when no pseudo-terminal can be opened, and 0 after a signal or a closed port. Messages
// go to stderr, so a script reading stdout gets the terminal's path from it and nothing mixed in.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("bms-sim"));

    // Its initial values double as the defaults of several options below, so the help text and a
    // run without those options agree with BmsSimConfig.
    BmsSimConfig config;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Simulated BMS control unit on a pseudo-terminal. Prints the terminal's path, then answers "
                       "the panel until stopped.\nStart the panel with VOSK_EXTRA_PORTS=<path>.\n\nFault modes "
                       "(--fault, repeatable or comma-separated):\n") +
        BmsFault::descriptions().join(QLatin1Char('\n')) +
        QStringLiteral("\n\nStatistics fault modes (--statistics-fault):\n") +
        StatisticsFault::descriptions().join(QLatin1Char('\n')) +
        QStringLiteral("\n\nCAN bus (--can-bus demo, or a JSON file as described in sim/bms/README.md). Device "
                       "faults, in a device's \"faults\" list:\n") +
        CanBusFault::descriptions().join(QLatin1Char('\n')) +
        QStringLiteral("\nUnit fault, in the top-level \"faults\" list:\n  can-echo  the unit repeats every CAN "
                       "frame it forwards"));
    parser.addHelpOption();
    const QCommandLineOption family(QStringLiteral("family"), QStringLiteral("Hardware family, BMS1 or BMS2."),
                                    QStringLiteral("name"), config.family);
    const QCommandLineOption serial(QStringLiteral("serial"), QStringLiteral("Serial number as hex digits."),
                                    QStringLiteral("hex"), config.serial);
    const QCommandLineOption firmware(QStringLiteral("firmware"),
                                      QStringLiteral("Firmware text, e.g. 2.0.19_RC9; \"boot\" for the bootloader."),
                                      QStringLiteral("text"), config.firmware);
    const QCommandLineOption fault(QStringLiteral("fault"), QStringLiteral("Fault mode, see below."),
                                   QStringLiteral("name[=N]"));
    const QCommandLineOption strings(QStringLiteral("strings"), QStringLiteral("Number of cell strings (1-31)."),
                                     QStringLiteral("n"), QStringLiteral("3"));
    const QCommandLineOption cells(QStringLiteral("cells"), QStringLiteral("Cells in each string."),
                                   QStringLiteral("n"), QStringLiteral("12"));
    // With the default of 20, an hour of simulated pack time passes in 3600 / 20 = 180 seconds.
    const QCommandLineOption speed(QStringLiteral("speed"),
                                   QStringLiteral("Simulated seconds of the pack per second (charge, drive)."),
                                   QStringLiteral("factor"), QStringLiteral("20"));
    const QCommandLineOption quiet(QStringLiteral("no-broadcast"),
                                   QStringLiteral("Answer queries only; send no status sentences unasked."));
    const QCommandLineOption verbose(QStringList{QStringLiteral("v"), QStringLiteral("verbose")},
                                     QStringLiteral("Print every sentence received and sent on stderr, after the "
                                                    "milliseconds since the start: when its last byte arrived or "
                                                    "was written."));
    // The default list is joined with commas here and split at commas again after parsing, so a
    // password cannot itself contain a comma.
    const QCommandLineOption passwords(QStringLiteral("passwords"),
                                       QStringLiteral("Passwords of login levels 1, 2, ..., comma-separated."),
                                       QStringLiteral("list"), config.passwords.join(QLatin1Char(',')));
    const QCommandLineOption loginLevel(QStringLiteral("login-level"),
                                        QStringLiteral("Login level the unit starts in (0: logged out)."),
                                        QStringLiteral("N"), QString::number(config.loginLevel));
    // Has no default: isSet() decides whether the unit is a master at all, and the value is read
    // as the number of units.
    const QCommandLineOption masterSlave(QStringLiteral("master-slave"),
                                         QStringLiteral("Be the master of a network of this many units: send "
                                                        "\"MS2\" rows and the keep-alive frame every second."),
                                         QStringLiteral("units"));
    // Counted in bytes, not bits: with a start bit, eight data bits and a stop bit, a byte takes
    // ten bits on the line, hence 57600 / 10 = 5760.
    const QCommandLineOption lineRate(QStringLiteral("line-rate"),
                                      QStringLiteral("Carry bytes both ways no faster than this many per second "
                                                     "(5760 for 57600 baud); 0 for as fast as possible."),
                                      QStringLiteral("bytes/s"), QStringLiteral("0"));
    const QCommandLineOption restartMs(QStringLiteral("restart-ms"),
                                       QStringLiteral("After \"RS1\" hear nothing for N ms, then send the start-up "
                                                      "banner (0: the banner at once). Only with --boot-prompt-ms 0: "
                                                      "otherwise \"RS1\" meets the bootloader's prompt."),
                                       QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption noCharger(QStringLiteral("no-charger"),
                                       QStringLiteral("No charger: the pack runs down and stands parked, never "
                                                      "charging (the panel refuses configuration, updates and "
                                                      "export while the unit charges)."));
    const QCommandLineOption charging(QStringLiteral("charging"),
                                      QStringLiteral("Report a charger that charges (\"CS1\" field 1 \"01\")."));
    const QCommandLineOption param(QStringLiteral("param"),
                                   QStringLiteral("Seed a parameter's raw value, e.g. 0x0800=0x8E (repeatable)."),
                                   QStringLiteral("ID=HEX"));
    const QCommandLineOption events(QStringLiteral("events"), QStringLiteral("Entries in the event log."),
                                    QStringLiteral("N"), QStringLiteral("300"));
    const QCommandLineOption statisticsFault(QStringLiteral("statistics-fault"),
                                             QStringLiteral("Statistics fault mode, see below."),
                                             QStringLiteral("name[=N]"));
    const QCommandLineOption canBus(QStringLiteral("can-bus"),
                                    QStringLiteral("CAN devices behind the unit: \"demo\" (a mixed bus) or a JSON "
                                                   "file. -v prints what each device does."),
                                    QStringLiteral("demo|file"));
    const QCommandLineOption modules(QStringLiteral("modules"),
                                     QStringLiteral("The module list the unit keeps (0x0C05 and the module entries): "
                                                    "SERIAL:STRING:CELLS,... in decimal, at most 32."),
                                     QStringLiteral("list"));
    const QCommandLineOption topology(QStringLiteral("topology"),
                                      QStringLiteral("Master/slave topology of the --master-slave units: parallel "
                                                     "(unit u in string u) or series (all in string 0)."),
                                      QStringLiteral("parallel|series"));
    const QCommandLineOption bootPrompt(
        QStringLiteral("boot-prompt-ms"),
        QStringLiteral("After \"RS1\" prompt \"#\" and stay in the bootloader when the panel answers within N ms, "
                       "else restart with the banner (0: no prompt, the banner at once)."),
        QStringLiteral("N"), QStringLiteral("1000"));
    const QCommandLineOption firmwareAfter(
        QStringLiteral("firmware-after"),
        QStringLiteral("Firmware text the unit runs once the panel has sent records to the bootloader, the last "
                       "one accepted, and closed the port (default: stay in the bootloader). A transfer that "
                       "broke off leaves the unit in its bootloader."),
        QStringLiteral("text"));
    const QCommandLineOption imageOut(QStringLiteral("image-out"),
                                      QStringLiteral("Write the records the bootloader accepted (each with its "
                                                     "2-byte length) to FILE when the panel's session ends."),
                                      QStringLiteral("file"));
    // Options have to be registered before process() runs. One left out of this list would be
    // refused as unknown on the command line, and its value could not be looked up afterwards.
    parser.addOptions({family,          serial,   firmware, fault,      strings,       cells,
                       speed,           quiet,    verbose,  passwords,  loginLevel,    masterSlave,
                       restartMs,       charging, param,    canBus,     lineRate,      events,
                       statisticsFault, modules,  topology, bootPrompt, firmwareAfter, imageOut});
    parser.addOption(noCharger);
    // Handles --help, unknown options and missing values by printing a message and ending the
    // process itself. The code below can therefore rely on the options being well formed, but
    // their values are still unchecked text.
    parser.process(app);

    config.family = parser.value(family);
    config.serial = parser.value(serial);
    config.firmware = parser.value(firmware);
    // Position decides the level, and empty entries are kept: "a,,c" gives "a", "" and "c", so "c"
    // still belongs to level 3.
    config.passwords = parser.value(passwords).split(QLatin1Char(','));
    // toInt() returns 0 for text that is no number, and 0 is a valid level (logged out). Only the
    // flag tells "abc" from "0".
    bool levelOk = false;
    config.loginLevel = parser.value(loginLevel).toInt(&levelOk);
    if (!levelOk || config.loginLevel < 0) {
        std::fprintf(stderr, "bms-sim: bad login level \"%s\"\n", qPrintable(parser.value(loginLevel)));
        return 2;
    }
    // As with the login level, 0 has a meaning of its own here (the banner at once), so a failed
    // conversion must be recognised by the flag and not by the result.
    bool restartOk = false;
    config.restartMs = parser.value(restartMs).toInt(&restartOk);
    if (!restartOk || config.restartMs < 0) {
        std::fprintf(stderr, "bms-sim: bad restart time \"%s\"\n", qPrintable(parser.value(restartMs)));
        return 2;
    }
    bool promptOk = false;
    config.bootPromptMs = parser.value(bootPrompt).toInt(&promptOk);
    if (!promptOk || config.bootPromptMs < 0) {
        std::fprintf(stderr, "bms-sim: bad prompt time \"%s\"\n", qPrintable(parser.value(bootPrompt)));
        return 2;
    }
    config.firmwareAfter = parser.value(firmwareAfter);
    // Gathered here because the pack that takes them does not exist yet. --param, --modules and
    // --topology share this list, and it is applied in list order once the pack is installed.
    QList<QPair<int, uint32_t>> seeds;
    for (const QString& text : parser.values(param)) {
        // "0x0800=0x8E" becomes "0x0800" and "0x8E". Without a "=" there is one part, and value(1)
        // below yields an empty text that fails to convert instead of reading past the list.
        const QStringList parts = text.split(QLatin1Char('='));
        bool idOk = false;
        bool valueOk = false;
        // Base 16 takes the digits with or without "0x", so "0800" and "0x0800" both give 2048.
        // Trimming allows blanks around the "=" in a quoted argument.
        const int id = parts.value(0).trimmed().toInt(&idOk, 16);
        const uint32_t value = parts.value(1).trimmed().toUInt(&valueOk, 16);
        // The size test catches "1=2=3", whose first two parts convert without error. An ID must
        // fit 16 bits; a value may use all 32, and toUInt() fails beyond that.
        if (parts.size() != 2 || !idOk || !valueOk || id < 0 || id > 0xFFFF) {
            std::fprintf(stderr, "bms-sim: bad parameter \"%s\" (ID=HEX, e.g. 0x0800=0x8E)\n", qPrintable(text));
            return 2;
        }
        seeds.append({id, value});
    }
    if (parser.isSet(modules)) {
        QString error;
        if (!modulelist::parseModules(parser.value(modules), &seeds, &error)) {
            std::fprintf(stderr, "bms-sim: --modules: %s\n", qPrintable(error));
            return 2;
        }
    }
    if (parser.isSet(topology)) {
        QString error;
        // The number of units comes from --master-slave and is 0 when that option was not given.
        if (!modulelist::topologySeeds(parser.value(topology), parser.value(masterSlave).toInt(), &seeds, &error)) {
            std::fprintf(stderr, "bms-sim: --topology: %s\n", qPrintable(error));
            return 2;
        }
    }
    // The option can be repeated and each occurrence can hold several names: "--fault a,b --fault
    // c" makes two parseList() calls, both on config.faults. This has to be done before the unit
    // is constructed from config.
    const QStringList faultTexts = parser.values(fault);
    for (const QString& text : faultTexts) {
        QString error;
        if (!BmsFault::parseList(text, &config.faults, &error)) {
            std::fprintf(stderr, "bms-sim: %s\n", qPrintable(error));
            return 2;
        }
    }

    // Kept apart from config because these go to the pack's statistics, which are reachable only
    // after LivePack has been constructed.
    QList<StatisticsFault> statisticsFaults;
    for (const QString& text : parser.values(statisticsFault)) {
        QString error;
        if (!StatisticsFault::parseList(text, &statisticsFaults, &error)) {
            std::fprintf(stderr, "bms-sim: %s\n", qPrintable(error));
            return 2;
        }
    }

    bool rateOk = false;
    const int rate = parser.value(lineRate).toInt(&rateOk);
    if (!rateOk || rate < 0) {
        std::fprintf(stderr, "bms-sim: bad line rate \"%s\"\n", qPrintable(parser.value(lineRate)));
        return 2;
    }
    // Null means no CAN bus was asked for, and later code tests the pointer for that. Declared
    // before the unit, it is destroyed after it, so the bus outlives the unit it is installed on.
    std::unique_ptr<CanBusSim> bus;
    if (parser.isSet(canBus)) {
        QString error;
        const QString source = parser.value(canBus);
        // "demo" is a reserved word here; a file of that name has to be given as "./demo". A null
        // result is the sign of failure.
        bus = source == QLatin1String("demo") ? CanBusSim::demo() : CanBusSim::fromFile(source, &error);
        if (!bus) {
            std::fprintf(stderr, "bms-sim: --can-bus: %s\n", qPrintable(error));
            return 2;
        }
    }

    BmsSimulator unit(config);
    unit.setLineRate(rate);
    if (parser.isSet(imageOut)) {
        const QString path = parser.value(imageOut);
        // The path is captured by value because the sink is called long after this block, and the
        // local string with it, has ended.
        unit.unit().setImageSink([path](const QByteArray& records) {
            QFile file(path);
            // Truncating means a later session's records replace the earlier ones. A short write
            // counts as a failure too, since write() returns the number of bytes taken, or -1.
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(records) != records.size())
                std::fprintf(stderr, "bms-sim: cannot write %s\n", qPrintable(path));
            else
                std::fprintf(stderr, "bms-sim: %d bytes of records written to %s\n", int(records.size()),
                             qPrintable(path));
        });
    }
    LivePack::Options packOptions;
    packOptions.strings = parser.value(strings).toInt();
    packOptions.cellsPerString = parser.value(cells).toInt();
    packOptions.speed = parser.value(speed).toDouble();
    packOptions.events = parser.value(events).toInt();
    LivePack live(packOptions);
    LiveUnitModel& pack = live.model();
    // Comes before the parameter writes below, so the seeds and the configuration bits go to a
    // pack already installed on the unit.
    live.installPack(unit);
    pack.setChargingForced(parser.isSet(charging));
    pack.setChargerAbsent(parser.isSet(noCharger));
    for (const auto& seed : seeds)
        pack.setParameter(seed.first, seed.second);
    // The bits are ORed in after the seeds were applied, so a value given with --param=0x1600=...
    // keeps its other bits: a reading of 0x1 becomes 0x4201.
    if (bus) {
        bus->install(unit.unit());
        // The unit reports CAN devices in use.
        pack.setParameter(0x1600, pack.parameter(0x1600) | 0x4200u);
    }
    live.statistics().setFaults(statisticsFaults);
    // A reference into live, so the two assignments below change the options live itself holds.
    // They are made before installPerCell(), and the main loop reads masterSlave through the same
    // reference.
    CellsAndNetwork::Options& network = live.network();
    network.masterSlave = parser.isSet(masterSlave);
    network.networkUnits = parser.value(masterSlave).toInt();
    // The mask contains the CAN bits as well (0x4804200 = 0x4800000 + 0x4200), so using a CAN bus
    // and master/slave together gives the same result as master/slave alone.
    if (network.masterSlave) // configured for master/slave operation, with per-cell balancing currents
        pack.setParameter(0x1600, pack.parameter(0x1600) | 0x4804200u);
    live.installPerCell(unit);
    const bool chatty = parser.isSet(verbose);
    // The common zero of the times printed with -v, for sentences and CAN lines alike, so the two
    // can be compared directly.
    const qint64 startMs = BmsSimulator::nowMs();
    if (chatty) {
        // Each sentence is printed as its last byte arrives or leaves: a query when it came,
        // however long the unit then takes (a delay, the answers before it), and a reply as
        // it leaves, which on a throttled line is long after the unit queued it. A query is
        // printed before the unit can take it, so its reply always comes after it.
        auto printing = std::make_shared<std::mutex>();
        // Both observers hold the mutex through a shared pointer, which keeps it alive after this
        // block ends. It lets one of them print at a time.
        unit.setArrivedObserver([startMs, printing](qint64 atMs, const QString& sentence) {
            std::lock_guard<std::mutex> lock(*printing);
            std::fprintf(stderr, "%8lld -> %s\n", static_cast<long long>(atMs - startMs), qPrintable(sentence));
        });
        unit.setWrittenObserver([startMs, printing](qint64 atMs, const QString& sentence) {
            std::lock_guard<std::mutex> lock(*printing);
            std::fprintf(stderr, "%8lld <- %s\n", static_cast<long long>(atMs - startMs), qPrintable(sentence));
        });
    }
    // The observers are set before this, so the first sentence is already seen by them. The path
    // printed further down is asked for only after a successful start.
    if (!unit.start()) {
        std::fprintf(stderr, "bms-sim: cannot open a pseudo-terminal\n");
        return 1;
    }
    // Stopping by signal works from the moment the path is out: whoever reads it may talk
    // to the unit and stop it at once.
    g_unit = &unit;
    // Installed after g_unit is set, so the handler can reach the unit from its first call. Until
    // here a signal ends the process in the default way.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::printf("%s\n", qPrintable(unit.slavePath()));
    // When stdout is a pipe it is buffered in full, and a script waiting for the path would
    // otherwise get nothing while the loop below runs.
    std::fflush(stdout);

    if (!parser.isSet(quiet))
        live.startBroadcast(unit);

    const CellsAndNetwork& perCell = live.perCell();
    // Starting at the current time makes the first batch due on the loop's first pass.
    qint64 nextBroadcast = BmsSimulator::nowMs();
    // Two ways out: a signal, or the port no longer being open.
    while (!g_stop && unit.isPortOpen()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // A unit a fault made go quiet sends nothing by itself either.
        const bool quietUnit = unit.unit().isQuiet();
        if (network.masterSlave && BmsSimulator::nowMs() >= nextBroadcast) {
            // Counted from the due time and not from now, so delays do not add up: a batch due at
            // 10000 and sent at 10030 is followed by one due at 11000. After a long hold-up the
            // missed batches go out one per pass until the schedule has caught up.
            nextBroadcast += 1000;
            for (const QString& sentence : perCell.unsolicited(BmsSimulator::nowMs())) {
                // The quiet test sits inside the loop, so sentences produced during silence are
                // dropped and not saved for later, while the schedule goes on.
                if (!quietUnit)
                    unit.sendSentence(sentence);
            }
        }
        if (bus) {
            // The bus is ticked on every pass, even for a quiet unit; silence holds back the
            // sentences, not the devices' time.
            for (const QString& sentence : bus->tick()) {
                if (!quietUnit)
                    unit.sendSentence(sentence);
            }
            // The log is taken on every pass whether or not it is printed; -v decides only about
            // the printing.
            const QStringList did = bus->takeLog();
            for (const QString& line : did) {
                if (chatty)
                    std::fprintf(stderr, "%8lld CAN %s\n", static_cast<long long>(BmsSimulator::nowMs() - startMs),
                                 qPrintable(line));
            }
        }
    }
    // Asked before stop(), so the message tells of a port that closed during the run and not of
    // the shutdown below.
    if (!unit.isPortOpen())
        std::fprintf(stderr, "bms-sim: port closed\n");
    // The unit first: the broadcast may be waiting for the line the unit holds.
    unit.stop();
    live.stop();
    // The signal handlers stay installed, so the pointer is cleared before the unit goes out of
    // scope; a signal arriving after this finds null and leaves the unit alone.
    g_unit = nullptr;
    return 0;
}
