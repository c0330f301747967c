#pragma once

#include "app/Startup.h"
#include "app/Torvane.h"

#include <QApplication>
#include <QByteArray>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

// A benchmark that starts the whole program keeps its settings, logs and caches in a
// temporary home, so a run neither reads nor changes the user's own, and draws offscreen
// unless a display is asked for.
inline bool useTemporaryHome(const QTemporaryDir& home, const char* bench)
{
    if (!home.isValid()) {
        std::fprintf(stderr, "%s: no temporary folder\n", bench);
        return false;
    }
    const QByteArray homePath = home.path().toLocal8Bit();
    qputenv("HOME", homePath);
    qputenv("XDG_CONFIG_HOME", homePath + "/config");
    qputenv("XDG_DATA_HOME", homePath + "/data");
    qputenv("XDG_CACHE_HOME", homePath + "/cache");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path() + QStringLiteral("/config"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}

// The program's names, font and style sheet, set as main() sets them; non-zero when the
// style sheet is missing, as the program's own exit code.
inline int nameAndStyleLikeMain(QApplication& app)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Korvaliteron"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("korvaliteron.com"));
    QCoreApplication::setApplicationName(QStringLiteral("Vosk BMS Control Panel"));
    QCoreApplication::setApplicationVersion(Torvane::kVersionText);
    startup::applyFont();
    return startup::applyStyleSheet(app);
}
