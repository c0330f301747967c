#include "ConfigTestHelpers.h"
#include "RuleFixture.h"
#include "TestSupport.h"

#include "widgets/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>

// The consistency rules, through the commit of changed parameters against the simulated
// unit: what the corrected widgets show and which values the unit receives, in order.
class TestConfigRules : public QObject
{
    Q_OBJECT

    // "ID" or "ID/MASK" (hex): the first parameter with a widget of that group (and mask).
    static ConfigParam* find(ConfigPage& page, const QString& key)
    {
        return findParam(page, key.section('/', 0, 0).toInt(nullptr, 16), key.section('/', 1, 1).toUInt(nullptr, 16));
    }

    // The user's edit: a line edit's text, a combo box's function, a check box's 0 or 1.
    static void edit(ConfigParam* p, const QString& value)
    {
        if (auto* line = qobject_cast<QLineEdit*>(p->widget))
            line->setText(value);
        else if (auto* combo = qobject_cast<QComboBox*>(p->widget))
            combo->setCurrentIndex(combo->findData(value.toInt()));
        else if (auto* box = qobject_cast<QCheckBox*>(p->widget))
            box->setChecked(value == QLatin1String("1"));
        p->editState = kChanged;
    }

    // The unit's values: stored in the simulated unit and reported to the page.
    static void report(LinkedPage& linked, const QStringList& values)
    {
        for (const QString& v : values) {
            const int id = v.section('=', 0, 0).toInt(nullptr, 16);
            const uint32_t raw = v.section('=', 1, 1).toUInt(nullptr, 16);
            linked.sim.unit().params().setValue(id, raw);
            linked.page->processSentence(QStringLiteral("CF2,%1,%2")
                                             .arg(id, 4, 16, QLatin1Char('0'))
                                             .arg(raw, 2 * configparam::widthOf(id), 16, QLatin1Char('0'))
                                             .toUpper());
        }
    }

    static QStringList writes(const BmsSimulator& sim)
    {
        QStringList got;
        for (const QString& s : sim.receivedSentences()) {
            if (s.startsWith(QLatin1String("CF2,")) && !s.endsWith(QLatin1String(",?")))
                got << s;
        }
        return got;
    }

private slots:
    void cleanup() { MessageBox::clearAnswers(); }

