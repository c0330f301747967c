#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class TrayNotifier;

// Looks on the maker's support page for newer control-unit firmware: once when a unit with
// its application firmware connects, then every hour while it stays connected. A newer
// version is announced in a tray balloon; clicking it opens the page in the browser.
class FirmwareWebCheck : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* kSupportPageAddress = "https://www.korvaliteron.com/support/vosk-bms";
    static constexpr int kCheckIntervalMs = 3600000;
    static constexpr int kBalloonMs = 3600000;
    // A support page is a few kilobytes; anything far larger is not read.
    static constexpr qint64 kMaxPageBytes = 4 * 1024 * 1024;
    static constexpr int kTransferTimeoutMs = 60000;

    static const QString kMarker;
    static const QString kBalloonTitle;
    static const QString kBalloonText;

    // notifier: the tray icon the balloon goes to (not owned).
    explicit FirmwareWebCheck(TrayNotifier* notifier, QObject* parent = nullptr);

    // Where the connected unit's "VR1" version sentence is read (field 3 is its firmware).
    void setVersionSentenceSource(std::function<QString()> source);

    // Whether the link state calls for checks: up, not in the bootloader, and neither the test
    // nor the CAN-retransmitter firmware.
    static bool checksFirmware(bool up, bool inBootloader, const QString& statusText);

    // The status report: starts the checks (the icon hidden, one check at once, then hourly)
    // or stops them.
    void linkStatus(bool up, bool inBootloader, const QString& statusText);
    bool isRunning() const { return firmwareCheckTimer.isActive(); }
    int checkInterval() const { return firmwareCheckTimer.interval(); }
    QTimer* timer() { return &firmwareCheckTimer; }

    // The version text the page announces (marker, cut at the first double quote, second
    // piece of the split at "v"); a null text when there is none.
    static QString announcedVersion(const QByteArray& page);

    QUrl pageUrl() const { return pageAddress; }
    // Test-only: fetch the page from another address (a local server).
    void setPageUrlForTest(const QUrl& url) { pageAddress = url; }
    // Test-only: the address every check made from now on starts with, so tests that bring up
    // the whole main dialog never reach out to the real page. An empty address restores it.
    static void setDefaultPageUrlForTest(const QUrl& url);

    QNetworkAccessManager* manager() const { return networkManager; }

public slots:
    void slotGetLatestFirmwareVersion();
    void slotNetworkReplyFinished(QNetworkReply* reply);
    void slotGetLatestFirmwareBaloontipClicked();

signals:
    // A reply has been evaluated; newer is true when the balloon went up.
    void checkFinished(bool newer);

private:
    QNetworkAccessManager* networkManager;
    QTimer firmwareCheckTimer;
    TrayNotifier* trayIcon;
    std::function<QString()> versionSentenceSource;
    QUrl pageAddress;
};
