#pragma once

#include <QDateTime>
#include <QDialog>

class QDateTimeEdit;
class QPushButton;

// Asks for a date and a time (the control unit's clock). After exec() returns Accepted the
// caller reads dateTime; it stays null when the dialog is cancelled.
class DateTimeEntryDlg : public QDialog
{
    Q_OBJECT

public:
    explicit DateTimeEntryDlg(QWidget* parent = nullptr);

    QDateTime dateTime;

    QDateTimeEdit* dateTimeEditor() const { return editor; }
    QPushButton* okPushButton() const { return okButton; }
    QPushButton* cancelPushButton() const { return cancelButton; }

    // Test hook: the next exec() returns at once without showing the dialog, accepted with
    // this value, or rejected when the value is null (as if the user cancelled).
    static void setNextAnswer(const QDateTime& answer);
    static bool hasPendingAnswer();

public slots:
    int exec() override;
    void slotOKPressed();
    void slotCancelPressed();

private:
    QDateTimeEdit* editor = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};
