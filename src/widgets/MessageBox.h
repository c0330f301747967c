#pragma once

#include <QMessageBox>
#include <QString>

// Every message box of the program goes through here. A test arms the answer of the next
// call with setNextAnswer(); the armed call then returns at once without showing anything,
// so no test ever waits on a modal dialog. Unarmed calls behave like QMessageBox's statics.
// The title and texts of the last call (armed or not) are kept for tests that check wording.
class MessageBox
{
public:
    using StandardButton = QMessageBox::StandardButton;
    using StandardButtons = QMessageBox::StandardButtons;

    static StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                   StandardButtons buttons = StandardButtons(QMessageBox::Yes | QMessageBox::No),
                                   StandardButton defaultButton = QMessageBox::NoButton);
    static StandardButton warning(QWidget* parent, const QString& title, const QString& text,
                                  StandardButtons buttons = QMessageBox::Ok,
                                  StandardButton defaultButton = QMessageBox::NoButton);
    static StandardButton critical(QWidget* parent, const QString& title, const QString& text,
                                   StandardButtons buttons = QMessageBox::Ok,
                                   StandardButton defaultButton = QMessageBox::NoButton);
    static StandardButton information(QWidget* parent, const QString& title, const QString& text,
                                      StandardButtons buttons = QMessageBox::Ok,
                                      StandardButton defaultButton = QMessageBox::NoButton);

    // For boxes built by hand (informative text, own buttons, a widening spacer): runs
    // box.exec(), or, when an answer is armed, clicks the armed button of the box without
    // showing it, so box.clickedButton() tells the caller what was "chosen" either way.
    // Returns what box.exec() returns: the standard button, or an opaque value for own buttons.
    static int exec(QMessageBox& box);

    // Keeps a hand-built box at least this wide, however short its texts.
    static void widen(QMessageBox& box, int minimumWidth = 300);

    // "WARNING!": the action stops the control unit's normal operation while it runs in
    // configuration mode. True when the user answers Ok.
    static bool askConfigurationModeConsent();

    enum class Kind { None, Question, Warning, Critical, Information, Custom };

    // Test hooks. Answers are queued: each call takes the oldest armed answer.
    static void setNextAnswer(StandardButton answer);
    // For exec() on a box with buttons of its own: the first button with this role answers.
    static void setNextRole(QMessageBox::ButtonRole role);
    static void clearAnswers();
    static bool hasPendingAnswer();
    static QString lastTitle();
    static QString lastText();
    static QString lastInformativeText();
    static Kind lastKind();
    // How many message boxes were asked for since the last resetRecord().
    static int callCount();
    static void resetRecord();

private:
    static StandardButton ask(Kind kind, QWidget* parent, const QString& title, const QString& text,
                              StandardButtons buttons, StandardButton defaultButton);
};
