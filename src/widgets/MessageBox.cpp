#include "widgets/MessageBox.h"

#include <QQueue>

namespace {
struct MessageBoxRecord
{
    QQueue<QMessageBox::StandardButton> answers;
    QString title;
    QString text;
    MessageBox::Kind kind = MessageBox::Kind::None;
    int calls = 0;
};

MessageBoxRecord& record()
{
    static MessageBoxRecord r;
    return r;
}
} // namespace

MessageBox::StandardButton MessageBox::ask(Kind kind, QWidget* parent, const QString& title, const QString& text,
                                           StandardButtons buttons, StandardButton defaultButton)
{
    MessageBoxRecord& r = record();
    r.title = title;
    r.text = text;
    r.kind = kind;
    ++r.calls;
    if (!r.answers.isEmpty())
        return r.answers.dequeue();

    switch (kind) {
    case Kind::Question:
        return QMessageBox::question(parent, title, text, buttons, defaultButton);
    case Kind::Warning:
        return QMessageBox::warning(parent, title, text, buttons, defaultButton);
    case Kind::Critical:
        return QMessageBox::critical(parent, title, text, buttons, defaultButton);
    case Kind::Information:
    case Kind::None:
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

void MessageBox::setNextAnswer(StandardButton answer)
{
    record().answers.enqueue(answer);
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

MessageBox::Kind MessageBox::lastKind()
{
    return record().kind;
}

int MessageBox::callCount()
{
    return record().calls;
}

void MessageBox::resetRecord()
{
    MessageBoxRecord& r = record();
    r = MessageBoxRecord();
}
