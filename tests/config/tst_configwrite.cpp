#include "ConfigTestHelpers.h"
#include "TestSupport.h"

#include <QApplication>

#include <atomic>
#include <memory>

// Writes of edited parameters to the simulated unit over the real transport: what goes on
// the wire, and what the widgets show after the unit's echo.
class TestConfigWrite : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        QCheckBox* bf12 = nullptr;
        QComboBox* pin = nullptr;
        QCheckBox* pinInverted = nullptr;
        QLineEdit* temperature = nullptr;
        QLineEdit* voltage = nullptr;
        QLineEdit* base = nullptr;
        QLineEdit* moduleCells = nullptr;
        QLineEdit* never = nullptr;
    };

    static void addFixture(ConfigPage& page, Fixture& f)
    {
        ConfigParam* p = nullptr;
        f.bf12 = static_cast<QCheckBox*>(
            page.createParamWidget("BF12_USE_EXTENDED_CAN_IDS", kCheckBox, 0x1600, 2, -1, 1, 0, 1, &p, "2.0.0"));
        p->mask = 0x800;
        f.pin =
            static_cast<QComboBox*>(page.createParamWidget("CHARGER", kComboBox, 0x0807, 2, 0, 29, 0, 1, &p, "2.0.0"));
        p->mask = 0x7F;
        f.pin->addItem("PF5", 5);
        f.pin->addItem("PF7", 7);
        f.pinInverted = static_cast<QCheckBox*>(
            page.createParamWidget("CHARGER Inversion", kCheckBox, 0x0807, 2, -1, 1, 0, 1, &p, "2.0.0"));
        p->mask = 0x80;
        f.temperature = static_cast<QLineEdit*>(
            page.createParamWidget("Temperature", kLineEdit, 0x0042, 2, -40, 100, -100, 1, nullptr, "2.0.0"));
        f.voltage = static_cast<QLineEdit*>(
            page.createParamWidget("Voltage", kLineEdit, 0x0120, 6, 0, 100, 0, 0.01, nullptr, "2.0.0"));
        f.base = static_cast<QLineEdit*>(
            page.createParamWidget("Base", kHexLineEdit, 0x0D03, 15, 0, 8191, 0, 1, nullptr, "2.0.0"));
        f.moduleCells = static_cast<QLineEdit*>(
            page.createParamWidget("Module 1 Cell Count", kInstantLineEdit, 0x0C07, 2, 0, 255, 0, 1, nullptr, "2.0.0"));
        f.never = static_cast<QLineEdit*>(
            page.createParamWidget("Later", kLineEdit, 0x0124, 2, 0, 100, 0, 1, nullptr, "9.0.0"));
    }

    static void prepareUnit(BmsSimulator& sim)
    {
        ParamStore& store = sim.unit().params();
        const std::pair<int, uint32_t> values[] = {{0x1600, 0x4200}, {0x0807, 0x85},  {0x0042, 120},
                                                   {0x0120, 100},    {0x0D03, 0x7E5}, {0x0C07, 12}};
        for (const auto& v : values)
            store.setValue(v.first, v.second);
    }

    static ConfigParam* paramOf(ConfigPage& page, QWidget* w)
    {
        for (ConfigParam* p : page.params()) {
            if (p->widget == w)
                return p;
        }
        return nullptr;
    }

    // Marks the widget edited, as an edit in the focused field does, and commits.
    static void commit(ConfigPage& page, QWidget* w)
    {
        paramOf(page, w)->editState = kChanged;
        page.commitChangedParams(nullptr, nullptr);
    }

