/*
 * Stands in front of QFileDialog's static functions. Each request is first recorded, then answered
 * from a queue of prepared names; with an empty queue it counts as cancelled in unattended mode,
 * and otherwise the real dialog opens. The queue and the record are one shared static object, so
 * they persist between calls until cleared.
 */
#include "widgets/FileDialog.h"

#include "widgets/Unattended.h"

#include <QQueue>

namespace {
struct FileDialogRecord
{
    // File names and directories share this queue and leave it in the order they were added,
    // whichever function asks: a directory queued first is also handed to a file request that
    // comes first.
    QQueue<QString> answers;
    QString caption;
    QString dir;
    QString filter;
    int calls = 0;
};

FileDialogRecord& record()
{
    static FileDialogRecord r;
    return r;
}

// Returns true when the request is settled without a dialog. The request is recorded in either
// case, so callCount() includes the dialogs really shown.
bool takeArmed(const QString& caption, const QString& dir, const QString& filter, QString* answer)
{
    FileDialogRecord& r = record();
    r.caption = caption;
    r.dir = dir;
    r.filter = filter;
    ++r.calls;
    if (r.answers.isEmpty()) {
        if (!dialogsUnattended())
            return false;
        reportUnattendedDialog("file dialog", caption);
        answer->clear(); // as if cancelled
        return true;
    }
    *answer = r.answers.dequeue();
    return true;
}
} // namespace

QString FileDialog::getOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                                    QString* selectedFilter, QFileDialog::Options options)
{
    QString armed;
    // On this path selectedFilter is left untouched.
    if (takeArmed(caption, dir, filter, &armed))
        return armed;
    return QFileDialog::getOpenFileName(parent, caption, dir, filter, selectedFilter, options);
}

QString FileDialog::getSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                                    QString* selectedFilter, QFileDialog::Options options)
{
    QString armed;
    if (takeArmed(caption, dir, filter, &armed))
        return armed;
    return QFileDialog::getSaveFileName(parent, caption, dir, filter, selectedFilter, options);
}

QString FileDialog::getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir,
                                         QFileDialog::Options options)
{
    QString armed;
    // Directory requests have no filter, so lastFilter() is empty after one.
    if (takeArmed(caption, dir, QString(), &armed))
        return armed;
    return QFileDialog::getExistingDirectory(parent, caption, dir, options);
}

void FileDialog::setNextFileName(const QString& fileName)
{
    record().answers.enqueue(fileName);
}

void FileDialog::setNextDirectory(const QString& directory)
{
    record().answers.enqueue(directory);
}

void FileDialog::clearAnswers()
{
    // Drops only the waiting answers; the last request and the call count stay.
    record().answers.clear();
}

bool FileDialog::hasPendingAnswer()
{
    return !record().answers.isEmpty();
}

QString FileDialog::lastCaption()
{
    return record().caption;
}

QString FileDialog::lastDir()
{
    return record().dir;
}

QString FileDialog::lastFilter()
{
    return record().filter;
}

int FileDialog::callCount()
{
    return record().calls;
}

void FileDialog::resetRecord()
{
    // Replacing the whole object also discards answers still waiting in the queue.
    record() = FileDialogRecord();
}
