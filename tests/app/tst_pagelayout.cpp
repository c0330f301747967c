#include "TestSupport.h"
#include "app/Startup.h"
#include "config/ConfigPage.h"
#include "external/BluetoothModule.h"
#include "link/Communicator.h"
#include "link/bind/CSntcMap.h"
#include "status/StatusPage.h"
#include "widgets/LabelToggleSwitch.h"
#include "widgets/SignalWindowTab.h"
#include "widgets/ToggleSwitch.h"
#include "widgets/myTabWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QTranslator>
#include <memory>

// Geometry of the pages in every language, measured offscreen with the program's own font,
// style sheet and translations: rows that keep apart, captions that keep off their fields, and
// the protection grids of the Battery Pack tab on common column positions.
namespace {

constexpr int kMinRowGap = 3;
constexpr int kMinCaptionGap = 4;
// Between the columns of a table of captions and values (a state, then the next caption).
constexpr int kMinColumnGap = 10;

// The rectangle the text of a label covers, in `to`'s coordinates.
QRect textRect(const QLabel* label, const QWidget* to)
{
    const QRect inner = label->contentsRect();
    const QRect text = QFontMetrics(label->font())
                           .boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, label->text());
    QRect r(inner.topLeft(), QSize(text.width(), std::min(text.height(), inner.height())));
    if (label->alignment() & Qt::AlignRight)
        r.moveRight(inner.right());
    if (label->alignment() & Qt::AlignVCenter)
        r.moveTop(inner.top() + (inner.height() - r.height()) / 2);
    return QRect(label->mapTo(to, r.topLeft()), r.size());
}

struct Placed
{
    QWidget* widget;
    int row, column, span;
};

QList<Placed> visibleItems(QGridLayout* grid)
{
    QList<Placed> items;
    for (int i = 0; i < grid->count(); ++i) {
        QWidget* w = grid->itemAt(i)->widget();
        if (!w || w->isHidden())
            continue;
        int row, column, rowSpan, span;
        grid->getItemPosition(i, &row, &column, &rowSpan, &span);
        items.append({w, row, column, span});
    }
    return items;
}

// Lets the layouts of a page that has just been shown or filled take their places.
void settle()
{
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

QWidget* layoutOwner(QLayout* layout)
{
    return layout->parentWidget();
}

// Within each grid row, the text of a caption ends at least `minGap` before the next widget
// to its right.
void checkCaptionGaps(QGridLayout* grid, QWidget* to, const QString& where, int minGap = kMinCaptionGap)
{
    const QList<Placed> items = visibleItems(grid);
    for (const Placed& caption : items) {
        auto* label = qobject_cast<QLabel*>(caption.widget);
        if (!label || label->text().trimmed().isEmpty())
            continue;
        const QRect text = textRect(label, to);
        for (const Placed& other : items) {
            if (other.row != caption.row || other.column < caption.column + caption.span)
                continue;
            int left = other.widget->mapTo(to, QPoint(0, 0)).x();
            if (auto* value = qobject_cast<QLabel*>(other.widget)) {
                if (value->text().trimmed().isEmpty())
                    left = value->mapTo(to, value->contentsRect().topLeft()).x();
                else
                    left = textRect(value, to).left();
            }
            QVERIFY2(left - text.right() - 1 >= minGap,
                     qPrintable(QStringLiteral("%1: \"%2\" is %3 px from the next field")
                                    .arg(where, label->text())
                                    .arg(left - text.right() - 1)));
        }
    }
}

// The text of every row keeps at least kMinRowGap from the text of the row above.
void checkRowGaps(QGridLayout* grid, QWidget* to, const QString& where)
{
    QMap<int, QPair<int, int>> rows; // grid row -> text top, bottom
    for (const Placed& item : visibleItems(grid)) {
        auto* label = qobject_cast<QLabel*>(item.widget);
        if (!label || label->text().isEmpty())
            continue;
        const QRect r = textRect(label, to);
        auto it = rows.find(item.row);
        if (it == rows.end())
            rows.insert(item.row, {r.top(), r.bottom()});
        else
            *it = {std::min(it->first, r.top()), std::max(it->second, r.bottom())};
    }
    int previousBottom = INT_MIN;
    QString previous;
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        if (previousBottom != INT_MIN)
            QVERIFY2(it->first - previousBottom - 1 >= kMinRowGap,
                     qPrintable(QStringLiteral("%1: row %2 is %3 px below the row above")
                                    .arg(where)
                                    .arg(it.key())
                                    .arg(it->first - previousBottom - 1)));
        previousBottom = it->second;
    }
}

} // namespace

class TestPageLayout : public QObject
{
    Q_OBJECT

    QTranslator qtTranslator, appTranslator;

    void useLanguage(const QString& code)
    {
        QCoreApplication::removeTranslator(&qtTranslator);
        QCoreApplication::removeTranslator(&appTranslator);
        if (code != QLatin1String("en"))
            QVERIFY(startup::installTranslators(qtTranslator, appTranslator, code) > 0);
    }

    static void addLanguageRows(const QStringList& firmwares)
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("firmware");
        for (const char* language : {"en", "de", "it", "ru"})
            for (const QString& firmware : firmwares)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(language), firmware)))
                    << QString::fromLatin1(language) << firmware;
    }

