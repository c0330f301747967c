// Seeds of the targets that feed the pages: sessions of the simulated unit as the main dialog
// receives them (its version, its answers to the configuration page's read, its login level,
// the status, cell and master/slave sentences, its statistics records), and the parameters a
// configuration page keeps in the settings over a firmware update.
#include "FuzzTransport.h"
#include "Seeds.h"
#include "bms/BmsUnit.h"
#include "bms/CellsAndNetwork.h"
#include "bms/LiveUnitModel.h"
#include "bms/UnitStatistics.h"
#include "config/ConfigPage.h"
#include "link/SentenceCodec.h"
#include "link/bind/CSntcMap.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QThread>

namespace {

// The unit's answers to one query, as the transport's reader takes them.
QStringList ask(BmsUnit& unit, const QString& query)
{
    const QByteArray framed = SentenceCodec::frameText(query);
    unit.receive(framed.constData(), framed.size());
    QByteArray stream = unit.takeBytes();
    QStringList out;
    char buffer[Communicator::kLineBufferSize + 1];
    int length = 0;
    while (!stream.isEmpty()) {
        const int n = qMin(stream.size(), Communicator::kLineBufferSize - length);
        memcpy(buffer + length, stream.constData(), size_t(n));
        length += n;
        buffer[length] = 0;
        stream.remove(0, n);
        for (const SentenceCodec::Line& line : SentenceCodec::takeLines(buffer, length, Communicator::kLineBufferSize))
            if (line.valid)
                out << line.sentence;
    }
    return out;
}

// A configuration page of the program connected to the unit: its read of every parameter,
// answered by the unit. Returns the answers in the order the page took them. A parameter the
// unit does not know is answered 0, so the read gets to its end.
class ReadPage
{
public:
    ReadPage(BmsUnit& unit, const QString& version)
    {
        transport->moveToThread(&idle);
        transport->connected = true;
        transport->takeVersionReply(version);
        page = new ConfigPage(&map, transport, nullptr);
        page->slotReceivedVersionString(version);
        page->connectionStateChanged(true);
        for (int guard = 0; page->loading && guard < 10000; ++guard) {
            const QString prefix = page->expectedReplyPrefix;
            if (prefix.isEmpty())
                break;
            QString reply = prefix + QStringLiteral("00");
            for (const QString& s : ask(unit, prefix + QLatin1Char('?'))) {
                if (s.startsWith(prefix))
                    reply = s;
            }
            answers << reply;
            page->processSentence(reply);
        }
    }
    ~ReadPage()
    {
        delete page;
        delete transport;
    }

