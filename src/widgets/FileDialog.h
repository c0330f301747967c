#pragma once

#include <QFileDialog>
#include <QString>

// Every file dialog and the directory chooser go through here. A test arms the next answer
// with setNextFileName() (an empty name means the user cancelled) or setNextDirectory(); the
// armed call returns it at once without showing anything. Unarmed calls behave like
// QFileDialog's statics. Caption, starting folder and filter of the last call are kept.
class FileDialog
{
public:
    static QString getOpenFileName(QWidget* parent = nullptr, const QString& caption = QString(),
                                   const QString& dir = QString(), const QString& filter = QString(),
                                   QString* selectedFilter = nullptr, QFileDialog::Options options = {});
    static QString getSaveFileName(QWidget* parent = nullptr, const QString& caption = QString(),
                                   const QString& dir = QString(), const QString& filter = QString(),
                                   QString* selectedFilter = nullptr, QFileDialog::Options options = {});
    static QString getExistingDirectory(QWidget* parent = nullptr, const QString& caption = QString(),
                                        const QString& dir = QString(),
                                        QFileDialog::Options options = QFileDialog::ShowDirsOnly);

    // Test hooks. Answers are queued and shared by the three calls; each call takes the oldest.
    static void setNextFileName(const QString& fileName);
    static void setNextDirectory(const QString& directory);
    static void clearAnswers();
    static bool hasPendingAnswer();
    static QString lastCaption();
    static QString lastDir();
    static QString lastFilter();
    static int callCount();
    static void resetRecord();
};
