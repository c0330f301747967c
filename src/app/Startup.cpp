/*
 * Start-up helpers that pick the interface language, detect a command-line switch, and load
 * translations, font and style sheet from built-in resources. The code from languageCode is meant
 * to feed installTranslators.
 */
#include "app/Startup.h"

#include "widgets/MessageBox.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>

namespace startup {

QString languageCode(const QString& setting, const QString& localeName)
{
    if (!setting.isEmpty())
        return setting;
    // Cutting at the last underscore keeps a script part: "sr_Latn_RS" gives "sr_Latn".
    const int cut = localeName.lastIndexOf(QLatin1Char('_'));
    return cut < 0 ? QString() : localeName.left(cut);
}

bool hasManufacturingSwitch(const QStringList& arguments)
{
    return arguments.contains(QStringLiteral("-m"), Qt::CaseSensitive);
}

int installTranslators(QTranslator& qtTranslator, QTranslator& appTranslator, const QString& code)
{
    int installed = 0;
    // Installing does not transfer ownership, so the caller must keep both translators alive while
    // their texts are in use. A failed load skips the install and leaves the count unchanged.
    if (qtTranslator.load(QStringLiteral(":/languages/qt_") + code,
                          QLibraryInfo::location(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(&qtTranslator))
        ++installed;
    if (appTranslator.load(QStringLiteral(":/languages/Torvane_") + code) &&
        QCoreApplication::installTranslator(&appTranslator))
        ++installed;
    return installed;
}

void applyFont()
{
    // The font is registered first so that the family name below can resolve to it.
    QFontDatabase::addApplicationFont(QStringLiteral(":/tahoma.ttf"));
    QApplication::setFont(QFont(QStringLiteral("Tahoma"), 8, -1, false));
}

int applyStyleSheet(QApplication& app, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        MessageBox::critical(nullptr, QStringLiteral("Runtime error"), QStringLiteral("Cannot find stylesheet file"),
                             QMessageBox::Ok, QMessageBox::NoButton);
        // Without its style sheet the program does not start; say so in the exit status too.
        return kExitMissingResource;
    }
    const QByteArray content = file.readAll();
    // Text after the first zero byte is ignored. An empty file still counts as success and sets an
    // empty style sheet.
    const int end = content.indexOf('\0');
    app.setStyleSheet(QString::fromUtf8(end < 0 ? content : content.left(end)));
    return 0;
}

} // namespace startup
