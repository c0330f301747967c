#pragma once

#include <QMessageBox>
#include <QString>

// Every message box of the program goes through here. A test arms the answer of the next
// call with setNextAnswer(); the armed call then returns at once without showing anything,
// so no test ever waits on a modal dialog. Unarmed calls behave like QMessageBox's statics.
// The title and text of the last call (armed or not) are kept for tests that check wording.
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

    enum class Kind { None, Question, Warning, Critical, Information };

    // Test hooks. Answers are queued: each call takes the oldest armed answer.
    static void setNextAnswer(StandardButton answer);
    static void clearAnswers();
    static bool hasPendingAnswer();
    static QString lastTitle();
    static QString lastText();
    static Kind lastKind();
    // How many message boxes were asked for since the last resetRecord().
    static int callCount();
    static void resetRecord();

private:
    static StandardButton ask(Kind kind, QWidget* parent, const QString& title, const QString& text,
                              StandardButtons buttons, StandardButton defaultButton);
};
