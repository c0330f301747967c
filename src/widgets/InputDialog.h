#pragma once

#include <QLineEdit>
#include <QString>

class QWidget;

// Every input dialog of the program goes through here. A test arms the next answer with
// setNextText()/setNextInt() (or setNextCancel()); the armed call returns it at once
// without showing anything. Unarmed calls behave like QInputDialog's statics. The title
// and label of the last call are kept for tests that check wording.
class InputDialog
{
public:
    static QString getText(QWidget* parent, const QString& title, const QString& label,
                           QLineEdit::EchoMode echo = QLineEdit::Normal, const QString& text = QString(),
                           bool* ok = nullptr);
    static int getInt(QWidget* parent, const QString& title, const QString& label, int value = 0,
                      int minValue = -2147483647, int maxValue = 2147483647, int step = 1, bool* ok = nullptr);

    // Test hooks. Answers are queued: each call takes the oldest armed answer of its kind;
    // a cancel answers either kind.
    static void setNextText(const QString& text);
    static void setNextInt(int value);
    static void setNextCancel();
    static void clearAnswers();
    static bool hasPendingAnswer();
    static QString lastTitle();
    static QString lastLabel();
    static QLineEdit::EchoMode lastEchoMode();
    static int callCount();
    static void resetRecord();
};
