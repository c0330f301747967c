#include "TestSupport.h"
#include "app/Startup.h"
#include "app/Torvane.h"
#include "bms/BmsSimulator.h"
#include "config/ConfigPage.h"
#include "config/ConfigTiming.h"
#include "config/catalogue/ParamCatalogue.h"
#include "config/tabs/ChargeCurves.h"
#include "link/FirmwareVersion.h"
#include "link/LinkTiming.h"
#include "link/bind/CSntcMap.h"
#include "widgets/MessageBox.h"
#include "widgets/SignalWindowTab.h"
#include "widgets/myRadioBox.h"
#include "widgets/myTabWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <cmath>
#include <memory>

// The State of Charge, General, Charging and Battery Pack tabs against the simulated unit:
// which parameters the page asks for, what each firmware shows, and what an edit puts on
// the wire and shows after the unit's echo.
namespace {

const char* const kTabs[] = {"General", "Charging", "Battery Pack", "SOC"};

struct Row
{
    const char* tab;
    const ParamDef* def;
    ConfigParam* param;
};

QString pageText(const char* text)
{
    return QCoreApplication::translate("ConfigPage", text);
}

SignalWindowTab* tabOf(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget())
        if (auto* tab = qobject_cast<SignalWindowTab*>(p))
            return tab;
    return nullptr;
}

bool shown(QWidget* w)
{
    SignalWindowTab* tab = tabOf(w);
    return tab && w->isVisibleTo(tab);
}

// The catalogue rows of the four tabs, each with the record the page made for it. The page
// creates them in table order, so they follow one another in its parameter list.
QVector<Row> rowsOf(ConfigPage& page)
{
    QVector<Row> rows;
    const QList<ConfigParam*>& params = page.params();
    int at = -1;
    const ParamCatalogueTab first = paramCatalogueTab(kTabs[0]);
    for (int i = 0; i < params.size(); ++i)
        if (params[i]->name == QLatin1String(first.rows[0].name) && params[i]->identifier == first.rows[0].id) {
            at = i;
            break;
        }
    if (at < 0)
        return rows;
    for (const char* title : kTabs) {
        const ParamCatalogueTab tab = paramCatalogueTab(title);
        for (int i = 0; i < tab.count && at < params.size(); ++i)
            rows.append({title, &tab.rows[i], params[at++]});
    }
    return rows;
}

bool available(const char* from, const char* to, const QString& firmware)
{
    return !isVersionUnsupported(QString::fromLatin1(from), QString::fromLatin1(to), firmware);
}

bool labelShown(QWidget* root, const QString& text)
{
    for (QLabel* l : root->findChildren<QLabel*>())
        if (l->text() == text && shown(l))
            return true;
    return false;
}

bool boxShown(QWidget* root, const QString& title)
{
    for (QGroupBox* b : root->findChildren<QGroupBox*>())
        if (b->title() == title && shown(b))
            return true;
    return false;
}

int loginLevelFor(const QString& firmware)
{
    return isVersionUnsupported("2.0.21.0", "", firmware) ? 1 : 2;
}

QString wire(int id, quint32 value)
{
    const int digits = 2 << ((id >> 8) & 3);
    if (digits < 8)
        value &= (quint32(1) << (4 * digits)) - 1; // the wire carries the identifier's width
    return QString("CF2,%1,%2").arg(id, 4, 16, QChar('0')).arg(value, digits, 16, QChar('0')).toUpper();
}

// The value a widget shows for a raw group value, as a number.
double shownValue(const ConfigParam* p, quint32 raw)
{
    double x = (double(raw & p->mask) + p->offset) * p->step;
    return qBound(p->minimum, x, p->maximum);
}

// Captions and groups that a firmware's edge cases show or hide.
struct CaptionCase
{
    const char* firmware;
    const char* text;
    bool group; // a group box title, else a label or button text
    bool visible;
};