    void rules_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("values"); // reported before the edit, "ID=HEX"
        QTest::addColumn<QStringList>("edits");  // "ID[/MASK]=value"
        QTest::addColumn<int>("commits");
        QTest::addColumn<QStringList>("shown"); // "ID[/MASK]=text" after the commits
        QTest::addColumn<QStringList>("written");
        const QString fw = QStringLiteral("2.0.21.0");
        QTest::newRow("ladder moves the checked threshold up")
            << "BMS2" << fw << "" << QStringList{"001A=D2", "000B=DC"} << QStringList{"000B=4.15"} << 1
            << QStringList{"000B=4.2"} << QStringList{"CF2,000B,DC"};
        QTest::newRow("ladder looks only downward")
            << "BMS2" << fw << "" << QStringList{"000B=DC", "000D=64"} << QStringList{"001A=4.30"} << 1
            << QStringList{"001A=4.30", "000B=4.20"} << QStringList{"CF2,001A,E6"};
        QTest::newRow("deactivation raised to activation")
            << "BMS2" << fw << "" << QStringList{"0004=50"} << QStringList{"0031=2.5"} << 1 << QStringList{"0031=2.8"}
            << QStringList{"CF2,0031,50"};
        QTest::newRow("decimal comma") << "BMS2" << fw << "" << QStringList{"0004=50"} << QStringList{"0031=2,5"} << 1
                                       << QStringList{"0031=2.8"} << QStringList{"CF2,0031,50"};
        QTest::newRow("activation raised over deactivation")
            << "BMS2" << fw << "" << QStringList{"0031=5A"} << QStringList{"0004=3.0"} << 2 << QStringList{"0031=3.00"}
            << QStringList{"CF2,0004,64", "CF2,0031,64"};
        // The over-voltage activation threshold was never reported: read as 0 it would pull
        // the deactivation threshold to 0 V.
        QTest::newRow("unreported neighbour is skipped")
            << "BMS2" << fw << "unreported 0005" << QStringList{} << QStringList{"0032=4.1"} << 1
            << QStringList{"0032=4.1"} << QStringList{"CF2,0032,D2"};
        QTest::newRow("PF14 on INPUT 2 takes INPUT 1, 3 and 4 along")
            << "BMS2" << fw << "" << QStringList{"0800=02", "0801=03", "0802=04", "0803=0F"} << QStringList{"0801=14"}
            << 2 << QStringList{"0800=14", "0801=14", "0802=14", "0803=14"}
            << QStringList{"CF2,0801,0E", "CF2,0802,0E", "CF2,0803,0E", "CF2,0800,0E"};
        QTest::newRow("PF2 on INPUT 3 frees the other three")
            << "BMS2" << fw << "" << QStringList{"0800=0E", "0801=0E", "0802=0E", "0803=0E"} << QStringList{"0802=2"}
            << 2 << QStringList{"0800=0", "0801=0", "0802=2", "0803=0"}
            << QStringList{"CF2,0802,02", "CF2,0803,00", "CF2,0800,00", "CF2,0801,00"};
        QTest::newRow("PF9 unique before 2.0.17_RC1")
            << "BMS2"
            << "2.0.16"
            << "" << QStringList{"0809=09", "080A=08"} << QStringList{"080A=9"} << 2 << QStringList{"0809=0", "080A=9"}
            << QStringList{"CF2,080A,09", "CF2,0809,00"};
        QTest::newRow("PF9 shared from 2.0.17_RC1")
            << "BMS2"
            << "2.0.17_RC1"
            << "" << QStringList{"0809=09", "080A=08"} << QStringList{"080A=9"} << 2 << QStringList{"0809=9", "080A=9"}
            << QStringList{"CF2,080A,09"};
        QTest::newRow("PF2 unique on any firmware")
            << "BMS2" << fw << "" << QStringList{"0804=03", "0806=02"} << QStringList{"0804=2"} << 1
            << QStringList{"0804=2", "0806=0"} << QStringList{"CF2,0804,02", "CF2,0806,00"};
        QTest::newRow("inversion boxes stay clear under PF14")
            << "BMS2" << fw << "" << QStringList{"0800=0E", "0801=0E", "0802=0E", "0803=0E"} << QStringList{"0802/80=1"}
            << 2 << QStringList{"0800/80=unchecked", "0801/80=unchecked", "0802/80=unchecked", "0803/80=unchecked"}
            << QStringList{"CF2,0802,0E", "CF2,0803,0E", "CF2,0800,0E", "CF2,0801,0E", "CF2,0802,0E", "CF2,0803,0E"};
        QTest::newRow("BF12 cleared cuts the identifier bases")
            << "BMS2" << fw << "" << QStringList{"1600=00000800", "0D03=0A55", "0D00=0100"} << QStringList{"1600/800=0"}
            << 1 << QStringList{"0D03=0x0255", "0D00=0x0100"}
            << QStringList{"CF2,1600,00000000", "CF2,0D00,0100", "CF2,0D03,0255"};
        // BF25 stands after 0x0D00 in the page's list: the cut base goes out with the next commit.
        QTest::newRow("BF12 set: generation 2 without BF25 still cuts 0x0D00")
            << "BMS2"
            << "2.1.0"
            << "" << QStringList{"1600=00000800", "0D03=0A55", "0D00=0A55"} << QStringList{"1600/1000000=0"} << 2
            << QStringList{"0D03=0x0A55", "0D00=0x0255"} << QStringList{"CF2,1600,00000800", "CF2,0D00,0255"};
        QTest::newRow("BF12 set on generation 1 changes nothing")
            << "BMS1" << fw << "" << QStringList{"1600=00000800", "0D03=0A55", "0D00=0A55"}
            << QStringList{"1600/1000000=0"} << 1 << QStringList{"0D03=0x0A55", "0D00=0x0A55"}
            << QStringList{"CF2,1600,00000800"};
    }

    void rules()
    {
        QFETCH(QString, family);
        QFETCH(QString, firmware);
        QFETCH(QString, fault);
        QFETCH(QStringList, values);
        QFETCH(QStringList, edits);
        QFETCH(int, commits);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, written);
        ConfigTimingOverride timing(200);
        BmsSimConfig config;
        config.family = family;
        config.firmware = firmware;
        config.loginLevel = 2;
        LinkedPage linked(config, addRuleFixture);
        QVERIFY(linked.waitLoaded(30000));
        ConfigPage& page = *linked.page;
        // A parameter the unit did not report on this connection: its field holds nothing
        // worth reading.
        if (fault.startsWith(QLatin1String("unreported "))) {
            ParamGroup* g = page.group(fault.section(' ', 1).toInt(nullptr, 16));
            g->received = false;
            for (ConfigParam* p : g->params) {
                if (auto* line = qobject_cast<QLineEdit*>(p->widget))
                    line->clear();
            }
        }
        report(linked, values);
        QTest::qWait(50);
        linked.sim.clearRecords();
        for (const QString& e : edits) {
            ConfigParam* p = find(page, e.section('=', 0, 0));
            QVERIFY2(p, qPrintable(e));
            edit(p, e.section('=', 1));
        }
        // Between two focus changes the unit's echoes arrive and bring the written fields back
        // in sync.
        for (int i = 0; i < commits; ++i) {
            if (i > 0)
                QTest::qWait(300);
            page.commitChangedParams(nullptr, nullptr);
        }
        for (const QString& s : shown) {
            ConfigParam* p = find(page, s.section('=', 0, 0));
            QVERIFY2(p, qPrintable(s));
            QVERIFY2(shownText(p->widget) == s.section('=', 1), qPrintable(s + " shows " + shownText(p->widget)));
        }
        QTest::qWait(300);
        QVERIFY2(writes(linked.sim) == written, qPrintable(writes(linked.sim).join(' ')));
    }

    // "Allowed Disbalance" below 0.05 V is warned about once per new value.
    void disbalanceWarning()
    {
        BmsSimConfig config;
        config.firmware = QStringLiteral("2.0.21.0");
        config.loginLevel = 2;
        LinkedPage linked(config, addRuleFixture);
        QVERIFY(linked.waitLoaded(30000));
        ConfigPage& page = *linked.page;
        ConfigParam* disbalance = find(page, QStringLiteral("000C"));
        QVERIFY(disbalance);
        const QList<QPair<QString, int>> steps{{"0.03", 1}, {"0.03", 1}, {"0.10", 1}, {"0,03", 2}, {"0.05", 2}};
        MessageBox::resetRecord();
        for (const auto& step : steps) {
            if (!MessageBox::hasPendingAnswer())
                MessageBox::setNextAnswer(QMessageBox::Ok);
            edit(disbalance, step.first);
            page.commitChangedParams(nullptr, nullptr);
            QCOMPARE(MessageBox::callCount(), step.second);
        }
        QCOMPARE(MessageBox::lastText(),
                 QStringLiteral("Warning: Allowed Disbalance values smaller than 0.05V might cause long balancing "
                                "cycle times"));
    }

    // A new CAN speed is announced once, although the parameter stays changed (and is
    // committed again) until the unit's echo arrives.
    void canSpeedAnnouncedOnce()
    {
        BmsSimConfig config;
        config.firmware = QStringLiteral("2.0.21.0");
        config.loginLevel = 2;
        LinkedPage linked(config, addRuleFixture);
        QVERIFY(linked.waitLoaded(30000));
        ConfigPage& page = *linked.page;
        report(linked, {"0C02=03"});
        QSignalSpy announced(&page, &ConfigPage::sigCanSpeedChangeAnnounced);
        ConfigParam* speed = find(page, QStringLiteral("0C02"));
        QVERIFY(speed);
        page.rememberedCanSpeed = 3; // taken when the user starts changing the speed
        edit(speed, QStringLiteral("4"));
        page.commitChangedParams(nullptr, nullptr);
        page.commitChangedParams(nullptr, nullptr); // a second focus change before the echo
        QCOMPARE(announced.count(), 1);
        QCOMPARE(announced.first().first().toInt(), 4);
        // Back at the remembered speed: nothing to announce.
        edit(speed, QStringLiteral("3"));
        page.commitChangedParams(nullptr, nullptr);
        QCOMPARE(announced.count(), 1);
        // Once the unit has reported its speed, a new change to the code announced before is
        // a new change, and is announced again.
        QTRY_COMPARE(shownText(speed->widget), QStringLiteral("3"));
        QTRY_COMPARE(speed->editState, int(kInSync));
        page.rememberedCanSpeed = 3;
        edit(speed, QStringLiteral("4"));
        page.commitChangedParams(nullptr, nullptr);
        QCOMPARE(announced.count(), 2);
        QCOMPARE(announced.last().first().toInt(), 4);
    }
};

VOSK_TEST_MAIN(TestConfigRules)
#include "tst_configrules.moc"
