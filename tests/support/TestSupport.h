#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

namespace testsupport {

// Points the settings store and the home folder at a private temporary folder, so no test
// reads or writes the user's real settings. Call before the application object exists.
void isolateSettings();

// A further step of isolateSettings(), registered from a static initialiser by the support
// code of a layer that needs one (the shell's web check). Returns true.
bool addIsolationStep(std::function<void()> step);

// The temporary folder chosen by isolateSettings().
QString isolatedHome();

} // namespace testsupport

// QTEST_MAIN with the settings store redirected to a temporary folder.
#define VOSK_TEST_MAIN(TestObject)                                                                                     \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        testsupport::isolateSettings();                                                                                \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