const CaptionCase kCaptions[] = {
    {"2.0.0", "Use Analog Inputs:", false, true},
    {"2.0.0", "Master/Slave Parameters", true, false},
    {"2.0.0", "Heater And Fan Control", true, false},
    {"2.0.0", "Calibrate Cells Temperature ...", false, true},
    {"2.0.0", "Pulses per Distance Unit:", false, true},
    {"2.0.18_RC7_Brenq", "AC Presence Cutoff:", false, true},
    {"2.0.18_RC7_Brenq", "Brenq Climate Control Lower Temperature:", false, true},
    {"2.0.18_RC7_Brenq", "Climate Control Normal Temperature:", false, false},
    {"2.0.19_RC3", "Cell Over-Heat:", false, true},
    {"2.0.19_RC3", "Cell Module Over-Heat:", false, false},
    {"2.0.19_RC3", "Insulation Fault:", false, false},
    {"2.0.19_RC3", "DC/DC Converter Control", true, false},
    {"2.0.19_RC9", "Cell Module Over-Heat:", false, true},
    {"2.0.19_RC9", "High Cell Module\nTemperature:", false, true},
    {"2.0.19_RC9", "Active State Threshold:", false, true},
    {"2.0.21.2_SCiB", "Cell Communication Parameters", true, false},
    {"2.0.21.2_SCiB", "CAN Group Module Parameters", true, false},
    {"2.0.21.2_SCiB", "Maximum Balancing Current:", false, false},
    {"2.0.21.2_SCiB", "Calibrate Cells Temperature ...", false, false},
    {"2.0.21.2_SCiB", "Charger Connected:", false, true},
    {"2.0.21.2_SCiB", "Pack Under-Voltage:", false, true},
    {"2.0.21.2_SCiB", "Charger Type:", false, false},
    {"2.1.0_RC1", "SOC at Low Volt. Warn.:", false, false},
    {"2.1.1", "Use Generation 2 Cell Communication:", false, true},
    {"2.1.1", "SOC at Low Volt. Warn.:", false, false},
    {"2.1.3_RC5_Talvmoor", "State of Health (SoH) parameters", true, true},
    {"2.1.3_RC5_Talvmoor", "Energy In/Out Per Year:", false, true},
    {"2.1.2_RC15", "State of Health (SoH) parameters", true, false},
};

// The charge curve picture each firmware shows (the 2.1 line reads the bounds 0.0.83 higher).
const struct
{
    const char* firmware;
    const char* picture;
} kCurves[] = {
    {"2.0.0", ":/images/chargeCurve1.png"},         {"2.0.19_RC9", ":/images/chargeCurve2.png"},
    {"2.0.21.2_SCiB", ":/images/chargeCurve3.png"}, {"2.1.1", ":/images/chargeCurve1.png"},
    {"2.1.2_RC15", ":/images/chargeCurve2.png"},    {"2.1.3_RC5_Talvmoor", ":/images/chargeCurve2.png"},
};

} // namespace

class TestParameterTabs : public QObject
{
    Q_OBJECT

    std::unique_ptr<BmsSimulator> unit;
    std::unique_ptr<Torvane> dialog;
    QSet<QString> editedDefinitions; // walked definitions, with the scaling they were walked in

    QString sessionFirmware; // the firmware of the unit the panel is connected to, "" for none

    // The panel connected to a unit on this firmware, logged in at the level that lets it
    // edit, with every parameter read. A connection to the same firmware is kept from one
    // case to the next: connecting builds the main dialog and reads every parameter, the
    // slow part of these tests. Cases set the values they start from with report().
    bool connect(const QString& firmware)
    {
        if (dialog && firmware == sessionFirmware && dialog->configPage->parametersLoaded) {
            unit->setFaults({BmsFault{BmsFault::StrictParams, 0}});
            return true;
        }
        disconnectUnit();
        BmsSimConfig config;
        config.firmware = firmware;
        config.loginLevel = loginLevelFor(firmware);
        config.faults << BmsFault{BmsFault::StrictParams, 0};
        unit = std::make_unique<BmsSimulator>(config);
        if (!unit->start())
            return false;
        qputenv("VOSK_EXTRA_PORTS", unit->slavePath().toLocal8Bit());
        dialog = std::make_unique<Torvane>();
        QElapsedTimer clock;
        clock.start();
        while (!dialog->configPage->parametersLoaded && clock.elapsed() < 30000)
            QTest::qWait(10);
        sessionFirmware = dialog->configPage->parametersLoaded ? firmware : QString();
        return dialog->configPage->parametersLoaded;
    }

