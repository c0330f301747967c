// bms-sim: a simulated BMS control unit on a pseudo-terminal. Prints the terminal's path
// and answers the panel until stopped (Ctrl+C or SIGTERM).
#include "BmsSimulator.h"
#include "LiveUnitModel.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {
std::atomic<bool> g_stop{false};
void onSignal(int)
{
    g_stop = true;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("bms-sim"));

    BmsSimConfig config;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Simulated BMS control unit on a pseudo-terminal. Prints the terminal's path, then answers "
                       "the panel until stopped.\nStart the panel with VOSK_EXTRA_PORTS=<path>.\n\nFault modes "
                       "(--fault, repeatable or comma-separated):\n") +
        BmsFault::descriptions().join(QLatin1Char('\n')));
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
    const QCommandLineOption speed(QStringLiteral("speed"),
                                   QStringLiteral("Simulated seconds of the pack per second (charge, drive)."),
                                   QStringLiteral("factor"), QStringLiteral("20"));
    const QCommandLineOption quiet(QStringLiteral("no-broadcast"),
                                   QStringLiteral("Answer queries only; send no status sentences unasked."));
    const QCommandLineOption verbose(QStringList{QStringLiteral("v"), QStringLiteral("verbose")},
                                     QStringLiteral("Print every sentence received and sent on stderr."));
    parser.addOptions({family, serial, firmware, fault, strings, cells, speed, quiet, verbose});
    parser.process(app);

    config.family = parser.value(family);
    config.serial = parser.value(serial);
    config.firmware = parser.value(firmware);
    const QStringList faultTexts = parser.values(fault);
    for (const QString& text : faultTexts) {
        QString error;
        if (!BmsFault::parseList(text, &config.faults, &error)) {
            std::fprintf(stderr, "bms-sim: %s\n", qPrintable(error));
            return 2;
        }
    }

    BmsSimulator unit(config);
    LiveUnitModel pack(parser.value(strings).toInt(), parser.value(cells).toInt());
    pack.setSpeed(parser.value(speed).toDouble());
    pack.install(unit);
    if (!unit.start()) {
        std::fprintf(stderr, "bms-sim: cannot open a pseudo-terminal\n");
        return 1;
    }
    std::printf("%s\n", qPrintable(unit.slavePath()));
    std::fflush(stdout);

    if (!parser.isSet(quiet))
        pack.startBroadcast(unit);

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    const bool chatty = parser.isSet(verbose);
    int shownIn = 0;
    int shownOut = 0;
    while (!g_stop && unit.isPortOpen()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!chatty)
            continue;
        const QList<BmsSimulator::Record> in = unit.received();
        for (; shownIn < in.size(); ++shownIn)
            std::fprintf(stderr, "-> %s\n", qPrintable(in.at(shownIn).sentence));
        const QList<BmsSimulator::Record> out = unit.sent();
        for (; shownOut < out.size(); ++shownOut)
            std::fprintf(stderr, "<- %s\n", qPrintable(out.at(shownOut).sentence));
    }
    if (!unit.isPortOpen())
        std::fprintf(stderr, "bms-sim: port closed\n");
    pack.stop();
    unit.stop();
    return 0;
}
