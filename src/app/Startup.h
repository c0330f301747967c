#pragma once

#include <QString>
#include <QStringList>

class QApplication;
class QTranslator;

// The steps of start-up that decide something, kept apart from main() so they can be
// tested without starting the program.
namespace startup {

// Exit status of a start-up that cannot go on because a built-in resource is missing.
constexpr int kExitMissingResource = 1;

// The user-interface language: the stored setting, else the system locale's name cut
// before its last "_" (de_AT gives de, C gives nothing).
QString languageCode(const QString& setting, const QString& localeName);

// True when any argument, the program path included, is exactly "-m".
bool hasManufacturingSwitch(const QStringList& arguments);

// Loads ":/languages/qt_<code>" into qtTranslator and ":/languages/Torvane_<code>" into
// appTranslator and installs each that loads, Qt's first so the program's texts win.
// Returns how many were installed.
int installTranslators(QTranslator& qtTranslator, QTranslator& appTranslator, const QString& code);

// Adds the built-in Tahoma font and makes it the application font at 8 points.
void applyFont();

// Applies the built-in style sheet. When it cannot be read, tells the user and returns
// kExitMissingResource; returns 0 on success.
int applyStyleSheet(QApplication& app, const QString& path = QStringLiteral(":/stylesheet.css"));

} // namespace startup