    void disconnectUnit()
    {
        if (dialog) {
            MessageBox::setNextAnswer(QMessageBox::Ok);
            dialog->close();
        }
        dialog.reset();
        MessageBox::clearAnswers();
        if (unit)
            unit->stop();
        unit.reset();
        sessionFirmware.clear();
    }

    // The unit holds a new value and reports it, as it does in answer to a query.
    void report(int id, quint32 value)
    {
        unit->unit().params().setValue(id, value);
        static_cast<BasePage*>(dialog->configPage)->processSentence(wire(id, value));
    }

    ConfigPage& page() { return *dialog->configPage; }

    // Types into a line edit as a user would; the edit marks the parameter changed.
    static void type(QLineEdit* edit, const QString& text)
    {
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // Waits for this sentence on the wire.
    bool seeOnWire(const QString& sentence)
    {
        QElapsedTimer clock;
        clock.start();
        while (unit->receivedCount(sentence) == 0 && clock.elapsed() < 5000)
            QTest::qWait(5);
        if (unit->receivedCount(sentence) == 0) {
            QStringList writes;
            for (const QString& s : unit->receivedSentences())
                if (s.startsWith("CF2,") && !s.endsWith(",?"))
                    writes << s;
            qWarning() << "expected" << sentence << "the unit received" << writes;
        }
        return unit->receivedCount(sentence) > 0;
    }

    // Commits the page's changed parameters and waits for this sentence on the wire.
    bool commitAndSee(const QString& sentence)
    {
        page().commitChangedParams(nullptr, nullptr);
        return seeOnWire(sentence);
    }

    bool settle(ParamGroup* group)
    {
        QElapsedTimer clock;
        clock.start();
        auto synced = [group] {
            for (ConfigParam* p : group->params)
                if (p->widget && p->editState == 2)
                    return false;
            return true;
        };
        while (!synced() && clock.elapsed() < 5000)
            QTest::qWait(5);
        return synced();
    }

    // The record of a row given by identifier and firmware range start, as the catalogue has it.
    ConfigParam* find(const QString& tab, int id, const char* minFw, int box = -2)
    {
        for (const Row& r : rowsOf(page()))
            if (tab == QLatin1String(r.tab) && r.def->id == id && QLatin1String(minFw) == r.def->minFw &&
                (box == -2 || r.def->box == box))
                return r.param;
        return nullptr;
    }

    // Brings the widget's tab forward and gives it the keyboard focus: the page counts only
    // the edits made in the focused widget.
    bool focusOn(QWidget* w)
    {
        for (int row = 0; row < dialog->pageList->count() && !page().isVisible(); ++row)
            dialog->pageList->setCurrentRow(row);
        page().getTabWidget()->setCurrentWidget(tabOf(w));
        QApplication::setActiveWindow(dialog.get());
        QWidget* target = w;
        if (auto* radio = qobject_cast<myRadioBox*>(w))
            target = radio->button(radio->currentIndex() == 0 ? 1 : 0);
        target->setFocus(Qt::OtherFocusReason);
        QElapsedTimer clock;
        clock.start();
        while (QApplication::focusWidget() != target && clock.elapsed() < 2000)
            QTest::qWait(5);
        return QApplication::focusWidget() == target;
    }

    // The nth row of a tab with this identifier, in table order.
    ConfigParam* nth(const QString& tab, int id, int occurrence)
    {
        for (const Row& r : rowsOf(page()))
            if (tab == QLatin1String(r.tab) && r.def->id == id && occurrence-- == 0)
                return r.param;
        return nullptr;
    }

    // Moves one editable widget one step away from what it shows, the way a user would, and
    // returns the group value the unit should receive; false when the widget has no step to
    // take (a value label, a two-character name).
    bool stepWidget(ConfigParam* p, quint32* expected)
    {
        if (!focusOn(p->widget))
            return false;
        const quint32 old = p->group->rawValue;
        const quint32 mask = p->mask;
        auto merged = [&](qint64 raw) { return (old & ~mask) | (quint32(raw) & mask); };
        if (auto* box = qobject_cast<QCheckBox*>(p->widget)) {
            box->click();
            *expected = box->isChecked() ? (old | mask) : (old & ~mask);
            return true;
        }
        if (auto* radio = qobject_cast<myRadioBox*>(p->widget)) {
            const int next = radio->currentIndex() == 0 ? 1 : 0;
            radio->button(next)->click();
            *expected = next == 0 ? (old | mask) : (old & ~mask); // "Serial" sets the bit
            return true;
        }
        if (auto* combo = qobject_cast<QComboBox*>(p->widget)) {
            if (combo->count() < 2)
                return false;
            combo->setFocus();
            const bool down = combo->currentIndex() < combo->count() - 1;
            QTest::keyClick(combo, down ? Qt::Key_Down : Qt::Key_Up);
            *expected = merged(combo->currentData().toInt());
            return true;
        }
        auto* edit = qobject_cast<QLineEdit*>(p->widget);
        if (!edit || p->valueType == 14)
            return false;
        if (p->widgetKind == 11) {
            bool ok = false;
            const qint64 value = edit->text().mid(2).toLongLong(&ok, 16);
            const qint64 next = value + 1 <= p->maximum ? value + 1 : value - 1;
            type(edit,
                 QString("0x%1").arg(next, p->valueType == 16 ? 8 : 4, 16, QChar('0')).toUpper().replace("0X", "0x"));
            *expected = merged(next);
            return ok;
        }
        const double value = edit->text().toDouble();
        const double next = value + p->step <= p->maximum + 1e-9 ? value + p->step : value - p->step;
        type(edit, QString::number(next, 'f', p->decimals));
        *expected = merged(std::llround(QString::number(next, 'f', p->decimals).toDouble() / p->step - p->offset));
        return true;
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Korvaliteron"));
        QCoreApplication::setApplicationName(QStringLiteral("Vosk BMS Control Panel"));
        LinkTiming fast;
        fast.keepAliveIntervalMs = 200;
        fast.keepAliveLossMs = 800;
        fast.reconnectPauseMs = 100;
        fast.handshakeReplyWaitMs = 50;
        fast.connectedPassMs = 1;
        LinkTiming::overrideForTests(fast);
        ConfigTiming quick; // the walk commits a few hundred edits, each after this pause
        quick.writePauseMs = 1;
        ConfigTiming::overrideForTests(quick);
        if (!qEnvironmentVariableIsEmpty("VOSK_TAB_SHOTS")) {
            startup::applyFont();
            startup::applyStyleSheet(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        }
    }
    // The page creates every row of the four tables once, in table order, with the table's
    // definition, each definition once (no second record of an identifier the status page
    // listens to), and what the tabs never show belongs to its tab, hidden.
    void creationOrder()
    {
        CSntcMap map;
        ConfigPage standalone(&map, nullptr);
        const QVector<Row> rows = rowsOf(standalone);
        QCOMPARE(rows.size(), 41 + 33 + 117 + 39);
        for (const Row& r : rows) {
            const ParamDef& d = *r.def;
            ConfigParam* p = r.param;
            const QString what = QString("%1 %2").arg(r.tab, d.name);
            QVERIFY2(p->name == QLatin1String(d.name) && p->identifier == d.id, qPrintable(what));
            QVERIFY2(p->widgetKind == d.kind && p->valueType == d.type, qPrintable(what));
            QVERIFY2(p->minimum == d.min && p->maximum == d.max && p->offset == d.offset && p->step == d.step,
                     qPrintable(what));
            QVERIFY2(p->mask == d.mask && p->ruleTag == d.ruleTag, qPrintable(what));
            QVERIFY2(p->minFirmware == QLatin1String(d.minFw) && p->maxFirmware == QLatin1String(d.maxFw),
                     qPrintable(what));
            QVERIFY2(p->widget, qPrintable(what));
            // A narrow check box still shows its whole indicator.
            if (qobject_cast<QCheckBox*>(p->widget) && p->widget->maximumWidth() < QWIDGETSIZE_MAX)
                QVERIFY2(p->widget->maximumWidth() >= p->widget->sizeHint().width(), qPrintable(what));
            if (!d.isPlaced()) {
                QVERIFY2(qobject_cast<SignalWindowTab*>(p->widget->parentWidget()), qPrintable(what));
                QVERIFY2(p->widget->isHidden(), qPrintable(what));
            }
        }
        for (int id : {0x0010, 0x0013, 0x0100, 0x0111, 0x1800, 0x1E00}) {
            int records = 0, defined = 0;
            for (ConfigParam* p : standalone.params())
                records += p->identifier == id ? 1 : 0;
            for (const Row& r : rows)
                defined += r.def->id == id ? 1 : 0;
            QCOMPARE(records, defined);
        }
        // What the page keeps of these tabs.
        QVERIFY(standalone.analogCurrentSensorWidget && standalone.extendedCanIdsWidget);
        QVERIFY(standalone.setSocButton && standalone.resetCurrentButton && standalone.setDateTimeButton);
        QVERIFY(standalone.calibrateCellsButton && standalone.calibrateExternalButton);
        QCOMPARE(standalone.setSocButton->text(), QStringLiteral("Set State of Charge..."));
        QCOMPARE(standalone.calibrateExternalButton->text(), QStringLiteral("Calibrate External Temperature ..."));
    }

    // On each firmware the page asks for exactly the identifiers of these tabs that some
    // definition offers there, every widget shows as its display gate and section say, and
    // the captions and groups the firmware's edge cases name show or not.
    void walk_data()
    {
        QTest::addColumn<QString>("firmware");
        for (const char* fw : {"2.0.0", "2.0.18_RC7_Brenq", "2.0.19_RC3", "2.0.21.2_SCiB", "2.1.0_RC1", "2.1.1",
                               "2.1.3_RC5_Talvmoor", "2.1.2_RC15", "2.0.19_RC9"})
            QTest::newRow(fw) << QString(fw);
    }
    void walk()
    {
        QFETCH(QString, firmware);
        QVERIFY(connect(firmware));
        const QVector<Row> rows = rowsOf(page());

        QSet<int> mine, expected;
        for (const Row& r : rows)
            mine.insert(r.def->id);
        for (const ParamCatalogueTab& tab : paramCatalogue())
            for (int i = 0; i < tab.count; ++i)
                if (mine.contains(tab.rows[i].id) && available(tab.rows[i].minFw, tab.rows[i].maxFw, firmware))
                    expected.insert(tab.rows[i].id);
        QMap<int, int> asked;
        for (const QString& s : unit->receivedSentences()) {
            const QStringList f = s.split(',');
            if (f.value(0) == "CF2" && f.value(2) == "?")
                asked[f.value(1).toInt(nullptr, 16)] += 1;
        }
        for (int id : mine) {
            QVERIFY2(asked.value(id) == (expected.contains(id) ? 1 : 0),
                     qPrintable(QString("%1 asked %2 times").arg(id, 4, 16).arg(asked.value(id))));
        }

        const bool scib = firmware.contains("SCiB");
        for (const Row& r : rows) {
            const ParamDef& d = *r.def;
            if (!d.isPlaced() || (d.section >= 0 && d.section != 10))
                continue; // the charger sections follow the charger type (chargerSections)
            bool expect = !d.registered || available(d.shownFrom(), d.shownUntil(), firmware);
            if (d.section == 10)
                expect = expect && !scib;
            QVERIFY2(
                shown(r.param->widget) == expect,
                qPrintable(QString("%1 %2 on %3: %4").arg(r.tab, d.name, firmware).arg(expect ? "hidden" : "shown")));
        }

        // VOSK_TAB_SHOTS=<folder> saves a picture of each tab, styled as the program.
        const QString shots = qEnvironmentVariable("VOSK_TAB_SHOTS");
        if (!shots.isEmpty()) {
            for (const char* title : kTabs) {
                focusOn(rowsOf(page()).constFirst().param->widget); // the configuration page in front
                for (const Row& r : rows)
                    if (QLatin1String(r.tab) == title) {
                        page().getTabWidget()->setCurrentWidget(tabOf(r.param->widget));
                        break;
                    }
                QTest::qWait(50);
                dialog->grab().save(QString("%1/%2_%3.png").arg(shots, firmware, QString(title).remove(' ')));
            }
        }

        // One charge curve at a time, the one of the firmware.
        QVector<QImage> curves;
        for (QLabel* l : tabOf(find("Charging", 0x000B, "2.0.0")->widget)->findChildren<QLabel*>())
            if (!l->pixmap(Qt::ReturnByValue).isNull() && shown(l))
                curves << l->pixmap(Qt::ReturnByValue).toImage();
        QCOMPARE(curves.size(), 1);
        for (const auto& c : kCurves)
            if (firmware == QLatin1String(c.firmware))
                QVERIFY2(curves.first() == chargecurves::load(c.picture).toImage(), c.picture);

        // Exactly one form of the protections shows.
        SignalWindowTab* pack = tabOf(find("Battery Pack", 0x0100, "2.0.0")->widget);
        const bool grid = boxShown(pack, pageText("Individual Cell"));
        QVERIFY(grid != boxShown(pack, pageText("Protection")));
        QCOMPARE(boxShown(pack, pageText("Reduction")), !grid);

        for (const CaptionCase& c : kCaptions) {
            if (firmware != QLatin1String(c.firmware))
                continue;
            const QString text = pageText(c.text);
            bool seen = false;
            for (SignalWindowTab* tab : page().findChildren<SignalWindowTab*>()) {
                seen = seen || (c.group ? boxShown(tab, text) : labelShown(tab, text));
                for (QPushButton* b : tab->findChildren<QPushButton*>())
                    seen = seen || (b->text() == text && shown(b));
            }
            QVERIFY2(seen == c.visible, qPrintable(QString("%1 %2").arg(c.text, c.visible ? "hidden" : "shown")));
        }

        // Every visible widget the user may edit takes a value one step from its own; the
        // unit receives the group's whole value, and after its echo every widget of the
        // group, twins on other tabs included, shows it. A definition is edited on the first
        // firmware that shows it, and again where the firmware rewrites its scaling.
        for (const Row& r : rows) {
            ConfigParam* p = r.param;
            if (!shown(p->widget) || !p->widget->isEnabled())
                continue;
            const int id = p->identifier;
            if (id == 0x0C02 || id == 0x1C04)
                continue; // a CAN speed change reconfigures every CAN device (its own feature)
            const QString key = QString("%1 %2 %3 %4 %5 %6")
                                    .arg(quintptr(r.def))
                                    .arg(r.def->name)
                                    .arg(p->minimum)
                                    .arg(p->maximum)
                                    .arg(p->offset)
                                    .arg(p->step);
            if (editedDefinitions.contains(key))
                continue;
            quint32 value = 0;
            for (int i = 0; i < 4; ++i)
                MessageBox::setNextAnswer(QMessageBox::Ok); // notices of the consistency rules
            if (!stepWidget(p, &value)) {
                MessageBox::clearAnswers();
                continue;
            }
            page().commitChangedParams(nullptr, nullptr);
            // A consistency rule may have moved the typed value (a voltage kept above its lower
            // neighbour): what the field holds now is what goes out.
            auto* edit = qobject_cast<QLineEdit*>(p->widget);
            if (edit && p->widgetKind != 11 && p->valueType != 14) {
                const qint64 raw = std::llround(edit->text().toDouble() / p->step - p->offset);
                value = (value & ~p->mask) | (quint32(raw) & p->mask);
            }
            const QString sentence = wire(id, value);
            QVERIFY2(seeOnWire(sentence), qPrintable(QString("%1 %2: %3").arg(r.tab, r.def->name, sentence)));
            QVERIFY2(settle(p->group), qPrintable(r.def->name));
            MessageBox::clearAnswers();
            for (ConfigParam* twin : p->group->params) {
                if (!twin->widget || twin->editState != 1)
                    continue;
                if (auto* twinEdit = qobject_cast<QLineEdit*>(twin->widget)) {
                    if (twin->valueType == 14 || twin->widgetKind == 11)
                        continue;
                    QVERIFY2(std::abs(twinEdit->text().toDouble() - shownValue(twin, p->group->rawValue)) <
                                 std::pow(10.0, -twin->decimals) / 2 + 1e-9,
                             qPrintable(QString("%1 shows %2").arg(twin->name, twinEdit->text())));
                } else if (auto* box = qobject_cast<QCheckBox*>(twin->widget)) {
                    QCOMPARE(box->isChecked(), (p->group->rawValue & twin->mask) != 0);
                }
            }
            editedDefinitions.insert(key);
        }
    }

    // A unit that keeps its value: the field shows what the unit echoes, not what was typed.
    void keptValueShows()
    {
        QVERIFY(connect("2.0.19_RC9"));
        unit->setFaults({BmsFault{BmsFault::StrictParams, 0}, BmsFault{BmsFault::KeepParam, 0x0405}});
        report(0x0405, 0x40);
        auto* edit = qobject_cast<QLineEdit*>(nth("SOC", 0x0405, 0)->widget);
        QVERIFY(edit && focusOn(edit));
        QCOMPARE(edit->text(), QStringLiteral("25"));
        type(edit, "50");
        QVERIFY(commitAndSee("CF2,0405,80"));
        QVERIFY(settle(nth("SOC", 0x0405, 0)->group));
        QCOMPARE(edit->text(), QStringLiteral("25"));
    }

    // Values typed into particular fields: what goes on the wire, and what the field shows
    // after the unit's echo. Rows of one firmware follow one another: they share a connection.
    void spotChecks_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("shows");
        auto row = [](const char* name, const char* fw, const char* tab, int id, int occurrence, const char* typed,
                      const char* sentence, const char* shows) {
            QTest::newRow(name) << QString(fw) << QString(tab) << id << occurrence << QString(typed)
                                << QString(sentence) << QString(shows);
        };
        row("SoC output", "2.0.19_RC9", "SOC", 0x0405, 0, "50", "CF2,0405,80", "50");
        row("distance unit", "2.0.19_RC9", "General", 0x0503, 0, "mi", "CF2,0503,6D69", "mi");
        row("charger CAN base", "2.0.19_RC9", "Charging", 0x1916, 0, "0x07E5", "CF2,1916,07E5", "0x07E5");
        row("finished current, tenths", "2.0.19_RC9", "Charging", 0x1806, 0, "10", "CF2,1806,64", "10.0");
        row("capacity", "2.0.19_RC9", "Battery Pack", 0x0102, 0, "100.5", "CF2,0102,03ED", "100.5");
        row("balancing current", "2.0.19_RC9", "Battery Pack", 0x0007, 0, "50", "CF2,0007,7F", "50");
        row("minimum charging temperature", "2.0.19_RC9", "Battery Pack", 0x0009, 0, "-20", "CF2,0009,50", "-20");
        row("cell under-voltage", "2.0.19_RC9", "Battery Pack", 0x0004, 0, "2.80", "CF2,0004,50", "2.80");
        row("current warning, reduction", "2.0.19_RC9", "Battery Pack", 0x190F, 0, "0", "CF2,190F,0001", "0.1");
        row("SCiB maximum voltage", "2.0.19_RC9_SCiB", "Charging", 0x0005, 0, "3.00", "CF2,0005,C8", "3.00");
        row("cell under-voltage, SCiB", "2.0.19_RC9_SCiB", "Battery Pack", 0x0004, 0, "1.50", "CF2,0004,32", "1.50");
        row("pack under-voltage", "2.0.21.2", "Battery Pack", 0x0267, 0, "48.00", "CF2,0267,000012C0", "48.00");
        row("current warning, cell grid", "2.0.18", "Battery Pack", 0x190F, 1, "0", "CF2,190F,0000", "0.0");
        row("finished current, whole percent", "2.0.17_RC1", "Charging", 0x1806, 2, "10", "CF2,1806,0A", "10");
        row("table voltage", "2.1.2_RC15", "SOC", 0x001B, 0, "3.30", "CF2,001B,82", "3.30");
    }
    void spotChecks()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, tab);
        QFETCH(int, id);
        QFETCH(int, occurrence);
        QFETCH(QString, typed);
        QFETCH(QString, sentence);
        QFETCH(QString, shows);
        QVERIFY(connect(firmware));
        report(0x1800, 3); // a CAN charger: its rows show
        unit->clearRecords();
        ConfigParam* p = nth(tab, id, occurrence);
        QVERIFY(p);
        auto* edit = qobject_cast<QLineEdit*>(p->widget);
        QVERIFY(edit && shown(edit) && edit->isEnabled());
        QVERIFY(focusOn(edit));
        type(edit, typed);
        QVERIFY(commitAndSee(sentence));
        QVERIFY(settle(p->group));
        QCOMPARE(edit->text(), shows);
    }

    // The charger sections: which rows a charger type (or, from 2.0.21.0, the firmware text)
    // shows in "Charger Parameters".
    void chargerSections_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("charger");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("hidden");
        const QString type = pageText("Charger Type:"), count = pageText("Number of Chargers:"),
                      base = pageText("Charger CAN Base ID:"), pwm = pageText("Min PWM Output:"),
                      margen = pageText("Enable String Voltage Equalization:");
        QTest::newRow("Margen") << "2.1.2_RC15" << 6 << QStringList{type, margen} << QStringList{count, base, pwm};
        QTest::newRow("named Eltek Valere")
            << "2.0.21.2_Eltek_Valere_EV" << 0 << QStringList{count, base} << QStringList{type, pwm, margen};
        QTest::newRow("named analog") << "2.0.21.2_Analog" << 0 << QStringList{pwm}
                                      << QStringList{type, count, base, margen};
        QTest::newRow("named Margen") << "2.1.4_Margen" << 0 << QStringList{margen}
                                      << QStringList{type, count, base, pwm};
        QTest::newRow("Eltek Valere") << "2.0.19_RC9" << 3 << QStringList{type, count, base}
                                      << QStringList{pwm, margen};
        QTest::newRow("analog") << "2.0.19_RC9" << 4 << QStringList{type, pwm} << QStringList{count, base, margen};
        QTest::newRow("Margen before its flags")
            << "2.0.19_RC9" << 6 << QStringList{type} << QStringList{count, base, pwm, margen};
        QTest::newRow("Flatpack") << "2.0.19_RC9" << 9 << QStringList{type, count} << QStringList{base, pwm, margen};
    }
    void chargerSections()
    {
        QFETCH(QString, firmware);
        QFETCH(int, charger);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, hidden);
        QVERIFY(connect(firmware));
        report(0x1800, quint32(charger));
        SignalWindowTab* charging = tabOf(find("Charging", 0x1800, "2.0.0")->widget);
        for (const QString& text : visible)
            QVERIFY2(labelShown(charging, text), qPrintable(text));
        for (const QString& text : hidden)
            QVERIFY2(!labelShown(charging, text), qPrintable(text));
    }

    // Flags write their one bit into the word the unit reported, every other bit kept.
    void flagWrites_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("word");
        QTest::addColumn<QString>("name");
        QTest::addColumn<uint>("before");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("cell communication CAN")
            << "2.0.19_RC9"
            << "General" << 0x1600 << "BF17_USE_SERIAL_CELLS_COMM" << 0x00014200u << "CF2,1600,00004200";
        QTest::newRow("contactor pre-charge")
            << "2.0.19_RC9"
            << "Battery Pack" << 0x1604 << "BF38_ENABLE_CONTACTOR_PRECHARGE" << 0x00008800u << "CF2,1604,00008820";
        QTest::newRow("cell communication restore")
            << "2.0.20_RC1"
            << "Battery Pack" << 0x1600 << "BF23 Cell Comm Restore" << 0x0000522Fu << "CF2,1600,0040522F";
    }
    void flagWrites()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, tab);
        QFETCH(int, word);
        QFETCH(QString, name);
        QFETCH(uint, before);
        QFETCH(QString, sentence);
        QVERIFY(connect(firmware));
        report(word, before);
        unit->clearRecords();
        ConfigParam* flag = nullptr;
        for (const Row& r : rowsOf(page()))
            if (tab == QLatin1String(r.tab) && name == QLatin1String(r.def->name) && shown(r.param->widget))
                flag = r.param;
        QVERIFY(flag);
        QVERIFY(focusOn(flag->widget));
        if (auto* radio = qobject_cast<myRadioBox*>(flag->widget)) {
            QCOMPARE(radio->currentIndex(), 0); // the bit set shows "Serial"
            radio->button(1)->click();
        } else {
            qobject_cast<QCheckBox*>(flag->widget)->click();
        }
        QVERIFY(commitAndSee(sentence));
    }

    void cleanup()
    {
        MessageBox::clearAnswers();
        // A failed case may leave the page in any state: the next case starts afresh.
        if (QTest::currentTestFailed())
            disconnectUnit();
    }
    void cleanupTestCase()
    {
        disconnectUnit();
        LinkTiming::restoreDefaults();
        ConfigTiming::restoreDefaults();
    }
};

VOSK_TEST_MAIN(TestParameterTabs)
#include "tst_parametertabs.moc"
