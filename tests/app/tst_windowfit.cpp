#include "ShellWithUnit.h"
#include "TestSupport.h"
#include "app/AppGlobals.h"
#include "app/Startup.h"
#include "bms/HostileTraffic.h"
#include "config/ConfigPage.h"
#include "link/bind/Param.h"
#include "update/UpdatePage.h"
#include "widgets/ContentScrollArea.h"
#include "widgets/myTabWidget.h"

#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTranslator>

// The main window's size against the screen, measured offscreen with the program's own font,
// style sheet and translations, against the simulated unit at several firmware versions.
namespace {

using testsupport::ShellWithUnit;

// A laptop screen of 1366 x 768 with a 48-pixel task bar at the bottom.
const QRect kLaptopArea(0, 0, 1366, 720);
// A screen on which every page fits.
const QRect kLargeArea(0, 0, 2560, 1440);
// The window's largest allowed minimum (client area): with its frame it fits the laptop.
const QSize kLargestMinimum(1280, 680);

// "-" is the window without a unit.
const char* const kFirmwares[] = {"-", "2.0.19_RC9", "2.0.21.2", "2.1.2_RC15", "2.0.18_RC7_Brenq"};

// The size the window took on a large screen before its pages scrolled, language by language
// in the order of kFirmwares: the layouts it showed are kept.
struct Pinned
{
    const char* language;
    QSize sizes[5];
};
const Pinned kPinnedSizes[] = {
    {"en", {{919, 680}, {954, 769}, {954, 879}, {954, 769}, {931, 680}}},
    {"de", {{939, 680}, {939, 769}, {939, 879}, {952, 769}, {955, 680}}},
    {"it", {{940, 680}, {956, 769}, {956, 879}, {956, 769}, {940, 680}}},
    {"ru", {{1070, 680}, {1070, 769}, {1070, 879}, {1070, 769}, {1085, 680}}},
};

// Lets a change travel up to the window: each widget with a layout between a label and the
// window takes it on in an event of its own.
void settle()
{
    for (int pass = 0; pass < 20; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

QString text(const QSize& s)
{
    return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height());
}

bool fitsIn(const QSize& s, const QSize& room)
{
    return s.width() <= room.width() && s.height() <= room.height();
}

// The window with its unit, or without one.
struct Panel
{
    ShellWithUnit shell;
    std::unique_ptr<Torvane> alone;

    ~Panel() { stopAlone(); }

    bool start(const QString& firmware)
    {
        if (firmware == QLatin1String("-")) {
            qputenv("VOSK_EXTRA_PORTS", QByteArray());
            alone = std::make_unique<Torvane>();
            // The first report of the link's state gives the window its size.
            return QTest::qWaitFor([this] { return alone->windowTitle().contains(QLatin1String(" - ")); }, 5000);
        }
        BmsSimConfig config;
        config.firmware = firmware;
        config.loginLevel = 2; // every configuration tab open
        return shell.start(config) &&
               shell.waitWhileUnitMoves([this] { return shell.dialog->configPage->parametersLoaded; });
    }
    void stopAlone()
    {
        if (!alone)
            return;
        CommunicatorSelector::instance().selectCommunicator(CommunicatorSelector::Dummy);
        (void)QTest::qWaitFor([] { return CommunicatorSelector::instance().selectionAllowed.load(); }, 5000);
        alone.reset();
    }
    Torvane& window() { return alone ? *alone : *shell.dialog; }
};

// Every scrolled page of the window, docked tabs and component pages.
QList<ContentScrollArea*> scrolledPages(Torvane& window)
{
    return window.findChildren<ContentScrollArea*>();
}

// Brings the area's page into view (the page of the window and the tab it sits in) and
// names it.
QString showPage(Torvane& window, ContentScrollArea* area)
{
    QString name;
    for (int row = 0; row < window.pageStack->count(); ++row) {
        if (window.pageStack->widget(row)->isAncestorOf(area)) {
            window.pageList->setCurrentRow(row);
            name = window.pageList->item(row)->text().simplified();
        }
    }
    for (QWidget* w = area; w && w->parentWidget(); w = w->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget())) {
            if (tabs->indexOf(w) >= 0) {
                tabs->setCurrentWidget(w);
                name += QStringLiteral(" / ") + tabs->tabText(tabs->indexOf(w));
            }
        }
    }
    settle();
    return name;
}