private slots:
    void writes()
    {
        Fixture f;
        BmsSimConfig config;
        config.firmware = QStringLiteral("2.0.19_RC9");
        config.loginLevel = 1; // the unit takes writes only while logged in
        LinkedPage linked(
            config, [&f](ConfigPage& page) { addFixture(page, f); }, prepareUnit);
        QVERIFY(linked.waitLoaded());
        ConfigPage& page = *linked.page;
        linked.sim.clearRecords();

        // A flag merges its bit into the word the unit reported; the echo brings the box back
        // in sync.
        f.bf12->setChecked(true);
        commit(page, f.bf12);
        QTRY_COMPARE(linked.received("CF2,1600,00004A00"), 1);
        QTRY_COMPARE(paramOf(page, f.bf12)->editState, int(kInSync));
        f.bf12->setChecked(false);
        commit(page, f.bf12);
        QTRY_COMPARE(linked.received("CF2,1600,00004200"), 1);
        QTRY_COMPARE(paramOf(page, f.bf12)->editState, int(kInSync));

        // Pin function 5 -> 7 keeps the inversion bit.
        QCOMPARE(shownText(f.pin), QStringLiteral("5"));
        QCOMPARE(shownText(f.pinInverted), QStringLiteral("checked"));
        f.pin->setCurrentIndex(f.pin->findData(7));
        commit(page, f.pin);
        QTRY_COMPARE(linked.received("CF2,0807,87"), 1);
        QTRY_COMPARE(paramOf(page, f.pin)->editState, int(kInSync));

        // Offset and scale, a comma as the decimal point.
        f.temperature->setText("25");
        commit(page, f.temperature);
        QTRY_COMPARE(linked.received("CF2,0042,7D"), 1);
        QTRY_COMPARE(f.temperature->text(), QStringLiteral("25"));
        f.voltage->setText("3,45");
        commit(page, f.voltage);
        QTRY_COMPARE(linked.received("CF2,0120,0159"), 1);
        QTRY_COMPARE(f.voltage->text(), QStringLiteral("3.45"));

        // An empty hex field writes 0.
        f.base->setText("");
        commit(page, f.base);
        QTRY_COMPARE(linked.received("CF2,0D03,0000"), 1);
        QTRY_COMPARE(f.base->text(), QStringLiteral("0x0000"));

        // An instant field sends at once, but a fraction is no value for it.
        f.moduleCells->setText("12.5");
        f.moduleCells->setText("14");
        QTRY_COMPARE(linked.received("CF2,0C07,0E"), 1);
        // Back in sync once the unit echoes it.
        QTRY_COMPARE(paramOf(page, f.moduleCells)->editState, int(kInSync));

        // A group never received is not written, and stays marked, also when written at once.
        page.sendParamNow(page.params().indexOf(paramOf(page, f.never)));
        QCOMPARE(paramOf(page, f.never)->editState, int(kChanged));
        f.never->setText("5");
        commit(page, f.never);
        QTest::qWait(100);
        QCOMPARE(paramOf(page, f.never)->editState, int(kChanged));

        QStringList writes;
        for (const QString& s : linked.sim.receivedSentences()) {
            if (s.startsWith("CF2,") && !s.endsWith(",?"))
                writes << s;
        }
        // The consistency rules may add corrections of their own; the edits above go out in order.
        const QStringList expected{"CF2,1600,00004A00", "CF2,1600,00004200", "CF2,0807,87", "CF2,0042,7D",
                                   "CF2,0120,0159",     "CF2,0D03,0000",     "CF2,0C07,0E"};
        int next = 0;
        for (const QString& w : writes) {
            if (next < expected.size() && w == expected.at(next))
                ++next;
        }
        QVERIFY2(next == expected.size(), qPrintable(writes.join(' ')));
    }

    // A field written at once (an instant field) is back in sync only with the unit's echo.
    // A commit of edits soon after the write leaves it alone, since the echo is normally on
    // its way; once a reply wait would have given up, every commit writes it again, so a lost
    // echo, or a write the unit never got, cannot leave the unit with another value than the
    // page shows.
    void writtenAgainUntilEchoed_data()
    {
        QTest::addColumn<QString>("loss");
        QTest::addColumn<int>("writes");
        QTest::newRow("prompt echo") << "" << 1;
        QTest::newRow("echo lost") << "echo" << 2;
        QTest::newRow("write lost") << "write" << 2;
    }

    void writtenAgainUntilEchoed()
    {
        QFETCH(QString, loss);
        QFETCH(int, writes);
        ConfigTimingOverride timing(400, 2000);
        Fixture f;
        BmsSimConfig config;
        config.firmware = QStringLiteral("2.0.19_RC9");
        config.loginLevel = 1; // the unit takes writes only while logged in
        LinkedPage linked(
            config, [&f](ConfigPage& page) { addFixture(page, f); }, prepareUnit);
        QVERIFY(linked.waitLoaded());
        ConfigPage& page = *linked.page;
        if (loss == QLatin1String("echo")) {
            QList<BmsFault> drop;
            QString error;
            QVERIFY(BmsFault::parseList(QStringLiteral("param-drop=0C07"), &drop, &error));
            linked.sim.setFaults(drop);
        } else if (loss == QLatin1String("write")) {
            // The first write of 0x0C07 never reaches the unit's store, nor is it answered.
            auto swallowed = std::make_shared<std::atomic<bool>>(false);
            const BmsSimulator::Handler parameters = linked.sim.handler(QStringLiteral("CF2"));
            linked.sim.setHandler(QStringLiteral("CF2"),
                                  [parameters, swallowed](BmsUnit& u, const QStringList& fields) {
                                      if (fields.value(0) == QLatin1String("0C07") &&
                                          fields.value(1) != QLatin1String("?") && !swallowed->exchange(true))
                                          return QStringList();
                                      return parameters(u, fields);
                                  });
        }
        ConfigParam* cells = paramOf(page, f.moduleCells);
        const QString write = QStringLiteral("CF2,0C07,0E");

        f.moduleCells->setText("14");
        page.commitChangedParams(nullptr, nullptr); // right after the write
        QTRY_COMPARE(linked.received(write), 1);
        QTest::qWait(100);
        QCOMPARE(linked.received(write), 1);
        if (loss.isEmpty())
            QTRY_COMPARE(cells->editState, int(kInSync));
        else
            QCOMPARE(cells->editState, int(kChanged));

        // Later commits: the one that follows the reply wait writes it again unless it was
        // echoed; the echo of that write ends the writes.
        QTest::qWait(ConfigTiming::current().replySilenceMs);
        page.commitChangedParams(nullptr, nullptr);
        QTRY_COMPARE(linked.received(write), writes);
        QTRY_COMPARE(cells->editState, int(kInSync));
        page.commitChangedParams(nullptr, nullptr);
        QTest::qWait(100);
        QCOMPARE(linked.received(write), writes);
        QCOMPARE(linked.sim.unit().params().value(0x0C07), 14u);
        QCOMPARE(f.moduleCells->text(), QStringLiteral("14"));
    }

    // Editing a field and clicking beside it on the page sends it; leaving the focus in the
    // field sends nothing. When the unit withdraws the access while the field is being
    // edited, the access rule takes the field away, and the focus change that follows must
    // not write the edit.
    void clickOnThePageCommits_data()
    {
        QTest::addColumn<QString>("then");
        QTest::addColumn<int>("written");
        QTest::addColumn<QString>("shown");
        QTest::newRow("click on the page") << "click" << 1 << "30";
        QTest::newRow("access withdrawn") << "logout" << 0 << "20";
    }

    void clickOnThePageCommits()
    {
        QFETCH(QString, then);
        QFETCH(int, written);
        QFETCH(QString, shown);
        Fixture f;
        BmsSimConfig config;
        config.firmware = QStringLiteral("2.0.19_RC9");
        config.loginLevel = 1; // only a logged-in user edits
        LinkedPage linked(
            config, [&f](ConfigPage& page) { addFixture(page, f); }, prepareUnit);
        QVERIFY(linked.waitLoaded());
        ConfigPage& page = *linked.page;
        f.temperature->setParent(&page);
        f.temperature->setGeometry(10, 10, 80, 20);
        f.temperature->show();
        page.resize(300, 200);
        page.show();
        QApplication::setActiveWindow(&page);
        QVERIFY(QTest::qWaitForWindowActive(&page));
        // The login answer after the read enables the field.
        QTRY_VERIFY(f.temperature->isEnabled());
        QTRY_COMPARE(linked.received("PW1,?"), 2);
        QTest::qWait(50);
        // As the main dialog does, while the page lives (the context goes before the page).
        QObject commitsWhileAlive;
        QObject::connect(qApp, &QApplication::focusChanged, &commitsWhileAlive,
                         [&page](QWidget* old, QWidget* now) { page.commitChangedParams(old, now); });
        f.temperature->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.temperature));
        f.temperature->selectAll();
        QTest::keyClicks(f.temperature, "30");
        QCOMPARE(paramOf(page, f.temperature)->editState, int(kChanged));
        QTest::qWait(50);
        QCOMPARE(linked.received("CF2,0042,82"), 0);
        if (then == QLatin1String("click")) {
            QTest::mouseClick(&page, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
            QTRY_COMPARE(linked.received("CF2,0042,82"), 1);
        } else {
            page.processSentence(QStringLiteral("PW1,0"));
            QVERIFY(!f.temperature->isEnabled());
            QCOMPARE(paramOf(page, f.temperature)->editState, int(kInSync));
            QTest::mouseClick(&page, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
            QTest::qWait(200);
        }
        QCOMPARE(linked.received("CF2,0042,82"), written);
        QTRY_COMPARE(f.temperature->text(), shown);
    }
};

VOSK_TEST_MAIN(TestConfigWrite)
#include "tst_configwrite.moc"
