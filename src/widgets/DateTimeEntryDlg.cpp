/*
 * Builds a small date and time dialog and lets exec() finish in one of three ways: with an answer
 * armed beforehand, as a cancel when dialogs run unattended, or by showing the dialog. All of them
 * end in the same two slots as the buttons, so result() and dateTime are set alike.
 */
#include "widgets/DateTimeEntryDlg.h"

#include "widgets/Unattended.h"

#include "widgets/Tip.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QPushButton>

DateTimeEntryDlg::DateTimeEntryDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("VOSK BMS"));
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    editor = new QDateTimeEdit(QDateTime::currentDateTime(), this);
    editor->setMinimumDate(QDate(2000, 1, 1));
    editor->setDisplayFormat(QStringLiteral("yyyy-MM-dd  hh:mm:ss"));
    editor->setCalendarPopup(true);
    editor->setAlignment(Qt::AlignCenter);
    editor->setContentsMargins(0, 0, 0, 0);
    editor->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    new Tip(editor, tr("Sets the date and time of BMS."), Tip::Left, 200, 10000, Tip::KeepWhenHidden);
    grid->addWidget(editor, 0, 0, 1, 2);

    cancelButton = new QPushButton(tr("Cancel"), this);
    grid->addWidget(cancelButton, 1, 0);
    connect(cancelButton, &QPushButton::clicked, this, &DateTimeEntryDlg::slotCancelPressed);

    okButton = new QPushButton(tr("OK"), this);
    grid->addWidget(okButton, 1, 1);
    connect(okButton, &QPushButton::clicked, this, &DateTimeEntryDlg::slotOKPressed);
}

namespace {
struct ArmedDateTime
{
    bool armed = false;
    QDateTime value;
};

// One answer is shared by all instances of the dialog, so it can be armed before the dialog
// exists. Arming again replaces the earlier answer rather than queueing behind it.
ArmedDateTime& armedAnswer()
{
    static ArmedDateTime answer;
    return answer;
}
} // namespace

void DateTimeEntryDlg::setNextAnswer(const QDateTime& answer)
{
    armedAnswer() = {true, answer};
}

bool DateTimeEntryDlg::hasPendingAnswer()
{
    return armedAnswer().armed;
}

int DateTimeEntryDlg::exec()
{
    ArmedDateTime& armed = armedAnswer();
    // An armed answer takes precedence over unattended mode.
    if (!armed.armed && dialogsUnattended()) {
        reportUnattendedDialog("date and time dialog", windowTitle());
        slotCancelPressed();
        return result();
    }
    if (!armed.armed)
        return QDialog::exec();
    // Disarmed before use, so one answer serves exactly one exec().
    armed.armed = false;
    if (armed.value.isNull()) {
        slotCancelPressed();
    } else {
        // The value passes through the editor, so the editor's limits apply to it as well.
        editor->setDateTime(armed.value);
        slotOKPressed();
    }
    return result();
}

void DateTimeEntryDlg::slotOKPressed()
{
    // Stored before accept(), whose signals may lead straight to code that reads dateTime.
    dateTime = editor->dateTime();
    accept();
}

void DateTimeEntryDlg::slotCancelPressed()
{
    reject();
}