    CSntcMap map;
    QThread idle; // never started: what the page sends stays queued
    FuzzTransport* transport = new FuzzTransport;
    ConfigPage* page = nullptr;
    QStringList answers;
};

QByteArray lines(const QStringList& sentences)
{
    return sentences.join(QLatin1Char('\n')).toLatin1() + '\n';
}

QStringList askAll(BmsUnit& unit, const QStringList& queries)
{
    QStringList out;
    for (const QString& q : queries)
        out += ask(unit, q);
    return out;
}

// The main dialog's sessions: switches byte, then the lines.
bool makeDialogSeeds(const QString& root)
{
    const QString target = QStringLiteral("fuzz_main_dialog");
    bool ok = true;

    enum class Lines { FullRead, KeyParameters, Statistics };
    struct Session
    {
        const char* name;
        uint8_t switches;
        const char* firmware;
        Lines lines;
        bool masterSlave;
    };
    // Switches (see the target): 0x05 the status page's Cells tab in view, 0x06 its
    // Master/Slave tab, 0x12 the configuration page with a login waiting, 0x0B the update
    // page with Active Polling, 0x21 the statistics page while a manual export runs. Only one
    // session carries the whole configuration read: the page reads its parameters all over
    // again for every input, and each of them costs; it is kept within the length fuzz/run.sh
    // gives every input.
    const Session sessions[] = {
        {"status", 0x05, "2.0.19_RC9", Lines::FullRead, false},
        {"masterslave", 0x06, "2.1.2_RC3", Lines::KeyParameters, true},
        {"login", 0x12, "2.0.21.0", Lines::KeyParameters, false},
        {"update", 0x0B, "LED_TEST", Lines::KeyParameters, false},
        {"export", 0x21, "2.0.21.0", Lines::Statistics, false},
    };
    // The parameters the pages react to beyond showing them: the cell table, the flags, the
    // charger, the CAN speed, the periods, the network.
    const QStringList keyParameters = {
        QStringLiteral("CF2,0010,"), QStringLiteral("CF2,0013,"), QStringLiteral("CF2,0100,"),
        QStringLiteral("CF2,0111,"), QStringLiteral("CF2,0C02,"), QStringLiteral("CF2,1007,"),
        QStringLiteral("CF2,1008,"), QStringLiteral("CF2,1600,"), QStringLiteral("CF2,1800,"),
        QStringLiteral("CF2,1C05,"), QStringLiteral("CF2,1E00,")};
    for (const Session& s : sessions) {
        BmsSimConfig config;
        config.firmware = QLatin1String(s.firmware);
        config.loginLevel = 2;
        BmsUnit unit(config);
        LiveUnitModel live;
        live.install(unit);
        live.advance(5);
        UnitStatistics statistics(12); // a short event log
        statistics.setFrozen(true);
        statistics.install(unit);
        if (s.masterSlave)
            unit.params().setValue(0x1600, 0x804200); // the flags of a master in a network
        const QStringList version = ask(unit, QStringLiteral("VR1,?"));
        QStringList session = version;
        if (s.lines == Lines::Statistics) {
            session += askAll(unit, {QStringLiteral("SS1,?"), QStringLiteral("SS2,?")});
        } else {
            const ReadPage read(unit, version.value(0));
            for (const QString& answer : read.answers) {
                if (s.lines == Lines::FullRead || keyParameters.contains(answer.left(9)))
                    session << answer;
            }
            session += askAll(unit, {QStringLiteral("PW1,?"), QStringLiteral("CM1,1"), QStringLiteral("CS1,?")});
            QStringList queries;
            // The session with the whole read has room for the cells only.
            if (s.lines != Lines::FullRead) {
                for (const QString& name : LiveUnitModel::statusSentenceNames())
                    queries << name + QStringLiteral(",?");
                queries << QStringLiteral("LG1,?");
            }
            for (const char* name : {"BV2", "BT2", "BB2", "BT4", "BB4", "RS2"})
                queries << QLatin1String(name) + QStringLiteral(",?");
            session += askAll(unit, queries);
            if (s.masterSlave) {
                CellsAndNetwork::Options options;
                options.masterSlave = true;
                session += CellsAndNetwork(options).unsolicited(5000);
            }
            session += askAll(unit, {QStringLiteral("CM1,0")});
        }
        ok = seeds::write(root, target, QLatin1String(s.name), char(s.switches) + lines(session)) && ok;
    }
    return ok;
}

// The parameters a page kept over a firmware update, as the settings store holds them, and
// the unit's answers to the restore.
bool makeRestoreSeeds(const QString& root)
{
    const QString target = QStringLiteral("fuzz_config_restore");
    // The version of the target's switches 0.
    const QString version = QStringLiteral("VR1,BMS2,1234ABCD,2.0.21.0");
    BmsSimConfig config;
    config.firmware = QStringLiteral("2.0.21.0");
    BmsUnit unit(config);
    LiveUnitModel live;
    live.install(unit);

    const QString organisation = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    QCoreApplication::setOrganizationName(QStringLiteral("Korvaliteron"));
    QCoreApplication::setApplicationName(QStringLiteral("fuzz-seeds-restore"));
    QByteArray store;
    {
        const ReadPage read(unit, version);
        QSettings().clear();
        if (read.page->backupConfigToSettings()) {
            QSettings settings;
            settings.sync();
            QFile file(settings.fileName());
            if (file.open(QIODevice::ReadOnly))
                store = file.readAll();
            file.remove();
        }
    }
    QCoreApplication::setOrganizationName(organisation);
    QCoreApplication::setApplicationName(application);
    if (store.isEmpty())
        return false;
    // A few parameters of every width the store holds, not all of them: the restore waits for
    // the unit's confirmation of each, and every one costs the fuzzer time.
    QByteArray few;
    const QList<QByteArray> kept = {
        "CF2%2C0010=", "CF2%2C0100=", "CF2%2C0C02=", "CF2%2C0D03=", "CF2%2C1600=", "CF2%2C1800=", "CF2%2C1E00="};
    for (const QByteArray& line : store.split('\n')) {
        bool keep = !line.startsWith("CF2");
        for (const QByteArray& key : kept)
            keep = keep || line.startsWith(key);
        if (keep && !line.isEmpty())
            few += line + '\n';
    }
    store = few;

    // Switches 4: the user keeps the values as a file when the last try failed.
    bool ok = seeds::write(root, target, QStringLiteral("confirmed"), char(0) + store);
    ok = seeds::write(root, target, QStringLiteral("first-differs"), char(0) + store + '\0' + "CF2,0010,FF\n") && ok;
    QByteArray last = store;
    last.replace("Serial%20Number=", "Restore%20Failures=2\nSerial%20Number=");
    ok = seeds::write(root, target, QStringLiteral("last-try-fails"), char(4) + last + '\0' + "=\n=\n\n\n") && ok;
    return ok;
}

} // namespace

bool seeds::makePageSeeds(const QString& root)
{
    qputenv("VOSK_UNATTENDED_DIALOGS", "1");
    return makeDialogSeeds(root) && makeRestoreSeeds(root);
}
