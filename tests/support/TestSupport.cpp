#include "TestSupport.h"

#include "app/FirmwareWebCheck.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <cstdlib>

namespace testsupport {

static QTemporaryDir* g_home = nullptr;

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
    std::atexit([] { delete g_home; g_home = nullptr; });
    // No test may reach out of this machine: the firmware web check of every dialog a test
    // brings up goes to a closed local port unless the test starts its own server.
    FirmwareWebCheck::setDefaultPageUrlForTest(QUrl(QStringLiteral("http://127.0.0.1:9/support")));
}

QString isolatedHome() { return g_home ? g_home->path() : QString(); }

} // namespace testsupport
