/*
 * Table-driven checks of two password functions: checkNewPassword, which says why a password is
 * refused, and isSendableLoginPassword, which answers only yes or no. Qt Test runs each slot once
 * per row of the _data slot that shares its name, so a new case needs just a new row.
 */
#include "TestSupport.h"
#include "config/PasswordRules.h"

using passwordrules::NewPasswordCheck;

// Which passwords the page sends: what the unit's framing and keyboards can carry.
class TestPasswordRules : public QObject
{
    Q_OBJECT

private slots:
    void newPassword_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("check");
        QTest::newRow("empty switches protection off") << "" << int(NewPasswordCheck::Ok);
        QTest::newRow("3 characters") << "abc" << int(NewPasswordCheck::Length);
        QTest::newRow("4 characters") << "abcd" << int(NewPasswordCheck::Ok);
        QTest::newRow("8 characters with signs and a blank") << "a b~!@#9" << int(NewPasswordCheck::Ok);
        QTest::newRow("9 characters") << "abcdefghi" << int(NewPasswordCheck::Length);
        // From here on the rows are 4 or 5 characters long, so a Characters result cannot be due
        // to the length.
        QTest::newRow("comma") << "ab,cd" << int(NewPasswordCheck::Characters);
        QTest::newRow("Latin-1 letter") << QString::fromUtf8("abc\u00E4") << int(NewPasswordCheck::Characters);
        QTest::newRow("tab") << "ab\tcd" << int(NewPasswordCheck::Characters);
        QTest::newRow("DEL") << QString("abc") + QChar(0x7F) << int(NewPasswordCheck::Characters);
    }

    void newPassword()
    {
        QFETCH(QString, password);
        QFETCH(int, check);
        // Compared as int, like the column, so the enum needs no metatype declaration.
        QCOMPARE(int(passwordrules::checkNewPassword(password)), check);
    }

    void loginPassword_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("sendable");
        QTest::newRow("plain") << "2222" << true;
        QTest::newRow("Latin-1 letter set earlier") << QString::fromUtf8("k\u00E4se") << true;
        QTest::newRow("comma") << "22,22" << false;
        QTest::newRow("carriage return") << "22\r22" << false;
        // 0x85 lies inside Latin-1, so the accepted letter above does not mean that the whole
        // Latin-1 range passes.
        QTest::newRow("C1 control") << QString("22") + QChar(0x85) << false;
    }

    void loginPassword()
    {
        QFETCH(QString, password);
        QFETCH(bool, sendable);
        QCOMPARE(passwordrules::isSendableLoginPassword(password), sendable);
    }
};

VOSK_TEST_MAIN(TestPasswordRules)
#include "tst_passwordrules.moc"
