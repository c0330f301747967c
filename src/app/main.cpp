/*
 * Starts the program: sets the look, shows the splash screen, reads the saved language, then
 * builds the one dialog and runs the event loop. Language, manufacturing mode and style sheet are
 * settled before the dialog is constructed. A nonzero result from the style sheet step ends the
 * program with that code.
 */
#include "app/AppGlobals.h"
#include "app/Startup.h"
#include "app/Torvane.h"

#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QSplashScreen>
#include <QTranslator>

int main(int argc, char* argv[])
{
    // The panel keeps its own look: no desktop fonts or colours, the Windows style where the
    // platform has it (elsewhere Qt keeps its default style, which is fine).
    QGuiApplication::setDesktopSettingsAware(false);
    QApplication::setStyle(QStringLiteral("windowsvista"));

    QApplication app(argc, argv);
    // Declared before the dialog, so both translators outlive it.
    QTranslator qtTranslator;
    QTranslator appTranslator;

    QSplashScreen splash(QPixmap(QStringLiteral(":/images/splash.png")));
    splash.show();
    QCoreApplication::processEvents(QEventLoop::AllEvents);

    // The QSettings below is built without arguments and finds its store by these names, so they
    // must be set first.
    QCoreApplication::setOrganizationName(QStringLiteral("Korvaliteron"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("korvaliteron.com"));
    QCoreApplication::setApplicationName(QStringLiteral("Vosk BMS Control Panel"));
    QCoreApplication::setApplicationVersion(Torvane::kVersionText);

    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/appicon.ico")));
    startup::applyFont();

    QSettings settings;
    gLanguage = startup::languageCode(settings.value(QStringLiteral("language"), QString()).toString(),
                                      QLocale::system().name());
    startup::installTranslators(qtTranslator, appTranslator, gLanguage);

    gManufacturingMode = startup::hasManufacturingSwitch(QCoreApplication::arguments());

    if (const int failure = startup::applyStyleSheet(app))
        return failure;

    Torvane dialog;
    QObject::connect(&app, &QApplication::focusChanged, &dialog, &Torvane::focusChanged);

    auto* quit = new QAction(&dialog);
    quit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    dialog.addAction(quit);
    // Ctrl+Q goes through close(), so it meets the same closeEvent as the window's own close
    // button.
    QObject::connect(quit, &QAction::triggered, &dialog, &Torvane::close);

    splash.finish(&dialog);
    return app.exec();
}
