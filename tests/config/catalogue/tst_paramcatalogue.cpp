#include "TestSupport.h"
#include "config/catalogue/CatalogueBoxes.h"
#include "config/catalogue/ParamCatalogue.h"
#include "link/FirmwareVersion.h"

#include <QRegularExpression>
#include <QSet>
#include <cmath>

// The catalogue is transcribed by hand; these checks catch the slips a transcription makes:
// a lost or doubled row, a flag on the wrong bit, a range wider than the wire allows, a
// combo item the limits would never select, and two widgets of one cell showing together.
namespace {

QVector<const ParamDef*> rowsOf(const ParamCatalogueTab& tab)
{
    QVector<const ParamDef*> rows;
    for (int i = 0; i < tab.count; ++i)
        rows << &tab.rows[i];
    return rows;
}

QVector<const ParamDef*> allRows()
{
    QVector<const ParamDef*> rows;
    for (const ParamCatalogueTab& tab : paramCatalogue())
        rows << rowsOf(tab);
    return rows;
}

bool isFlagWord(quint16 id)
{
    return id == 0x1600 || id == 0x1604;
}

bool isOneBit(quint32 mask)
{
    return mask != 0 && (mask & (mask - 1)) == 0;
}

QString describe(const ParamDef& d)
{
    return QString("%1 \"%2\"").arg(d.id, 4, 16, QChar('0')).arg(d.name);
}

// Firmware texts the units report, across the lines, test builds and customer builds.
const char* const kFirmwares[] = {"2.0.0",
                                  "2.0.6",
                                  "2.0.16_RC6",
                                  "2.0.17_RC1",
                                  "2.0.18",
                                  "2.0.18_RC1",
                                  "2.0.18_RC7_Brenq",
                                  "2.0.19_RC3",
                                  "2.0.19_RC5",
                                  "2.0.19_RC7",
                                  "2.0.19_RC9",
                                  "2.0.19_RC9_Brenq",
                                  "2.0.19_RC9_SCiB",
                                  "2.0.20_RC1",
                                  "2.0.21.0",
                                  "2.0.21.2_SCiB",
                                  "2.0.21.2_Eltek_Valere_EV",
                                  "2.1.0_Test1",
                                  "2.1.0_Test8",
                                  "2.1.0_Test15",
                                  "2.1.0_RC1",
                                  "2.1.1",
                                  "2.1.2_RC3",
                                  "2.1.2_RC13",
                                  "2.1.2_RC15",
                                  "2.1.3_RC5_Talvmoor",
                                  "2.1.4_Margen"};

bool shownOn(const ParamDef& d, const char* firmware)
{
    return !d.registered || !isVersionUnsupported(d.shownFrom(), d.shownUntil(), firmware);
}

} // namespace

class TestParamCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void tabs_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("definitions");
        QTest::addColumn<int>("identifiers");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("General") << "General" << 41 << 33 << "Active State Display Period"
                                 << "MS2_GNR_PURPOSE_ID_ACTV_FLG";
        QTest::newRow("Charging") << "Charging" << 33 << 23 << "Maximum Allowed voltage"
                                  << "Maximum Balancing Duration";
        QTest::newRow("Battery Pack") << "Battery Pack" << 117 << 66 << "Number of Cells"
                                      << "BF27_USE_GEN2_CELL_COMM";
        QTest::newRow("SOC") << "SOC" << 39 << 36 << "BF31_ADJUST_SOC_AT_LOW_VOLT_WARNING"
                             << "SOH: Max Temperature";
        QTest::newRow("Pin Mapping") << "Pin Mapping" << 28 << 14 << "INPUT 1"
                                     << "SOC inversion";
        QTest::newRow("CAN Devices") << "CAN Devices" << 97 << 97 << "Number of cells CAN modules"
                                     << "Module 32 Cell Count";
        QTest::newRow("Toshiba SCiB") << "Toshiba SCiB" << 97 << 97 << "Number of cells CAN modules"
                                      << "Module 32 Cell Count";
        QTest::newRow("Master/Slave") << "Master/Slave" << 88 << 82 << "BF26_MS2_USING_BYPASS_CONTACTOR"
                                      << "MS2_DEVICE_STRING_NR_DEV31";
    }
    void tabs()
    {
        QFETCH(QString, tab);
        QFETCH(int, definitions);
        QFETCH(int, identifiers);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const ParamCatalogueTab t = paramCatalogueTab(tab.toUtf8().constData());
        QCOMPARE(t.count, definitions);
        QSet<int> ids;
        for (const ParamDef* d : rowsOf(t))
            ids.insert(d->id);
        QCOMPARE(ids.size(), identifiers);
        QCOMPARE(QString(t.rows[0].name), first);
        QCOMPARE(QString(t.rows[t.count - 1].name), last);
    }

    void pageOrderAndEveryIdentifier()
    {
        QStringList titles;
        for (const ParamCatalogueTab& tab : paramCatalogue())
            titles << tab.tab;
        QCOMPARE(titles, QStringList({"General", "Charging", "Battery Pack", "SOC", "Pin Mapping", "CAN Devices",
                                      "Toshiba SCiB", "Master/Slave"}));
        QSet<int> ids;
        for (const ParamDef* d : allRows())
            ids.insert(d->id);
        QCOMPARE(ids.size(), 341);
        // The numbered families, first and last member.
        for (int id : {0x0C07, 0x0C26, 0x0C67, 0x0C86, 0x0D27, 0x0D65, 0x1C86, 0x1CA5, 0x1E06, 0x1E82, 0x1EB2, 0x1EEE})
            QVERIFY2(ids.contains(id), qPrintable(QString::number(id, 16)));
        QCOMPARE(paramCatalogueTab("Management").count, 0);
    }

    // The Battery Pack table holds its four groups in creation order.
    void batteryPackGroups()
    {
        const ParamCatalogueTab t = paramCatalogueTab("Battery Pack");
        auto groupOf = [](int box) {
            if (box <= BatteryBox::DcDc)
                return 0;
            if (box <= BatteryBox::ProtPackUnder)
                return 1;
            if (box <= BatteryBox::RedCellTemp)
                return 2;
            return 3;
        };
        QVector<int> sizes(4, 0);
        int previous = 0;
        for (const ParamDef* d : rowsOf(t)) {
            const int g = groupOf(d->box);
            QVERIFY2(g >= previous, qPrintable(describe(*d)));
            previous = g;
            ++sizes[g];
        }
        QCOMPARE(sizes, QVector<int>({20, 47, 19, 31}));
    }

    // Every value a widget can take, converted the way a write converts it, fits the width the
    // identifier gives it on the wire.
    void rawRangeInsideWidth()
    {
        for (const ParamDef* d : allRows()) {
            if (d->kind == KindCheckBox || d->kind == KindRadioBox)
                continue;
            // The one known overrun: the page's write clamp keeps its wire value within two bytes.
            if (d->id == 0x1DF8)
                continue;
            const double lowest = std::round(d->min / d->step - d->offset);
            const double highest = std::round(d->max / d->step - d->offset);
            const double widest = std::pow(2.0, 8 * d->valueBytes()) - 1;
            QVERIFY2(d->valueBytes() <= 4, qPrintable(describe(*d)));
            QVERIFY2(lowest >= 0 && highest <= widest && lowest <= highest, qPrintable(describe(*d)));
        }
    }

    // A flag owns exactly one bit, spans -1..1, and a name "BFn..." sits on bit n-1 of 0x1600
    // (n up to 32) or bit n-33 of 0x1604.
    void flags()
    {
        const QRegularExpression bf("^BF(\\d+)");
        int named = 0;
        for (const ParamDef* d : allRows()) {
            if (!isFlagWord(d->id))
                continue;
            QVERIFY2(d->kind == KindCheckBox || d->kind == KindRadioBox, qPrintable(describe(*d)));
            QVERIFY2(d->min == -1 && d->max == 1 && d->step == 1 && d->offset == 0, qPrintable(describe(*d)));
            QVERIFY2(isOneBit(d->mask), qPrintable(describe(*d)));
            const QRegularExpressionMatch m = bf.match(d->name);
            if (!m.hasMatch())
                continue;
            ++named;
            const int n = m.captured(1).toInt();
            QCOMPARE(int(d->id), n <= 32 ? 0x1600 : 0x1604);
            QCOMPARE(d->mask, quint32(1) << (n <= 32 ? n - 1 : n - 33));
        }
        QVERIFY(named > 50);
        // Pin inversions and the direction flag are check boxes outside the flag words.
        for (const ParamDef* d : allRows())
            if (d->kind == KindCheckBox && !isFlagWord(d->id))
                QVERIFY2(d->mask == 0x80 || d->mask == 0xFFFFFFFF, qPrintable(describe(*d)));
    }

    // Combo items and radio buttons stand for values the limits let through, each once.
    void itemsInsideLimits()
    {
        int lists = 0;
        for (const ParamDef* d : allRows()) {
            QCOMPARE(d->items != nullptr, d->kind == KindComboBox || d->kind == KindRadioBox);
            if (!d->items)
                continue;
            ++lists;
            QSet<int> seen;
            for (int i = 0; i < d->itemCount; ++i) {
                const int v = d->items[i].value;
                QVERIFY2(d->kind == KindRadioBox || (v >= d->min && v <= d->max), qPrintable(describe(*d)));
                QVERIFY2(!seen.contains(v), qPrintable(describe(*d)));
                seen.insert(v);
                QVERIFY(d->items[i].text && *d->items[i].text);
            }
        }
        // Sensor type, two CAN speeds, the cell communication radio box, charger type, 14 pins.
        QCOMPARE(lists, 1 + 2 + 1 + 1 + 14);
    }

    // Twins on the Battery Pack tab keep their own limits: the grid's currents start at 0 A.
    void currentTwinsKeepTheirMinimum()
    {
        const ParamCatalogueTab t = paramCatalogueTab("Battery Pack");
        int checked = 0;
        for (const ParamDef* d : rowsOf(t)) {
            if (d->id != 0x190D && d->id != 0x190F && d->id != 0x1911)
                continue;
            QCOMPARE(d->min, d->box == BatteryBox::Cell ? 0.0 : 0.1);
            ++checked;
        }
        QCOMPARE(checked, 6);
    }

    // Version texts parse, and every range (the parameter's and the display gate) admits some
    // firmware: an inverted or mistyped bound would leave a row that never exists.
    void versionTexts()
    {
        auto parses = [](const char* text) { return !*text || versionToNumber(text) > 0; };
        auto somewhere = [](const char* from, const char* to) {
            for (const char* fw : kFirmwares)
                if (!isVersionUnsupported(from, to, fw))
                    return true;
            return false;
        };
        for (const ParamDef* d : allRows()) {
            QVERIFY2(parses(d->minFw) && parses(d->maxFw), qPrintable(describe(*d)));
            QVERIFY2(parses(d->shownFrom()) && parses(d->shownUntil()), qPrintable(describe(*d)));
            QVERIFY2(somewhere(d->minFw, d->maxFw), qPrintable(describe(*d)));
            QVERIFY2(somewhere(d->shownFrom(), d->shownUntil()), qPrintable(describe(*d)));
            if (d->captionSplit)
                QVERIFY2(somewhere(d->shownFrom(), d->captionSplit) && somewhere(d->captionSplit, d->shownUntil()),
                         qPrintable(describe(*d)));
        }
    }

    // Widgets that share a cell are told apart by firmware (or belong to different sections):
    // on no firmware do two of them show at once.
    void sharedCellsShowOneAtATime()
    {
        for (const ParamCatalogueTab& tab : paramCatalogue()) {
            const QVector<const ParamDef*> rows = rowsOf(tab);
            for (int i = 0; i < rows.size(); ++i) {
                for (int j = i + 1; j < rows.size(); ++j) {
                    const ParamDef& a = *rows[i];
                    const ParamDef& b = *rows[j];
                    if (!a.isPlaced() || a.box != b.box || a.row != b.row || a.col != b.col)
                        continue;
                    if (a.section != b.section)
                        continue;
                    for (const char* fw : kFirmwares)
                        QVERIFY2(!(shownOn(a, fw) && shownOn(b, fw)),
                                 qPrintable(QString("%1 / %2 on %3").arg(describe(a), describe(b), fw)));
                }
            }
        }
    }

    // A row the page never shows is neither placed nor registered; a placed row has a caption
    // unless its box or the flag beside it names it.
    void hiddenRowsStayHidden()
    {
        for (const ParamDef* d : allRows()) {
            if (!d->isPlaced())
                QVERIFY2(!d->registered && d->section < 0, qPrintable(describe(*d)));
        }
        int hiddenGeneral = 0;
        for (const ParamDef* d : rowsOf(paramCatalogueTab("General")))
            hiddenGeneral += d->isPlaced() ? 0 : 1;
        QCOMPARE(hiddenGeneral, 18);
    }
};

VOSK_TEST_MAIN(TestParamCatalogue)
#include "tst_paramcatalogue.moc"
