#pragma once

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
