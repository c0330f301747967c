/*
 * Checks four start-up helpers by their return values and their effect on the application object:
 * the language code, the command-line switch, the translators and the style sheet. Data functions
 * feed rows to the first three; the fourth runs once with its default sheet and once with a path
 * that does not exist. The application object is shared by the tests, so translators and style
 * sheet are taken off again after use.
 */
#include "TestSupport.h"
#include "app/Startup.h"
#include "widgets/MessageBox.h"

#include <QTranslator>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void languageCode_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("code");
        QTest::newRow("setting wins") << "it"
                                      << "de_DE"
                                      << "it";
        QTest::newRow("locale de_AT") << ""
                                      << "de_AT"
                                      << "de";
        // Only the part after the last underscore is dropped: sr_Latn_RS gives sr_Latn, while a
        // cut at the first one would leave just sr.
        QTest::newRow("cut at the last underscore") << ""
                                                    << "sr_Latn_RS"
                                                    << "sr_Latn";
        // The C locale gives an empty code, for which translators() expects nothing to be
        // installed.
        QTest::newRow("locale C") << ""
                                  << "C"
                                  << "";
    }

    void languageCode()
    {
        QFETCH(QString, setting);
        QFETCH(QString, locale);
        QFETCH(QString, code);
        QCOMPARE(startup::languageCode(setting, locale), code);
    }

    void manufacturingSwitch_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("on");
        QTest::newRow("none") << QStringList{"panel"} << false;
        QTest::newRow("first after path") << QStringList{"panel", "-m"} << true;
        QTest::newRow("twice, later") << QStringList{"panel", "-x", "-m", "-m"} << true;
        // The match is exact: letter case counts, and so does the number of dashes.
        QTest::newRow("upper case") << QStringList{"panel", "-M"} << false;
        QTest::newRow("double dash") << QStringList{"panel", "--m"} << false;
    }

    void manufacturingSwitch()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, on);
        QCOMPARE(startup::hasManufacturingSwitch(arguments), on);
    }

    // German has both catalogues, Italian only the program's, and no code none.
    void translators_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("installed");
        QTest::newRow("de") << "de" << 2;
        QTest::newRow("it") << "it" << 1;
        QTest::newRow("none") << "" << 0;
        QTest::newRow("unknown") << "xx" << 0;
    }

    void translators()
    {
        QFETCH(QString, code);
        QFETCH(int, installed);
        QTranslator qt;
        QTranslator app;
        QCOMPARE(startup::installTranslators(qt, app, code), installed);
        // Both are removed for each row, even where fewer were installed; removeTranslator just
        // returns false for one it does not hold.
        QCoreApplication::removeTranslator(&qt);
        QCoreApplication::removeTranslator(&app);
    }

    void styleSheetApplied()
    {
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        MessageBox::resetRecord();
        QCOMPARE(startup::applyStyleSheet(*app), 0);
        QVERIFY(app->styleSheet().contains(QStringLiteral("pageList")));
        QCOMPARE(MessageBox::callCount(), 0);
        // The sheet stays on the application after the test unless it is cleared here.
        app->setStyleSheet(QString());
    }

    // A missing style sheet stops start-up with a message and a failure status.
    void missingStyleSheetFails()
    {
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        MessageBox::resetRecord();
        // The answer is queued first because the message box comes up inside the call below.
        MessageBox::setNextAnswer(QMessageBox::Ok);
        const int status = startup::applyStyleSheet(*app, QStringLiteral(":/no-such-stylesheet.css"));
        QCOMPARE(status, startup::kExitMissingResource);
        QVERIFY(status != 0);
        QCOMPARE(MessageBox::callCount(), 1);
        QCOMPARE(MessageBox::lastKind(), MessageBox::Kind::Critical);
        QCOMPARE(MessageBox::lastTitle(), QStringLiteral("Runtime error"));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("Cannot find stylesheet file"));
    }
};

VOSK_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
