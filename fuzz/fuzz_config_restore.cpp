// libFuzzer target: the restore of the parameters kept over a control-unit firmware update,
// as the configuration page reads them back from the settings store ("CF2,<id>" keys, the
// unit's serial number, the count of failed restores) and sends them to the unit; with the
// unit's confirmations, and with the kept values offered as a configuration file when the
// last try failed.
//
// Input: a first byte of switches, the settings file up to the first zero byte, then the
// unit's replies, one line for each wait for a confirmation: "=" confirms the value sent, an
// empty line lets the wait run out, any other line is what the unit says then. Once the lines
// are used up the unit confirms. Switches: bits 0-1 the unit's firmware, bit 2 the user saves
// the kept values as a file when asked.
//
// The page is built once (it takes far longer than an input). Every input gets a settings
// file of its own, a transport that has queued nothing, no dialog answer armed, and a page
// that has taken no value from the unit (without redrawing its widgets, which would cost
// more than the restore).
#include "FuzzApplication.h"
#include "FuzzTransport.h"
#include "config/ConfigFileCheck.h"
#include "config/ConfigPage.h"
#include "config/ConfigTiming.h"
#include "link/SentenceCodec.h"
#include "link/bind/CSntcMap.h"
#include "widgets/FileDialog.h"
#include "widgets/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstddef>
#include <cstdint>

namespace {

const char* const kVersions[] = {"VR1,BMS2,1234ABCD,2.0.21.0", "VR1,BMS1,0000ABCD,2.0.19_RC9",
                                 "VR1,BMS2,1234ABCD,2.1.2_RC3", "VR1,BMS2,F234ABCD,2.1.5_SCiB"};

void quiet(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg) {
        fprintf(stderr, "%s\n", qPrintable(text));
        abort();
    }
}

// The unit: takes what the page wrote and answers each wait for a confirmation as the input
// says.
class RestoreUnit : public FuzzTransport
{
public:
    qint64 write(const char* data, qint64 size) override
    {
        QByteArray line(data, int(size));
        if (line.endsWith('\r'))
            line.chop(1);
        QString sentence;
        // The restore writes nothing but parameters, each in the form the unit reads.
        if (!SentenceCodec::checkLine(line, &sentence))
            __builtin_trap();
        const QStringList fields = sentence.split(QLatin1Char(','));
        if (fields.value(0) == QLatin1String("CF2")) {
            bool idOk = false;
            bool valueOk = false;
            fields.value(1).toUInt(&idOk, 16);
            fields.value(2).toUInt(&valueOk, 16);
            if (fields.size() != 3 || fields.at(1).size() != 4 || !idOk || !valueOk || fields.at(2).size() > 8)
                __builtin_trap();
            lastWrite = sentence;
        } else if (sentence != QLatin1String("RS1")) {
            __builtin_trap();
        }
        return size;
    }

    QString lastWrite;
};

struct Rig
{
    CSntcMap map;
    QThread idle; // the transport's thread, never started: what the page sends stays queued
    RestoreUnit* unit = new RestoreUnit;
    ConfigPage* page = nullptr;
    QTimer pump;
    QList<QString> replies;
    QTemporaryDir files;

    Rig()
    {
        unit->moveToThread(&idle);
        unit->connected = true;
        page = new ConfigPage(&map, unit, nullptr);
        // While the page waits for a confirmation, the queued sentence goes out and the
        // unit's answer comes back, as the worker and the main dialog would carry them.
        pump.setInterval(0);
        QObject::connect(&pump, &QTimer::timeout, [this] { answer(); });
        pump.start();
    }

    void answer()
    {
        unit->writePendingSentences(false);
        if (!page->awaitingReply || unit->lastWrite.isEmpty())
            return;
        const QString written = unit->lastWrite;
        unit->lastWrite.clear();
        const QString reply = replies.isEmpty() ? QStringLiteral("=") : replies.takeFirst();
        if (reply == QLatin1String("="))
            page->processSentence(written);
        else if (!reply.isEmpty())
            page->processSentence(reply);
    }
};

Rig& rig()
{
    static Rig* r = [] {
        ensureFuzzApplication();
        qInstallMessageHandler(quiet);
        qputenv("VOSK_UNATTENDED_DIALOGS", "1");
        QCoreApplication::setOrganizationName(QStringLiteral("Korvaliteron"));
        ConfigTiming quick;
        quick.replySilenceMs = 1;
        quick.replyWaitLimitMs = 2;
        quick.writePauseMs = 0;
        ConfigTiming::overrideForTests(quick);
        return new Rig;
    }();
    return *r;
}

// The lines after the settings file; unlike the transport's reader, empty lines count.
QList<QString> replyLines(const QByteArray& text)
{
    QList<QString> lines;
    if (text.isEmpty())
        return lines;
    for (QByteArray line : text.split('\n')) {
        line.replace('\r', "");
        lines << QString::fromLatin1(line);
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    Rig& r = rig();
    static int counter = 0;
    // A settings file of its own for every input: the store keeps files it has read cached.
    QCoreApplication::setApplicationName(QStringLiteral("restore%1").arg(counter++));
    const QString path = QSettings().fileName();
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), int(size - 1));
    const int split = rest.indexOf('\0');
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(split < 0 ? rest : rest.left(split));
    }
    r.replies = split < 0 ? QList<QString>() : replyLines(rest.mid(split + 1));

    const uint8_t switches = data[0];
    r.unit->forget();
    r.unit->connected = true;
    r.unit->lastWrite.clear();
    const QString version = QLatin1String(kVersions[switches & 3]);
    r.unit->versionSentence = version;
    // What the unit's answers to the last input left in the page: the values they showed,
    // a login level, a charging state.
    for (ParamGroup* g : r.page->groups()) {
        g->received = false;
        g->rawValue = 0;
    }
    r.page->loginLevel = 0;
    r.page->chargingBits = 0;
    MessageBox::clearAnswers();
    const QString kept = r.files.filePath(QStringLiteral("kept.bcf"));
    QFile::remove(kept);
    if (switches & 4) {
        MessageBox::setNextAnswer(QMessageBox::Yes);
        FileDialog::setNextFileName(kept);
    }

    r.page->slotLoadConfigurationFromHardDrive();

    // Kept values saved as a file load back as the page's own file check reads them.
    QFile saved(kept);
    if (saved.open(QIODevice::ReadOnly)) {
        configfile::Catalogue catalogue;
        for (const ParamGroup* g : r.page->groups())
            catalogue.insert(g->identifier, ConfigPage::isGroupAvailable(g, r.page->firmwareText()));
        const configfile::CheckResult check =
            configfile::checkFile(saved.readAll(), catalogue, version.section(QLatin1Char(','), 1, 1));
        if (!check.ok())
            __builtin_trap();
    }
    MessageBox::clearAnswers();
    FileDialog::clearAnswers();
    QFile::remove(path);
    return 0;
}
