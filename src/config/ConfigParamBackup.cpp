#include "config/ConfigPage.h"

#include "config/ConfigFileSupport.h"
#include "link/Communicator.h"
#include "widgets/FileDialog.h"
#include "widgets/MessageBox.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSaveFile>
#include <QSettings>

#include <algorithm>

// The parameters carried over a control-unit firmware update. Before the update every group
// goes into the settings store under "CF2,<id>", and last "Serial Number", which tells the
// transport's next handshake with that unit to factory-reset it and hand over to the restore
// here. The backup stays until the unit has confirmed every value; a unit that keeps failing
// is not reset forever: after a few failures the backup no longer asks for a restore and the
// user may keep the values as a configuration file.

using namespace configfilesupport;

namespace {

const QString kSerialKey = QStringLiteral("Serial Number");
const QString kFailuresKey = QStringLiteral("Restore Failures");
constexpr int kRestoreTries = 3;
constexpr int kFinalFailure = 3; // failed restores after which the unit is no longer reset
constexpr int kCommandPauseMs = 20;

QStringList parameterKeys(const QSettings& store)
{
    QStringList keys;
    for (const QString& key : store.allKeys()) {
        if (key.startsWith(QLatin1String("CF2")))
            keys << key;
    }
    return keys;
}

void removeKeys(QSettings& store, const QStringList& keys)
{
    for (const QString& key : keys)
        store.remove(key);
}

// The identifier of a key as the backup writes it, "CF2," and four upper-case hex digits; -1
// for any other key. The store is a file anyone may edit, and a damaged key must name no
// parameter: its text would otherwise go to the unit as the name of what it is sent.
int keyIdentifier(const QString& key)
{
    if (key.size() != 8 || !key.startsWith(QLatin1String("CF2,")))
        return -1;
    bool ok = false;
    const int identifier = key.mid(4).toInt(&ok, 16);
    return ok && key == QString::asprintf("CF2,%04X", unsigned(identifier)) ? identifier : -1;
}

bool unitSerial(const QString& versionSentence, uint32_t* serial)
{
    bool ok = false;
    *serial = versionSentence.section(QLatin1Char(','), 2, 2).toUInt(&ok, 16);
    return ok;
}

} // namespace

ConfigPage::StatisticsHooks ConfigPage::savedStatistics;

