/*
 * Routes message boxes through one process-wide record that holds the wording of the last call and
 * a queue of armed answers. The four simple calls meet in ask(), which returns a button value
 * directly; exec() handles boxes built by the caller and clicks a real button, so that the box
 * itself knows the choice. Both note the call first, then prefer an armed answer, then give a
 * declining answer when the program runs unattended, and otherwise show the box.
 */
#include "widgets/MessageBox.h"

#include "widgets/Unattended.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QQueue>
#include <QSpacerItem>

namespace {
// Names the answer either by button or by role. A role other than InvalidRole takes precedence in
// exec(), while ask() looks at the button alone.
struct ArmedAnswer
{
    QMessageBox::StandardButton button = QMessageBox::NoButton;
    QMessageBox::ButtonRole role = QMessageBox::InvalidRole;
};

struct MessageBoxRecord
{
    QQueue<ArmedAnswer> answers;
    QString title;
    QString text;
    QString informativeText;
    MessageBox::Kind kind = MessageBox::Kind::None;
    int calls = 0;
};

MessageBoxRecord& record()
{
    static MessageBoxRecord r;
    return r;
}
// What a box answers when closed without a choice: its cancelling button, else its only one.
QMessageBox::StandardButton closedAnswer(QMessageBox::StandardButtons buttons)
{
    // The order is the priority: Ok with Cancel gives Cancel, and Yes with No gives No. Save with
    // Discard matches nothing here and ends as NoButton.
    for (QMessageBox::StandardButton b : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Abort, QMessageBox::Close,
                                          QMessageBox::Ignore, QMessageBox::NoToAll}) {
        if (buttons & b)
            return b;
    }
    return buttons & QMessageBox::Ok ? QMessageBox::Ok : QMessageBox::NoButton;
}
} // namespace

MessageBox::StandardButton MessageBox::ask(Kind kind, QWidget* parent, const QString& title, const QString& text,
                                           StandardButtons buttons, StandardButton defaultButton)
{
    MessageBoxRecord& r = record();
    r.title = title;
    r.text = text;
    // These boxes have no informative text; without the clear, the one from an earlier exec()
    // would remain.
    r.informativeText.clear();
    r.kind = kind;
    ++r.calls;
    // The armed button is returned unchecked, even if it is not among buttons. An answer armed by
    // role yields NoButton here.
    if (!r.answers.isEmpty())
        return r.answers.dequeue().button;
    if (dialogsUnattended()) {
        reportUnattendedDialog("message box", text);
        return closedAnswer(buttons);
    }

    // Reached only when nothing is armed and a user is present; kinds without a case of their own
    // are shown as information.
    switch (kind) {
    case Kind::Question:
        return QMessageBox::question(parent, title, text, buttons, defaultButton);
    case Kind::Warning:
        return QMessageBox::warning(parent, title, text, buttons, defaultButton);
    case Kind::Critical:
        return QMessageBox::critical(parent, title, text, buttons, defaultButton);
    case Kind::Information:
    case Kind::None:
    case Kind::Custom:
        break;
    }
    return QMessageBox::information(parent, title, text, buttons, defaultButton);
}

MessageBox::StandardButton MessageBox::question(QWidget* parent, const QString& title, const QString& text,
                                                StandardButtons buttons, StandardButton defaultButton)
{
    return ask(Kind::Question, parent, title, text, buttons, defaultButton);
}

MessageBox::StandardButton MessageBox::warning(QWidget* parent, const QString& title, const QString& text,
                                               StandardButtons buttons, StandardButton defaultButton)
{
    return ask(Kind::Warning, parent, title, text, buttons, defaultButton);
}

MessageBox::StandardButton MessageBox::critical(QWidget* parent, const QString& title, const QString& text,
                                                StandardButtons buttons, StandardButton defaultButton)
{
    return ask(Kind::Critical, parent, title, text, buttons, defaultButton);
}

MessageBox::StandardButton MessageBox::information(QWidget* parent, const QString& title, const QString& text,
                                                   StandardButtons buttons, StandardButton defaultButton)
{
    return ask(Kind::Information, parent, title, text, buttons, defaultButton);
}

