#include "TestSupport.h"

#include "app/FirmwareWebCheck.h"
#include "external/usbport.h"

#include <QUrl>

// Handed only to the tests that link the shell. No test may reach out of this machine: the
// firmware web check of every dialog a test brings up goes to a closed local port unless the
// test starts its own server.
namespace {
const bool gRegistered = testsupport::addIsolationStep(
    [] { FirmwareWebCheck::setDefaultPageUrlForTest(QUrl(QStringLiteral("http://127.0.0.1:9/support"))); });

// The shell's display-unit link sees no port unless a test names one: it must neither send
// its hello to the machine's serial ports nor hold a simulated control unit's port while the
// control-unit link looks for it.
const bool gDisplayLinkIsolated =
    testsupport::addIsolationStep([] { usbport::setDefaultPortListerForTests([] { return QStringList(); }); });
} // namespace
