/*
 * Checks how a page built on BasePage lives with the two things it shares: the sentence map that
 * holds its bindings, and the transport announced by CommunicatorSelector. Labels are bound to
 * sentence fields, sentences go in through the map, and page and map are destroyed in either
 * order. The later tests register rows and sections with version limits and look at which of them
 * end up hidden. The selector is one shared instance, so a change emitted by a test reaches
 * whichever pages are listening at that moment.
 */
#include "TestSupport.h"
#include "RecordingCommunicator.h"
#include "link/Communicator.h"
#include "link/CommunicatorSelector.h"
#include "link/bind/BasePage.h"
#include "link/bind/CSntcMap.h"
#include "link/bind/Param.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

namespace {

// A page that binds labels the way the status and statistics pages do.
class BindingPage : public BasePage
{
public:
    using BasePage::BasePage;
    // The label is a child of the page and goes with it. Fields count from 0 after the sentence
    // name, so index 1 reads "2" from "ABC,1,2,3,4".
    QLabel* bind(const QString& sentenceName, int fieldIndex)
    {
        auto* label = new QLabel(this);
        bindWidget(label, sentenceName, sentenceName, fieldIndex, Param::TextValue, 0, 1, 0, Param::LabelKind);
        return label;
    }
};

} // namespace

class TestBasePage : public QObject
{
    Q_OBJECT

private slots:
    void pageFollowsTheSelectorsTransport()
    {
        CSntcMap map;
        // Declared before the page, so they are destroyed after it and the page never holds a
        // pointer to a dead transport.
        RecordingCommunicator first, second;
        BasePage page(&map, &first);
        QCOMPARE(page.currentTransport(), &first);
        emit CommunicatorSelector::instance().CommunicatorChanged(CommunicatorSelector::USB, &second);
        QCOMPARE(page.currentTransport(), &second);
        emit CommunicatorSelector::instance().CommunicatorChanged(CommunicatorSelector::NotSelected, nullptr);
        QCOMPARE(page.currentTransport(), static_cast<Communicator*>(nullptr));
        page.sendSentence("VR1,", "?", 0); // no transport: dropped without harm
    }

    // A page that goes takes its bindings with it: the shared map neither routes a sentence
    // to a freed binding nor keeps polling a name nobody shows.
    void bindingsLeaveTheMapWithTheirPage()
    {
        // Declared first so that it outlives both pages, which take their bindings out of it as
        // they go.
        CSntcMap map;
        BindingPage staying(&map, nullptr);
        QLabel* kept = staying.bind("ABC", 1);
        {
            BindingPage going(&map, nullptr);
            going.bind("ABC", 0);
            going.bind("ABC", 3);
            going.bind("XYZ", -1);
            // Three bindings give two names, as "ABC" is listed once for fields 0 and 3. Sorting
            // keeps the check independent of the order the map returns.
            QStringList names = map.sentenceNames();
            names.sort();
            QCOMPARE(names, (QStringList{"ABC", "XYZ"}));
        }
        // "ABC" survives because the staying page still binds its field 1; fields 0 and 3 went
        // with the other page.
        QCOMPARE(map.sentenceNames(), QStringList{"ABC"});
        QVERIFY(!map.cmdMap("ABC")->fieldParams(0));
        QVERIFY(!map.cmdMap("ABC")->fieldParams(3));
        map.dispatch("ABC,1,2,3,4");
        map.dispatch("XYZ,1");
        QCOMPARE(kept->text(), QString("2"));
    }

    // The owner of a map that goes first detaches its pages; the pages then end without
    // touching it.
    void pageOutlivesADetachedMap()
    {
        // Held by pointer so that it can be destroyed while the page is still alive. The detach
        // has to come before the reset, or the page would end holding a dangling map.
        auto map = std::make_unique<CSntcMap>();
        BindingPage page(map.get(), nullptr);
        page.bind("ABC", 0);
        page.detachSentenceMap();
        QVERIFY(map->sentenceNames().isEmpty());
        map.reset();
        QVERIFY(!page.getSentenceMap());
    }

