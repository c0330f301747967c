#include "TestSupport.h"
#include "config/tabs/ChargeCurves.h"

#include "widgets/MessageBox.h"

#include <QPixmap>
#include <QProcess>
#include <cstdlib>

// The Charging tab's pictures ship with the program; a picture that does not load is a broken
// build, reported through the failure hook (which ends the program with status 1).
class TestChargeCurves : public QObject
{
    Q_OBJECT

    QStringList failures;

private slots:
    // Run as a child by defaultHookEndsWithStatusOne: the default hook's box is answered
    // through the seam, then the program must end with status 1.
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("VOSK_CHARGE_CURVE_CHILD"))
            return;
        MessageBox::setNextAnswer(QMessageBox::Ok);
        chargecurves::load(":/images/chargeCurve9.png");
        std::_Exit(0); // not reached: the hook ends the program
    }

    void init()
    {
        failures.clear();
        chargecurves::setFailureHook([this](const QString& path) { failures << path; });
    }
    void cleanup() { chargecurves::setFailureHook({}); }

    void picturesLoad_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("curve 1") << ":/images/chargeCurve1.png" << QSize(320, 240);
        QTest::newRow("curve 2") << ":/images/chargeCurve2.png" << QSize(320, 240);
        QTest::newRow("curve 3") << ":/images/chargeCurve3.png" << QSize(320, 240);
        QTest::newRow("sensor gen 1") << ":/images/cs_gen1.png" << QSize();
        QTest::newRow("sensor gen 2") << ":/images/cs_gen2.png" << QSize();
    }
    void picturesLoad()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QPixmap pixmap = chargecurves::load(path);
        QVERIFY(!pixmap.isNull());
        if (size.isValid())
            QCOMPARE(pixmap.size(), size);
        QVERIFY(failures.isEmpty());
    }

    void missingPictureFiresTheHook()
    {
        QVERIFY(chargecurves::load(":/images/chargeCurve9.png").isNull());
        QCOMPARE(failures, QStringList{":/images/chargeCurve9.png"});
    }

    void defaultHookEndsWithStatusOne()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VOSK_CHARGE_CURVE_CHILD", "1");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"initTestCase"});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 1);
    }
};

VOSK_TEST_MAIN(TestChargeCurves)
#include "tst_chargecurves.moc"
