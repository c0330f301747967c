#pragma once

#include <QApplication>

// The widgets some parsers feed need an application object; one is made on first use, on
// the offscreen platform, and lives as long as the process.
inline void ensureFuzzApplication()
{
    if (QApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}