// The caller keeps ownership of the box and can read clickedButton() afterwards.
int MessageBox::exec(QMessageBox& box)
{
    MessageBoxRecord& r = record();
    r.title = box.windowTitle();
    r.text = box.text();
    r.informativeText = box.informativeText();
    r.kind = Kind::Custom;
    ++r.calls;
    // An armed answer wins over unattended mode, so tests can still choose a button there.
    if (r.answers.isEmpty() && dialogsUnattended()) {
        reportUnattendedDialog("message box", box.text());
        for (QAbstractButton* b : box.buttons()) {
            const QMessageBox::ButtonRole role = box.buttonRole(b);
            // Cancel has RejectRole and No has NoRole, so either declines. A box with only Ok has
            // neither: nothing is clicked and the result is -1, whereas ask() would answer Ok.
            if (role == QMessageBox::RejectRole || role == QMessageBox::NoRole) {
                b->click();
                return box.result();
            }
        }
        return -1;
    }
    if (r.answers.isEmpty())
        return box.exec();

    // Taken off the queue before it is matched, so an answer that fits no button is used up as
    // well.
    const ArmedAnswer armed = r.answers.dequeue();
    QAbstractButton* chosen = nullptr;
    if (armed.role != QMessageBox::InvalidRole) {
        for (QAbstractButton* b : box.buttons()) {
            if (box.buttonRole(b) == armed.role) {
                chosen = b;
                break;
            }
        }
    } else {
        // Gives null when the box lacks this standard button.
        chosen = box.button(armed.button);
    }
    if (!chosen) {
        // A test armed a button this box does not have; answer as a box closed unanswered.
        qWarning("MessageBox: the armed answer matches no button of the box \"%s\"", qPrintable(box.text()));
        return -1;
    }
    // A click runs the box's own handling: clickedButton() and result() are set as after exec().
    chosen->click();
    return box.result();
}

void MessageBox::setNextAnswer(StandardButton answer)
{
    record().answers.enqueue({answer, QMessageBox::InvalidRole});
}

// Meant for exec(); the first button with the role is clicked, in the order buttons() lists them.
void MessageBox::setNextRole(QMessageBox::ButtonRole role)
{
    record().answers.enqueue({QMessageBox::NoButton, role});
}

void MessageBox::clearAnswers()
{
    record().answers.clear();
}

bool MessageBox::hasPendingAnswer()
{
    return !record().answers.isEmpty();
}

QString MessageBox::lastTitle()
{
    return record().title;
}

QString MessageBox::lastText()
{
    return record().text;
}

QString MessageBox::lastInformativeText()
{
    return record().informativeText;
}

MessageBox::Kind MessageBox::lastKind()
{
    return record().kind;
}

int MessageBox::callCount()
{
    return record().calls;
}

// Answers still queued are lost too, so a test resets first and arms afterwards.
void MessageBox::resetRecord()
{
    MessageBoxRecord& r = record();
    r = MessageBoxRecord();
}

// Adds an empty row below the existing ones that spans all columns, so its width applies to the
// grid as a whole. With four rows the spacer lands in row index 4. The layout takes ownership of
// it; a box whose layout is not a grid is left unchanged.
void MessageBox::widen(QMessageBox& box, int minimumWidth)
{
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(minimumWidth, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(),
                      0, 1, grid->columnCount());
}

bool MessageBox::askConfigurationModeConsent()
{
    QMessageBox box;
    box.setText(QStringLiteral("WARNING!"));
    box.setInformativeText(QStringLiteral("This action requires entering configuration mode.\nWhile in configuration "
                                          "mode, normal operation of\ncontrol unit will be stopped. Continue?"));
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    widen(box);
    // Anything but Ok counts as refusal, including the -1 of an unmatched answer. Unattended,
    // exec() clicks Cancel, so consent is never given without a user or an armed answer.
    return exec(box) == QMessageBox::Ok;
}
