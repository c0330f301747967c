/*
 * Answers text and number prompts with the help of one process-wide record. Each call first notes
 * its wording, then takes the oldest armed answer if there is one, then declines if the program
 * runs unattended, and only after that opens the Qt dialog. Text, number and cancel answers share
 * a single queue, so they must be armed in the order in which the prompts will appear.
 */
#include "widgets/InputDialog.h"

#include "widgets/Unattended.h"

#include <QInputDialog>
#include <QQueue>
#include <QVariant>

namespace {
struct InputAnswer
{
    // False stands for a cancel; value is then ignored.
    bool accepted = true;
    QVariant value;
};

struct InputDialogRecord
{
    QQueue<InputAnswer> answers;
    QString title;
    QString label;
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    int calls = 0;
};

InputDialogRecord& record()
{
    static InputDialogRecord r;
    return r;
}

// Runs before an answer is looked for, so armed and unattended calls are counted and recorded too.
void note(const QString& title, const QString& label, QLineEdit::EchoMode echo)
{
    InputDialogRecord& r = record();
    r.title = title;
    r.label = label;
    r.echo = echo;
    ++r.calls;
}
} // namespace

// A cancel and an accepted empty text both return an empty string; only ok tells them apart.
QString InputDialog::getText(QWidget* parent, const QString& title, const QString& label, QLineEdit::EchoMode echo,
                             const QString& text, bool* ok)
{
    note(title, label, echo);
    InputDialogRecord& r = record();
    if (!r.answers.isEmpty()) {
        const InputAnswer a = r.answers.dequeue();
        if (ok)
            *ok = a.accepted;
        return a.accepted ? a.value.toString() : QString();
    }
    if (dialogsUnattended()) {
        reportUnattendedDialog("input dialog", label);
        if (ok)
            *ok = false;
        return QString();
    }
    return QInputDialog::getText(parent, title, label, echo, text, ok);
}

// A cancelled or unattended call hands back the caller's starting value, not zero.
int InputDialog::getInt(QWidget* parent, const QString& title, const QString& label, int value, int minValue,
                        int maxValue, int step, bool* ok)
{
    note(title, label, QLineEdit::Normal);
    InputDialogRecord& r = record();
    // With a range of 0 to 100, an armed 500 comes back as 100.
    if (!r.answers.isEmpty()) {
        const InputAnswer a = r.answers.dequeue();
        if (ok)
            *ok = a.accepted;
        // A real spin box never hands back a value outside its range; neither does the hook.
        return a.accepted ? qBound(minValue, a.value.toInt(), maxValue) : value;
    }
    if (dialogsUnattended()) {
        reportUnattendedDialog("input dialog", label);
        if (ok)
            *ok = false;
        return value;
    }
    return QInputDialog::getInt(parent, title, label, value, minValue, maxValue, step, ok);
}

void InputDialog::setNextText(const QString& text)
{
    record().answers.enqueue({true, text});
}

void InputDialog::setNextInt(int value)
{
    record().answers.enqueue({true, value});
}

void InputDialog::setNextCancel()
{
    record().answers.enqueue({false, QVariant()});
}

void InputDialog::clearAnswers()
{
    record().answers.clear();
}

bool InputDialog::hasPendingAnswer()
{
    return !record().answers.isEmpty();
}

QString InputDialog::lastTitle()
{
    return record().title;
}

QString InputDialog::lastLabel()
{
    return record().label;
}

QLineEdit::EchoMode InputDialog::lastEchoMode()
{
    return record().echo;
}

int InputDialog::callCount()
{
    return record().calls;
}

// Also drops answers still queued, so arm new ones after the reset.
void InputDialog::resetRecord()
{
    record() = InputDialogRecord();
}
