/*
 * Fetches a support page, picks out the firmware version it announces and raises a tray balloon
 * when the connected unit's own version is found to be outdated. linkStatus drives the cycle: it
 * starts the timer and sends the first query, and each timeout sends another. Replies come back
 * through the network manager's finished signal, are parsed by announcedVersion and compared with
 * the unit's version sentence. The timer doubles as the sign that a unit is connected, so it must
 * be running when a reply arrives, or the reply is dropped.
 */
#include "app/FirmwareWebCheck.h"

#include "app/TrayNotifier.h"
#include "link/FirmwareVersion.h"

#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringList>

const QString FirmwareWebCheck::kMarker = QStringLiteral("Vosk BMS Control Unit firmware");
const QString FirmwareWebCheck::kBalloonTitle = QStringLiteral("Newer firmware version available");
const QString FirmwareWebCheck::kBalloonText =
    QStringLiteral("A newer version of Vosk BMS Control Unit firmware is available. Click here to open download page.");

namespace {

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other files. The constructor alone reads it, so a later change leaves existing objects as
// they are.
QUrl& testPageUrl()
{
    static QUrl url;
    return url;
}

} // namespace

void FirmwareWebCheck::setDefaultPageUrlForTest(const QUrl& url)
{
    testPageUrl() = url;
}

FirmwareWebCheck::FirmwareWebCheck(TrayNotifier* notifier, QObject* parent)
    : QObject(parent), networkManager(new QNetworkAccessManager(this)), trayIcon(notifier),
      pageAddress(testPageUrl().isEmpty() ? QUrl(QString::fromLatin1(kSupportPageAddress), QUrl::TolerantMode)
                                          : testPageUrl())
{
    connect(networkManager, &QNetworkAccessManager::finished, this, &FirmwareWebCheck::slotNetworkReplyFinished);
    connect(&firmwareCheckTimer, &QTimer::timeout, this, &FirmwareWebCheck::slotGetLatestFirmwareVersion);
    if (trayIcon) {
        connect(trayIcon, &TrayNotifier::messageClicked, this,
                &FirmwareWebCheck::slotGetLatestFirmwareBaloontipClicked);
    }
}

void FirmwareWebCheck::setVersionSentenceSource(std::function<QString()> source)
{
    versionSentenceSource = std::move(source);
}

bool FirmwareWebCheck::checksFirmware(bool up, bool inBootloader, const QString& statusText)
{
    return up && !inBootloader && statusText != QLatin1String("version LED_TEST") &&
           statusText != QLatin1String("version CAN_RETRANSMITTER");
}

void FirmwareWebCheck::linkStatus(bool up, bool inBootloader, const QString& statusText)
{
    if (!checksFirmware(up, inBootloader, statusText)) {
        firmwareCheckTimer.stop();
        return;
    }
    if (trayIcon)
        trayIcon->hide();
    // Started before the query so that its reply counts as belonging to a running check.
    firmwareCheckTimer.start(kCheckIntervalMs);
    slotGetLatestFirmwareVersion();
}

void FirmwareWebCheck::slotGetLatestFirmwareVersion()
{
    QNetworkRequest request(pageAddress);
    // Follow the page if it moves, but never from https to plain http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(kTransferTimeoutMs);
    QNetworkReply* reply = networkManager->get(request);
    // Abort still leads to the finished signal, now with an error set, so an oversized page ends
    // as a check without a result.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > kMaxPageBytes)
            reply->abort();
    });
}

QString FirmwareWebCheck::announcedVersion(const QByteArray& page)
{
    const int zero = page.indexOf('\0');
    QString text = QString::fromUtf8(zero < 0 ? page : page.left(zero));
    const int marker = text.indexOf(kMarker);
    if (marker >= 0)
        text = text.mid(marker);
    const int quote = text.indexOf(QLatin1Char('"'));
    text = quote < 0 ? QString() : text.left(quote);
    // The split is case-sensitive and the marker holds no lower-case "v", so 'Vosk BMS Control
    // Unit firmware v2.1.0"' gives "2.1.0" as piece 1.
    const QStringList pieces = text.split(QLatin1Char('v'));
    if (pieces.size() < 2)
        return QString();
    // Null means no version was found, so an empty piece must be returned as empty but not null.
    return pieces.at(1).isNull() ? QStringLiteral("") : pieces.at(1);
}

void FirmwareWebCheck::slotNetworkReplyFinished(QNetworkReply* reply)
{
    if (!reply)
        return;
    // The reply is still emitting its signal here, so its deletion waits for the event loop.
    reply->deleteLater();

    // A reply that comes in after the unit has gone belongs to no unit.
    if (!firmwareCheckTimer.isActive()) {
        emit checkFinished(false);
        return;
    }
    // Failures and error pages yield no text: they never announce anything.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    QByteArray page;
    // Addresses without HTTP, such as local files, carry no status code, so a missing status
    // counts as success.
    if (reply->error() == QNetworkReply::NoError && !(status.isValid() && status.toInt() >= 400))
        page = reply->read(kMaxPageBytes);

    const QString announced = announcedVersion(page);
    if (announced.isNull()) {
        emit checkFinished(false);
        return;
    }
    const QString sentence = versionSentenceSource ? versionSentenceSource() : QString();
    // The sentence is read when the reply arrives, not when the query went out. "VR1,a,b,2.0.0,c"
    // yields "2.0.0"; a missing source or a short sentence yields an empty text and no balloon.
    const QString unitVersion = sentence.section(QLatin1Char(','), 3, 3);
    if (unitVersion.isEmpty() || !isVersionUnsupported(announced, QString(), unitVersion)) {
        emit checkFinished(false);
        return;
    }
    if (trayIcon)
        trayIcon->showMessage(kBalloonTitle, kBalloonText, QSystemTrayIcon::Information, kBalloonMs);
    emit checkFinished(true);
}

void FirmwareWebCheck::slotGetLatestFirmwareBaloontipClicked()
{
    if (trayIcon)
        trayIcon->hide();
    QDesktopServices::openUrl(pageAddress);
}