bool ConfigPage::backupConfigToSettings()
{
    if (!parametersComplete()) {
        MessageBox::warning(nullptr, QString(), tr("The parameters have not been read from the unit completely."));
        return false;
    }
    Communicator* t = currentTransport();
    uint32_t serial = 0;
    if (!t || !unitSerial(t->versionSentence, &serial)) {
        MessageBox::warning(nullptr, QString(), tr("The unit's serial number is not known."));
        return false;
    }
    const QString firmware = firmwareText();
    QList<const ParamGroup*> stored;
    for (const ParamGroup* g : qAsConst(paramGroups)) {
        if (g->received && isGroupAvailable(g, firmware) && configparam::widthOf(g->identifier) <= 4)
            stored << g;
    }
    if (stored.isEmpty())
        return false;

    QSettings store;
    if (store.contains(kSerialKey)) {
        const uint32_t pending = uint32_t(store.value(kSerialKey).toLongLong());
        if (pending != serial &&
            MessageBox::question(nullptr, QString(),
                                 tr("The settings hold the configuration of unit %1, kept over its firmware update and "
                                    "not yet loaded back. Replace it by this unit's configuration?")
                                     .arg(pending, 8, 16, QLatin1Char('0')),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return false;
    }

    // "Serial Number" goes first and comes back last: an interrupted backup never leaves a
    // pending restore over a partial set.
    store.remove(kSerialKey);
    store.sync();
    removeKeys(store, parameterKeys(store));
    store.remove(kFailuresKey);
    if (ParamGroup* g = paramGroups.value(0x0C02))
        rememberedCanSpeed = g->rawValue;
    postUpdateRulesDue = true;

    const int n = paramGroups.size();
    int k = 0;
    for (const ParamGroup* g : qAsConst(paramGroups)) {
        ++k;
        if (stored.contains(g))
            store.setValue(QString::asprintf("CF2,%04X", unsigned(g->identifier)), uint(g->rawValue));
        emit sigFirmwareUpdateProgress(100 * k / n, 0);
    }
    store.sync();
    if (store.status() == QSettings::NoError) {
        store.setValue(kSerialKey, qint32(serial));
        store.sync();
    }
    if (store.status() != QSettings::NoError) {
        store.remove(kSerialKey);
        postUpdateRulesDue = false;
        MessageBox::warning(nullptr, QString(), tr("The configuration could not be stored in the settings."));
        return false;
    }
    return true;
}

void ConfigPage::slotBackupConfiguration(bool* stored)
{
    const bool ok = backupConfigToSettings();
    if (stored)
        *stored = ok;
}

void ConfigPage::slotDiscardConfigurationBackup()
{
    QSettings store;
    removeKeys(store, parameterKeys(store));
    store.remove(kSerialKey);
    store.remove(kFailuresKey);
    store.sync();
    postUpdateRulesDue = false;
    if (savedStatistics.discardSaved)
        savedStatistics.discardSaved();
}

void ConfigPage::slotLoadConfigurationFromHardDrive()
{
    QPointer<ConfigPage> self(this);
    const ParamRepliesScope awaiting(this);
    emit sigFirmwareUpdateProgress(0, 2);
    Communicator* t = currentTransport();
    const QString versionSentence = t ? QString(t->versionSentence) : QString();
    const QString firmware = firmwareText();
    QSettings store;
    const QStringList keys = parameterKeys(store);
    const int n = keys.size();

    QStringList differences;
    QString failure;
    int k = 0;
    for (const QString& key : keys) {
        ++k;
        const int identifier = keyIdentifier(key);
        bool ok = false;
        const uint32_t value = store.value(key).toUInt(&ok);
        const ParamGroup* g = identifier < 0 ? nullptr : paramGroups.value(identifier);
        if (!g || !isGroupAvailable(g, firmware) || configparam::widthOf(identifier) > 4) {
            emit sigFirmwareUpdateProgress(100 * k / n, 2);
            continue;
        }
        if (!ok || value > configparam::widthMaximum(identifier)) {
            differences << tr("Parameter 0x%1: the stored value \"%2\" is unreadable and was not sent")
                               .arg(QString::asprintf("%04X", unsigned(identifier)), store.value(key).toString());
            emit sigFirmwareUpdateProgress(100 * k / n, 2);
            continue;
        }
        const QByteArray line = parameterLine(identifier, value);
        const QString head = QString::fromLatin1(line.left(8));   // "CF2,<id>"
        const QString payload = QString::fromLatin1(line.mid(8)); // ",<value>"
        bool confirmed = false;
        for (int attempt = 0; attempt < kRestoreTries && !confirmed; ++attempt) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            if (!self)
                return;
            sendSentence(head, payload, 0);
            confirmed = waitForParamReply(identifier);
            if (!self)
                return;
            if (!confirmed)
                console(QString::asprintf("could not load param to BMS %04X\n", unsigned(identifier)));
        }
        if (!confirmed) {
            failure = tr("Parameter 0x%1: stored %2, the unit did not answer")
                          .arg(QString::asprintf("%04X", unsigned(identifier)), payload.mid(1));
            break;
        }
        bool echoOk = false;
        const uint32_t echoed = lastParamReply.section(QLatin1Char(','), 2, 2).toUInt(&echoOk, 16);
        if (!echoOk || echoed != value) {
            differences << tr("Parameter 0x%1: stored %2, the unit reported %3")
                               .arg(QString::asprintf("%04X", unsigned(identifier)), payload.mid(1),
                                    lastParamReply.section(QLatin1Char(','), 2));
        }
        emit sigFirmwareUpdateProgress(100 * k / n, 2);
    }

    if (!failure.isEmpty()) {
        const int failures = store.value(kFailuresKey, 0).toInt() + 1;
        const bool final = failures >= kFinalFailure;
        if (final) {
            // The handshake stops resetting the unit; the values stay for a load by hand.
            store.remove(kSerialKey);
            store.remove(kFailuresKey);
        } else {
            store.setValue(kFailuresKey, failures);
        }
        store.sync();
        emit sigFirmwareUpdateProgress(final ? -2 : -1, 2);
        const QString text =
            tr("The configuration could not be loaded back into the unit.") + QLatin1Char('\n') + failure +
            (differences.isEmpty() ? QString() : QLatin1Char('\n') + differences.join(QLatin1Char('\n')));
        if (!final) {
            MessageBox::warning(nullptr, QString(),
                                text + QStringLiteral("\n\n") +
                                    tr("The stored configuration is kept and loaded again at the next connection "
                                       "(attempt %1 of %2).")
                                        .arg(failures)
                                        .arg(kFinalFailure));
        } else if (MessageBox::question(nullptr, QString(),
                                        text + QStringLiteral("\n\n") +
                                            tr("This was attempt %1; the unit will not be reset for it again. Save the "
                                               "stored configuration as a configuration file, to load it by hand?")
                                                .arg(failures),
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes) {
            offerBackupAsFile(versionSentence);
        }
        if (!self)
            return;
        if (Communicator* c = currentTransport()) {
            c->restoreRunning = false;
            c->resetConnection();
        }
        return;
    }

    removeKeys(store, keys);
    store.remove(kSerialKey);
    store.remove(kFailuresKey);
    store.sync();
    if (savedStatistics.importSaved)
        savedStatistics.importSaved();
    if (!self)
        return;
    sendSentence(QStringLiteral("RS1,"), QString(), kCommandPauseMs);
    if (!differences.isEmpty()) {
        MessageBox::information(nullptr, QString(),
                                tr("The configuration was loaded back into the unit. It confirmed these parameters "
                                   "with other values than were stored:") +
                                    QLatin1Char('\n') + differences.join(QLatin1Char('\n')));
        if (!self)
            return;
    }
    if (Communicator* c = currentTransport()) {
        c->configMode = false;
        c->restoreRunning = false;
        c->connected = false;
    }
}

// Writes the stored parameters as a configuration file of the unit they came from.
void ConfigPage::offerBackupAsFile(const QString& versionSentence)
{
    const QString fileName =
        FileDialog::getSaveFileName(this, tr("Save Configuration File"), QCoreApplication::applicationDirPath(),
                                    tr("BMS Configuration File (*.bcf)"), nullptr, QFileDialog::ReadOnly);
    if (fileName.isEmpty())
        return;
    QSettings store;
    QByteArray text = "BMSCFG\r\n" + versionSentence.toLatin1() + "\r\n";
    QStringList keys = parameterKeys(store);
    std::sort(keys.begin(), keys.end());
    for (const QString& key : keys) {
        const int identifier = keyIdentifier(key);
        bool ok = false;
        const uint32_t value = store.value(key).toUInt(&ok);
        // Only parameters this program has a group for: the load refuses a file that names
        // any other (a key left by another version of the program) as a whole.
        if (identifier >= 0 && paramGroups.contains(identifier) && ok && configparam::widthOf(identifier) <= 4 &&
            value <= configparam::widthMaximum(identifier))
            text += parameterLine(identifier, value) + "\r\n";
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        MessageBox::warning(nullptr, QString(), QStringLiteral("Could not open the file!"));
        return;
    }
    if (file.write(text) != text.size() || !file.commit())
        MessageBox::warning(nullptr, QString(), tr("Could not write the file!"));
}
