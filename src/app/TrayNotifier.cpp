/*
 * Puts up and takes down a tray icon with its balloon; without the system tray, trayIcon stays
 * null and only the visible flag and the messageShown signal remain.
 */
#include "app/TrayNotifier.h"

#include <QIcon>

TrayNotifier::TrayNotifier(bool useSystemTray, QObject* parent) : QObject(parent)
{
    if (useSystemTray) {
        trayIcon = new QSystemTrayIcon(QIcon(QStringLiteral(":/images/appicon.ico")));
        trayIcon->hide();
        connect(trayIcon, &QSystemTrayIcon::messageClicked, this, &TrayNotifier::messageClicked);
    }
}

TrayNotifier::~TrayNotifier()
{
    // The icon was created without a parent, so it must be deleted here; null is fine.
    delete trayIcon;
}

void TrayNotifier::showMessage(const QString& title, const QString& text, QSystemTrayIcon::MessageIcon icon, int msecs)
{
    visible = true;
    if (trayIcon) {
        trayIcon->show();
        trayIcon->showMessage(title, text, icon, msecs);
    }
    emit messageShown(title, text, msecs);
}

void TrayNotifier::hide()
{
    visible = false;
    if (trayIcon)
        trayIcon->hide();
}