    // The minimum is inclusive and the maximum exclusive: at 2.0.19_RC9 the row that ends there
    // goes and the row that starts there appears. "boot" supports neither row, and a section
    // without a supported row is hidden too.
    void versionWalk_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("oldRowShown");
        QTest::addColumn<bool>("newRowShown");
        QTest::addColumn<bool>("sectionShown");
        QTest::newRow("before any unit") << "2.0.0" << true << false << true;
        QTest::newRow("2.0.19_RC9") << "2.0.19_RC9" << false << true << true;
        QTest::newRow("bootloader") << "boot" << false << false << false;
    }

    void versionWalk()
    {
        QFETCH(QString, version);
        QFETCH(bool, oldRowShown);
        QFETCH(bool, newRowShown);
        QFETCH(bool, sectionShown);
        CSntcMap map;
        BasePage page(&map, nullptr);
        auto* layout = new QVBoxLayout(&page);
        auto* section = new QWidget;
        auto* sectionLayout = new QVBoxLayout(section);
        auto* oldRow = new QLabel("old");
        auto* newRow = new QLabel("new");
        sectionLayout->addWidget(oldRow);
        sectionLayout->addWidget(newRow);
        layout->addWidget(section);
        // Widgets added after this call belong to this section until the next beginVersionGroup,
        // so the order of the calls decides the grouping.
        page.beginVersionGroup(section, false);
        page.addVersionedWidget(oldRow, "2.0.0", "2.0.19_RC9", false);
        page.addVersionedWidget(newRow, "2.0.19_RC9", "", false);
        QVERIFY(oldRow->isHidden()); // a maximum hides the row until a version is known
        QVERIFY(!newRow->isHidden());
        page.show();

        page.updateVersionVisibility(version);
        // isHidden reads the widget's own state. isVisible would also depend on the parents, so a
        // row inside a hidden section could not be judged by itself.
        QCOMPARE(!oldRow->isHidden(), oldRowShown);
        QCOMPARE(!newRow->isHidden(), newRowShown);
        QCOMPARE(!section->isHidden(), sectionShown);
    }

    void versionWalkManualEntriesAndSections()
    {
        CSntcMap map;
        BasePage page(&map, nullptr);
        auto* layout = new QVBoxLayout(&page);
        auto* section = new QWidget(&page);
        auto* manualSection = new QWidget(&page);
        auto* orphanSection = new QWidget; // no parent: must never pop up as a window
        layout->addWidget(section);
        layout->addWidget(manualSection);
        auto* manualRow = new QLabel(section);
        auto* manualRowInManualSection = new QLabel(manualSection);
        auto* gatedRow = new QLabel(manualSection);
        auto* orphanRow = new QLabel(&page);
        auto* futureRow = new QLabel(&page);

        page.beginVersionGroup(section, false);
        page.addVersionedWidget(manualRow, "2.0.0", "", true);
        page.beginVersionGroup(manualSection, true);
        page.addVersionedWidget(manualRowInManualSection, "", "", true);
        page.addVersionedWidget(gatedRow, "2.1.2", "", false);
        page.beginVersionGroup(orphanSection, false);
        page.addVersionedWidget(orphanRow, "", "", false);
        page.addVersionedWidget(futureRow, "2.1.2", "", false);
        QVERIFY(futureRow->isHidden()); // minimum above 2.1.0 hides at once
        manualRow->hide();

        page.show();
        // This version lies below 2.1.2, so the gated and future rows stay hidden, while empty
        // limits leave a row unrestricted.
        page.updateVersionVisibility("2.0.21.2");
        QVERIFY(section->isHidden());        // only manual entries are supported
        QVERIFY(manualRow->isHidden());      // left as the page had it
        QVERIFY(!manualSection->isHidden()); // a manual section is never hidden by the walk
        QVERIFY(gatedRow->isHidden());
        QVERIFY(orphanSection->isHidden());
        QVERIFY(!orphanRow->isHidden());
        // Without a parent nothing else deletes this widget.
        delete orphanSection;
    }

    void widgetSupportFollowsTheTransportVersion_data()
    {
        QTest::addColumn<QString>("versionSentence");
        QTest::addColumn<bool>("newRowUnsupported");
        QTest::addColumn<bool>("sectionUnsupported");
        QTest::newRow("2.0.0") << "VR1,BMS1,FFFFFFFF,2.0.0" << true << true;
        QTest::newRow("2.0.19_RC9") << "VR1,BMS2,0000ABCD,2.0.19_RC9" << false << false;
        QTest::newRow("no version field") << "VR1,BMS2" << true << true;
    }

    void widgetSupportFollowsTheTransportVersion()
    {
        QFETCH(QString, versionSentence);
        QFETCH(bool, newRowUnsupported);
        QFETCH(bool, sectionUnsupported);
        CSntcMap map;
        RecordingCommunicator transport;
        // The page is never told a version here; it has to take it from the last field of the
        // transport's sentence when asked.
        transport.versionSentence = versionSentence;
        BasePage page(&map, &transport);
        auto* section = new QWidget(&page);
        auto* newRow = new QLabel(section);
        auto* stranger = new QLabel(&page);
        page.beginVersionGroup(section, false);
        page.addVersionedWidget(newRow, "2.0.19_RC9", "", false);
        // Hidden by hand, so that the last check can tell whether the question about the row
        // showed it again.
        section->hide();

        QCOMPARE(page.isWidgetUnsupported(newRow), newRowUnsupported);
        QCOMPARE(page.isWidgetUnsupported(section), sectionUnsupported);
        QVERIFY(page.isWidgetUnsupported(stranger));
        QVERIFY(page.isWidgetUnsupported(nullptr));
        // Asking about a supported row brings its hidden section back.
        QCOMPARE(section->isHidden(), newRowUnsupported);
    }
};

VOSK_TEST_MAIN(TestBasePage)
#include "tst_basepage.moc"
