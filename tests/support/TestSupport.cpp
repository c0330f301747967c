/*
 * Moves HOME, the XDG folders and both QSettings formats into one temporary folder, then runs the
 * registered steps. An exit handler deletes the folder, and a second call changes nothing.
 */
#include "TestSupport.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <cstdlib>
#include <vector>

namespace testsupport {

static QTemporaryDir* g_home = nullptr;

static std::vector<std::function<void()>>& isolationSteps()
{
    // Built on first use, because a static initialiser of another source file may register a step
    // before a global defined here is constructed.
    static std::vector<std::function<void()>> steps;
    return steps;
}

bool addIsolationStep(std::function<void()> step)
{
    isolationSteps().push_back(std::move(step));
    return true;
}

void isolateSettings()
{
    if (g_home)
        return;
    g_home = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/vosk-test-XXXXXX"));
    const QByteArray path = g_home->path().toLocal8Bit();
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/config");
    qputenv("XDG_DATA_HOME", path + "/data");
    qputenv("XDG_CACHE_HOME", path + "/cache");
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromLocal8Bit(path + "/config"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromLocal8Bit(path + "/config"));
    std::atexit([] {
        delete g_home;
        g_home = nullptr;
    });
    // Last, so a step already gets the folder from isolatedHome().
    for (const auto& step : isolationSteps())
        step();
}

QString isolatedHome()
{
    return g_home ? g_home->path() : QString();
}

} // namespace testsupport