private slots:
    void initTestCase()
    {
        startup::applyFont();
        QCOMPARE(startup::applyStyleSheet(*qApp), 0);
    }

    void cleanup() { useLanguage(QStringLiteral("en")); }

    void statusRowsKeepApart_data()
    {
        // "2.0.0" is the layout of a page that has no unit (or has not read its version yet).
        addLanguageRows({QStringLiteral("2.0.0"), QStringLiteral("2.0.19_RC9"), QStringLiteral("2.1.2_RC3")});
    }

    // The General and CAN Devices tabs without a unit and with one.
    void statusRowsKeepApart()
    {
        QFETCH(QString, language);
        QFETCH(QString, firmware);
        useLanguage(language);
        CSntcMap map;
        Communicator link;
        link.versionSentence = QStringLiteral("VR1,BMS2,1234ABCD,") + firmware;
        StatusPage page(&map, &link, nullptr);
        page.resize(900, 700);
        page.show();
        page.updateVersionVisibility(firmware);
        page.connectionStateChanged(false);
        for (int tab : {0, 3}) {
            page.tabWidget->setCurrentIndex(tab);
            QWidget* shown = page.tabWidget->widget(tab);
            if (tab == 3) {
                // The modules' states and cell counts, each at its longest text.
                for (auto* label : shown->findChildren<QLabel*>())
                    if (label->text().isEmpty())
                        label->setText(QCoreApplication::translate("StatusPage", "Unconfigured"));
            }
            settle();
            for (auto* grid : shown->findChildren<QGridLayout*>()) {
                if (!layoutOwner(grid)->isVisible())
                    continue;
                const QString where = QStringLiteral("tab %1").arg(tab);
                checkRowGaps(grid, shown, where);
                checkCaptionGaps(grid, shown, where, tab == 3 ? kMinColumnGap : kMinCaptionGap);
            }
        }
    }

    void bluetoothCaptionsKeepOff_data() { addLanguageRows({QStringLiteral("-")}); }

    // The switch captions keep off their switches, the field captions off their fields.
    void bluetoothCaptionsKeepOff()
    {
        QFETCH(QString, language);
        useLanguage(language);
        BluetoothModule page;
        page.show();
        settle();
        for (LabelToggleSwitch* s : page.findChildren<LabelToggleSwitch*>()) {
            const int gap =
                s->toggleSwitch()->mapTo(&page, QPoint(0, 0)).x() - textRect(s->textLabel(), &page).right() - 1;
            QVERIFY2(gap >= kMinCaptionGap, qPrintable(QStringLiteral("\"%1\": %2 px").arg(s->text()).arg(gap)));
        }
        for (auto* grid : page.findChildren<QGridLayout*>())
            checkCaptionGaps(grid, &page, QStringLiteral("Bluetooth"));
    }

    void batteryPackGridsLineUp_data() { addLanguageRows({QStringLiteral("2.0.19_RC9"), QStringLiteral("2.0.21.2")}); }

    // Every protection and reduction grid puts its columns at the same places, and no caption
    // touches its check box or field.
    void batteryPackGridsLineUp()
    {
        QFETCH(QString, language);
        QFETCH(QString, firmware);
        useLanguage(language);
        CSntcMap map;
        Communicator link;
        link.versionSentence = QStringLiteral("VR1,BMS2,1234ABCD,") + firmware;
        ConfigPage page(&map, &link, nullptr);
        page.resize(1100, 900);
        page.show();
        page.updateVersionVisibility(firmware);
        myTabWidget* tabs = page.getTabWidget();
        QWidget* tab = nullptr;
        for (int i = 0; i < tabs->count() && !tab; ++i)
            if (tabs->widget(i)->objectName().isEmpty() &&
                tabs->widget(i)->findChildren<QGridLayout*>().size() > 20) // the tab of the protection grids
                tab = tabs->widget(i);
        QVERIFY(tab);
        tabs->setCurrentWidget(tab);
        settle();

        // The protection and reduction grids are the grids nested in another grid.
        QList<QGridLayout*> grids;
        for (auto* grid : tab->findChildren<QGridLayout*>())
            if (qobject_cast<QGridLayout*>(grid->parent()) && !visibleItems(grid).isEmpty())
                grids.append(grid);
        QVERIFY(grids.size() >= 10);

        // Where each column starts, in the tab: the same list for every grid. The no cell
        // communication grid puts a spacer column before each of its unit columns; its columns
        // count from where those spacers start.
        QSet<QVector<int>> columnStarts;
        for (QGridLayout* grid : grids) {
            checkCaptionGaps(grid, tab, QStringLiteral("Battery Pack"));
            const bool spacers = grid->columnCount() > 9;
            const QVector<int> columns =
                spacers ? QVector<int>{0, 1, 2, 3, 4, 6, 7, 8} : QVector<int>{0, 1, 2, 3, 4, 5, 6, 7};
            QVector<int> starts;
            for (int c : columns)
                starts.append(layoutOwner(grid)->mapTo(tab, grid->cellRect(0, c).topLeft()).x());
            columnStarts.insert(starts);
        }
        QCOMPARE(columnStarts.size(), 1);
    }
};

VOSK_TEST_MAIN(TestPageLayout)
#include "tst_pagelayout.moc"
