/*
 * Checks how one received byte per pin is split between two widgets and joined again when either
 * is written. The first two tests use a ConfigPage with no link, looking at its params as built
 * and then feeding it sentences directly. The last one runs the page against a simulated unit and
 * looks at the sentences that unit receives. The pin helper finds the param behind a widget by
 * group id and widget kind.
 */
#include "ConfigTestHelpers.h"
#include "TestSupport.h"

#include "widgets/Tip.h"

#include <QCheckBox>
#include <QComboBox>

// The "Pin Mapping" tab: fourteen pins, each a function combo box and an inversion box on
// the pin's one byte.
class TestPinMappingTab : public QObject
{
    Q_OBJECT

    static ConfigParam* pin(ConfigPage& page, int id, int kind)
    {
        // Callers dereference the result at once, so the id and kind they pass must exist on the
        // page.
        ParamGroup* g = page.group(id);
        if (!g)
            return nullptr;
        for (ConfigParam* p : g->params) {
            if (p->widgetKind == kind)
                return p;
        }
        return nullptr;
    }

    // The function numbers stored as item data, in display order; the order matters because the
    // first item is the pin's default.
    static QList<int> functions(QComboBox* combo)
    {
        QList<int> list;
        for (int i = 0; i < combo->count(); ++i)
            list << combo->itemData(i).toInt();
        return list;
    }

private slots:
    void pinsAsBuilt()
    {
        CSntcMap map;
        ConfigPage page(&map, nullptr, nullptr);
        QList<int> ids;
        for (ConfigParam* p : page.params()) {
            const int id = p->group->identifier;
            if (id < 0x0800 || id > 0x080F)
                continue;
            // Both params of a pin carry the same group id, so each id is kept once, in the order
            // the page lists them.
            if (!ids.contains(id))
                ids << id;
            auto* tip = p->widget ? p->widget->findChild<Tip*>() : nullptr;
            QVERIFY(tip);
            if (p->widgetKind == kComboBox) {
                // This mask and the check box's 0x80 share no bit and together cover the whole
                // byte.
                QCOMPARE(p->mask, 0x7Fu);
                auto* combo = qobject_cast<QComboBox*>(p->widget);
                QCOMPARE(functions(combo).last(), 0);
                QVERIFY(!functions(combo).contains(6));
                QCOMPARE(combo->currentIndex(), 0); // the default function, before any value
                QCOMPARE(tip->text(),
                         QStringLiteral("Sets the mapped function of the pin.<br>The default function is on top of "
                                        "the list."));
            } else {
                QCOMPARE(p->widgetKind, int(kCheckBox));
                QCOMPARE(p->mask, 0x80u);
                QCOMPARE(p->minimum, -1.0);
                QCOMPARE(tip->text(), QStringLiteral("Inverts the operation of the pin."));
            }
            const int input = id - 0x0800 + 1;
            // Only the first four inputs have rule tags, two each: 0x0800 is input 1 with 1 for
            // the combo box and 2 for the check box, 0x0803 is input 4 with 7 and 8, and from
            // 0x0804 on the tag is 0.
            const int expectedTag = input <= 4 ? 2 * input - (p->widgetKind == kComboBox ? 1 : 0) : 0;
            QCOMPARE(p->ruleTag, expectedTag);
        }
        // The range filter above would also let 0x0808 and 0x080F through, so this comparison
        // proves that the page has neither.
        QCOMPARE(ids, (QList<int>{0x0800, 0x0801, 0x0802, 0x0803, 0x0804, 0x0805, 0x0806, 0x0807, 0x0809, 0x080A,
                                  0x080B, 0x080C, 0x080D, 0x080E}));
        auto* input1 = qobject_cast<QComboBox*>(pin(page, 0x0800, kComboBox)->widget);
        QCOMPARE(functions(input1), (QList<int>{14, 2, 3, 4, 15, 0}));
        QCOMPARE(input1->itemText(0), QStringLiteral("PF14 Current Sensor Input"));
        auto* soc = qobject_cast<QComboBox*>(pin(page, 0x080E, kComboBox)->widget);
        QCOMPARE(functions(soc).mid(0, 2), (QList<int>{11, 5}));
    }

    void receivedValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("function"); // -1: no current item
        QTest::addColumn<bool>("inverted");
        // 0x8E is 0x80 plus 0x0E: the top bit checks the box and the low seven bits give function
        // 14.
        QTest::newRow("PF14 inverted") << "8E" << 14 << true;
        QTest::newRow("PF2") << "02" << 2 << false;
        QTest::newRow("PF6 is never offered") << "06" << -1 << false;
        // 0x81 asks for function 1, which this pin's list lacks, yet the inversion bit must still
        // reach the check box.
        QTest::newRow("PF1 is not on INPUT 1") << "81" << -1 << true;
        QTest::newRow("28 is no function") << "1C" << -1 << false;
    }

    void receivedValue()
    {
        QFETCH(QString, value);
        QFETCH(int, function);
        QFETCH(bool, inverted);
        CSntcMap map;
        ConfigPage page(&map, nullptr, nullptr);
        page.processSentence(QStringLiteral("CF2,0800,") + value);
        auto* combo = qobject_cast<QComboBox*>(pin(page, 0x0800, kComboBox)->widget);
        auto* box = qobject_cast<QCheckBox*>(pin(page, 0x0800, kCheckBox)->widget);
        // With no current item currentData() is invalid and toInt() would give 0, which is itself
        // an offered function, so that case is mapped to -1.
        QCOMPARE(combo->currentIndex() < 0 ? -1 : combo->currentData().toInt(), function);
        QCOMPARE(box->isChecked(), inverted);
    }

    // A new function keeps the inversion bit; unchecking the box keeps the function.
    void writesKeepTheOtherBits()
    {
        BmsSimConfig config;
        config.firmware = QStringLiteral("2.0.21.0");
        config.loginLevel = 2;
        LinkedPage linked(config);
        // Set before the load is awaited, so the page starts from function 14 with inversion on.
        linked.sim.unit().params().setValue(0x0800, 0x8E);
        QVERIFY(linked.waitLoaded(30000));
        ConfigPage& page = *linked.page;
        ConfigParam* function = pin(page, 0x0800, kComboBox);
        ConfigParam* inversion = pin(page, 0x0800, kCheckBox);
        auto* combo = qobject_cast<QComboBox*>(function->widget);
        auto* box = qobject_cast<QCheckBox*>(inversion->widget);
        QTRY_COMPARE(combo->currentData().toInt(), 14);
        QVERIFY(box->isChecked());
        // Forgets the traffic of the load, so the counts below cover only the writes that follow.
        linked.sim.clearRecords();
        combo->setCurrentIndex(combo->findData(2));
        function->editState = kChanged;
        page.commitChangedParams(nullptr, nullptr);
        // 0x82 is the new function 2 with the untouched inversion bit 0x80.
        QTRY_VERIFY(linked.received(QStringLiteral("CF2,0800,82")) == 1);
        // The first write must be finished before the second edit, so that the next sentence
        // results from the check box alone.
        QTRY_COMPARE(function->editState, int(kInSync));
        box->setChecked(false);
        inversion->editState = kChanged;
        page.commitChangedParams(nullptr, nullptr);
        QTRY_VERIFY(linked.received(QStringLiteral("CF2,0800,02")) == 1);
    }
};

VOSK_TEST_MAIN(TestPinMappingTab)
#include "tst_pinmappingtab.moc"