// Scrolled to its end, the area shows the bottom right corner of its content.
void checkEndReachable(ContentScrollArea* area, const QString& where)
{
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    settle();
    const QWidget* content = area->widget();
    const QPoint corner = content->mapTo(area->viewport(), content->rect().bottomRight());
    QVERIFY2(area->viewport()->rect().contains(corner),
             qPrintable(QStringLiteral("%1: the content ends at %2, %3 in a view of %4")
                            .arg(where)
                            .arg(corner.x())
                            .arg(corner.y())
                            .arg(text(area->viewport()->size()))));
}

// Every page and tab in view in turn: each reaches its end by scrolling.
void checkEveryPageScrollsToItsEnd(Torvane& window, const QString& when)
{
    int shown = 0;
    for (ContentScrollArea* area : scrolledPages(window)) {
        const QString name = showPage(window, area);
        if (!area->isVisible())
            continue; // a tab the firmware does not offer
        ++shown;
        checkEndReachable(area, name + QStringLiteral(", ") + when);
        if (QTest::currentTestFailed())
            return;
    }
    // The docked tabs of four pages and the components page.
    QVERIFY2(shown >= 15, qPrintable(QString::number(shown)));
}

} // namespace

class TestWindowFit : public QObject
{
    Q_OBJECT

    QTranslator qtTranslator, appTranslator;

    void useLanguage(const QString& code)
    {
        QCoreApplication::removeTranslator(&qtTranslator);
        QCoreApplication::removeTranslator(&appTranslator);
        gLanguage = code;
        if (code != QLatin1String("en"))
            QVERIFY(startup::installTranslators(qtTranslator, appTranslator, code) > 0);
    }

private slots:
    void initTestCase()
    {
        testsupport::useProgramNames();
        startup::applyFont();
        QCOMPARE(startup::applyStyleSheet(*qApp), 0);
        LinkTiming::overrideForTests(testsupport::fastShellLink());
    }

    void cleanupTestCase()
    {
        Torvane::setScreenAreaForTests(QRect());
        LinkTiming::restoreDefaults();
    }

    void cleanup()
    {
        useLanguage(QStringLiteral("en"));
        Torvane::setScreenAreaForTests(QRect());
    }

