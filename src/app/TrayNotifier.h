#pragma once

#include <QObject>
#include <QString>
#include <QSystemTrayIcon>

// The tray icon with its balloon message. Machines without a tray (and the tests) use it
// without the system tray: it then only records and announces what it would have shown.
class TrayNotifier : public QObject
{
    Q_OBJECT

public:
    explicit TrayNotifier(bool useSystemTray, QObject* parent = nullptr);
    ~TrayNotifier() override;

    // Shows the icon and the balloon.
    void showMessage(const QString& title, const QString& text, QSystemTrayIcon::MessageIcon icon, int msecs);
    void hide();
    bool isVisible() const { return visible; }

signals:
    // The user clicked the balloon.
    void messageClicked();
    // A balloon was put up (also without a system tray).
    void messageShown(const QString& title, const QString& text, int msecs);

private:
    QSystemTrayIcon* trayIcon = nullptr;
    bool visible = false;
};