    void sizeOnALargeScreen_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QSize>("pinned");
        for (const Pinned& p : kPinnedSizes)
            for (int i = 0; i < 5; ++i)
                QTest::newRow(
                    qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(p.language), QLatin1String(kFirmwares[i]))))
                    << QString::fromLatin1(p.language) << QString::fromLatin1(kFirmwares[i]) << p.sizes[i];
    }

    // Where the screen has room the window shows every page whole, at the size it always had;
    // its minimum fits a laptop screen all the same.
    void sizeOnALargeScreen()
    {
        QFETCH(QString, language);
        QFETCH(QString, firmware);
        QFETCH(QSize, pinned);
        useLanguage(language);
        Torvane::setScreenAreaForTests(kLargeArea);
        Panel panel;
        QVERIFY(panel.start(firmware));
        settle();
        Torvane& window = panel.window();
        QVERIFY2(fitsIn(window.minimumSize(), kLargestMinimum), qPrintable(text(window.minimumSize())));
        QCOMPARE(window.size(), pinned);
        for (ContentScrollArea* area : scrolledPages(window)) {
            if (!area->isVisibleTo(&window))
                continue;
            QVERIFY2(!area->verticalScrollBar()->isVisible() && !area->horizontalScrollBar()->isVisible(),
                     qPrintable(area->parentWidget()->windowTitle()));
        }
    }

    void laptopScreen_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("firmware");
        QTest::newRow("en 2.0.21.2") << "en"
                                     << "2.0.21.2"; // the tallest configuration tab
        QTest::newRow("ru 2.0.18_RC7_Brenq") << "ru"
                                             << "2.0.18_RC7_Brenq"; // the widest window
        QTest::newRow("de 2.1.2_RC15") << "de"
                                       << "2.1.2_RC15"; // the Master/Slave tab
    }

    // On a laptop the window stays on the screen, every page scrolls to its end, with the unit
    // and after it is gone, and a detached tab shows its content and docks back.
    void laptopScreen()
    {
        QFETCH(QString, language);
        QFETCH(QString, firmware);
        useLanguage(language);
        Torvane::setScreenAreaForTests(kLaptopArea);
        Panel panel;
        QVERIFY(panel.start(firmware));
        settle();
        Torvane& window = panel.window();
        QVERIFY2(kLaptopArea.contains(window.frameGeometry()),
                 qPrintable(QStringLiteral("%1 at %2, %3").arg(text(window.size())).arg(window.x()).arg(window.y())));

        checkEveryPageScrollsToItsEnd(window, QStringLiteral("unit there"));

        // The tallest configuration tab floats in a window of its own, scrolled as docked
        // (detaching needs a logged-in unit).
        myTabWidget* tabs = window.configPage->getTabWidget();
        window.pageList->setCurrentRow(2);
        int bar = -1;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == ConfigPage::tr("Battery Pack"))
                bar = i;
        QVERIFY(bar >= 0);
        QWidget* page = tabs->widget(bar);
        tabs->setCurrentIndex(bar);
        testsupport::detachTab(tabs->tabBar(), bar);
        QCOMPARE(tabs->floatingWindow(), page);
        settle();
        QVERIFY(page->isWindow() && page->isVisible());
        auto* area = page->findChild<ContentScrollArea*>();
        QVERIFY(area && area->widget()->isVisible());
        QVERIFY(!area->widget()->findChildren<QLabel*>().isEmpty());
        QVERIFY(fitsIn(page->size(), page->screen()->availableGeometry().size()));
        checkEndReachable(area, QStringLiteral("floating"));
        QVERIFY(page->close());
        QVERIFY(!page->isWindow());
        QCOMPARE(tabs->indexOf(page), bar);
        tabs->setCurrentIndex(bar);
        settle();
        QVERIFY(area->widget()->isVisible());

        panel.shell.unit->stop();
        QTRY_VERIFY_WITH_TIMEOUT(!window.communicator->isConnected(), 5000);
        settle();
        QVERIFY(kLaptopArea.contains(window.frameGeometry()));
        checkEveryPageScrollsToItsEnd(window, QStringLiteral("unit gone"));
    }

    void firmwareTextShownWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QString>("firmware");
        const QString customer = QStringLiteral("2.0.21.2_Margen_Eltek_SmartPack");
        // As long as a firmware text is shown whole, in letters about the widest there are.
        const QString longest = customer + QStringLiteral("_WMWMWMWMWMWMWMWM");
        const struct
        {
            const char* name;
            QRect area;
        } screens[] = {{"1366x768", kLaptopArea}, {"1920x1080", QRect(0, 0, 1920, 1032)}};
        for (const char* language : {"en", "ru"}) {
            for (const auto& screen : screens) {
                for (const QString& firmware : {customer, longest}) {
                    QTest::newRow(qPrintable(
                        QStringLiteral("%1 %2 %3 characters").arg(language, screen.name).arg(firmware.size())))
                        << QString::fromLatin1(language) << screen.area << firmware;
                }
            }
        }
    }

    // The Update page shows the unit's firmware text whole at the window's default size, with
    // room for it in the page as laid out: the window is as large as it is with a short text.
    // The longest text a line carries is cut in the same room and leaves the window as it is,
    // the whole text in the label's tool tip.
    void firmwareTextShownWhole()
    {
        QFETCH(QString, language);
        QFETCH(QRect, area);
        QFETCH(QString, firmware);
        const int customerLength = 31;
        useLanguage(language);
        Torvane::setScreenAreaForTests(area);
        Panel panel;
        QVERIFY(panel.start(firmware));
        Torvane& window = panel.window();
        QLabel* label = nullptr;
        for (Param* p : window.updatePage->bindings())
            if (p->tag == QLatin1String("Firmware Version"))
                label = qobject_cast<QLabel*>(p->widget);
        QVERIFY(label);
        QVERIFY(QTest::qWaitFor([&] { return !label->text().isEmpty(); }, 10000));
        window.pageList->setCurrentRow(3);
        settle();
        QCOMPARE(label->text(), firmware);
        QCOMPARE(label->toolTip(), QString());
        QVERIFY(label->isVisibleTo(&window));
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(text(label->size())));
        const QSize size = window.size();
        const int preferredWidth = window.preferredSize().width();

        // The same window with a short text asks for no less room.
        label->setText(QStringLiteral("2.0.21.2"));
        settle();
        QCOMPARE(window.preferredSize().width(), preferredWidth);
        QCOMPARE(window.size(), size);
        QVERIFY(fitsIn(window.frameGeometry().size(), area.size()));

        QString flood = firmware + QLatin1Char('_');
        while (flood.size() < 1000)
            flood += QStringLiteral("WMW_");
        flood.truncate(1000);
        window.sentenceMap.dispatch(QStringLiteral("VR1,BMS2,0000ABCD,") + flood);
        settle();
        QVERIFY2(label->text().endsWith(QChar(0x2026)), qPrintable(label->text()));
        QVERIFY(flood.startsWith(label->text().chopped(1)));
        QVERIFY(label->text().size() > customerLength);
        QTextDocument tip;
        tip.setHtml(label->toolTip());
        QCOMPARE(tip.toPlainText().remove(QChar(0x200B)), flood);
        QCOMPARE(window.preferredSize().width(), preferredWidth);
        QCOMPARE(window.size(), size);
    }

    // A unit that sends a text 10,000 characters long in every field of every sentence widens
    // neither the window's minimum nor the size it asks for: each value is cut in its field.
    void longUnitTextsAreCut_data()
    {
        QTest::addColumn<QString>("language");
        for (const Pinned& p : kPinnedSizes)
            QTest::newRow(p.language) << QString::fromLatin1(p.language);
    }

    void longUnitTextsAreCut()
    {
        QFETCH(QString, language);
        useLanguage(language);
        Torvane::setScreenAreaForTests(kLargeArea);
        Panel panel;
        QVERIFY(panel.start(QStringLiteral("2.0.19_RC9")));
        settle();
        Torvane& window = panel.window();
        const int minimumWidth = window.minimumSize().width();
        const int preferredWidth = window.preferredSize().width();

        QStringList names = window.sentenceMap.sentenceNames() + HostileTraffic::sentenceNames();
        names.removeDuplicates();
        const QString longText(10000, QLatin1Char('W'));
        {
            std::lock_guard<std::mutex> lock(window.communicator->queueMutex);
            for (const QString& name : names)
                window.communicator->receiveQueue.enqueue(name + QString(QLatin1Char(',') + longText).repeated(12));
        }
        auto queued = [&window] {
            std::lock_guard<std::mutex> lock(window.communicator->queueMutex);
            return window.communicator->receiveQueue.size();
        };
        for (int pass = 0; pass < 1000 && queued() > 0; ++pass)
            window.slotReceivedSentence();
        settle();

        QCOMPARE(window.minimumSize().width(), minimumWidth);
        QCOMPARE(window.preferredSize().width(), preferredWidth);
        for (const QLabel* label : window.findChildren<QLabel*>())
            QVERIFY2(label->sizeHint().width() < preferredWidth, qPrintable(label->text().left(40)));
    }
};

VOSK_TEST_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
