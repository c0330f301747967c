#include "TestSupport.h"
#include "app/Startup.h"
#include "config/ConfigPage.h"
#include "link/Communicator.h"
#include "link/bind/CSntcMap.h"
#include "link/bind/Param.h"
#include "status/StatusPage.h"

#include <QComboBox>
#include <QLabel>
#include <QTranslator>

// What the panel makes of one unit does not depend on the language it speaks: the pin rows
// read the same states and the charger list offers the same chargers in every language.
// Each language is loaded as the program loads it, before the pages are built.
namespace {

const char* const kLanguages[] = {"en", "de", "it", "ru"};

// Connects the page to a unit reporting this firmware and answers its read: every queried
// identifier gets its value from `values` (0 when absent).
void connectAndRead(ConfigPage& page, Communicator& link, const QString& firmware,
                    const QHash<int, uint32_t>& values = {})
{
    link.versionSentence = QStringLiteral("VR1,BMS2,1234ABCD,") + firmware;
    page.connectionStateChanged(false);
    page.slotReceivedVersionString(link.versionSentence);
    page.connectionStateChanged(true);
    int guard = 0;
    while (page.loading && page.awaitingReply && ++guard < 2000) {
        const int id = page.expectedReplyPrefix.mid(4, 4).toInt(nullptr, 16);
        page.processSentence(page.expectedReplyPrefix + QString::number(values.value(id), 16).toUpper());
    }
    QVERIFY(page.parametersLoaded);
}

QComboBox* chargerType(const ConfigPage& page)
{
    const ParamGroup* g = page.group(0x1800);
    if (!g)
        return nullptr;
    for (const ConfigParam* p : g->params)
        if (auto* combo = qobject_cast<QComboBox*>(p->widget))
            return combo;
    return nullptr;
}

QList<int> itemValues(const QComboBox* combo)
{
    QList<int> values;
    for (int i = 0; i < combo->count(); ++i)
        values << combo->itemData(i).toInt();
    return values;
}

} // namespace

class TestLanguagesAgree : public QObject
{
    Q_OBJECT

    QTranslator qtTranslator, appTranslator;

    void useLanguage(const QString& code)
    {
        QCoreApplication::removeTranslator(&qtTranslator);
        QCoreApplication::removeTranslator(&appTranslator);
        QVERIFY(startup::installTranslators(qtTranslator, appTranslator, code) > 0);
    }

    // Each pin row of the General tab with the value its label shows (the key of its text),
    // after the unit's pin mapping was read and one status sentence came in.
    void readPinRows(const QString& language, QStringList& states)
    {
        useLanguage(language);
        CSntcMap map;
        Communicator link;
        StatusPage status(&map, &link, nullptr);
        ConfigPage config(&map, &link, nullptr);
        // AC SENSE carries Mains Sense (3), CHARGER the contactor (12), HEATER the heater
        // (5); no pin carries Ignition (4), Leakage (15), the fan (13) and the others.
        connectAndRead(config, link, QStringLiteral("2.0.19_RC9"), {{0x0804, 0x03}, {0x0807, 0x0C}, {0x0809, 0x05}});
        // Pin bits 3 and 12 on, the others off.
        map.dispatch(QStringLiteral("ST1,00,00,00,00000000,07,0000,00,00001008"));
        for (Param* p : status.bindings()) {
            if (p->sentenceName != QLatin1String("ST1") || p->valueType != Param::BitValue)
                continue;
            const QString shown = static_cast<QLabel*>(p->widget)->text();
            states << QStringLiteral("%1 bit %2: %3").arg(p->tag).arg(p->offset).arg(p->valueTexts.key(shown, -1));
        }
    }

private slots:
    void initTestCase() { qRegisterMetaType<uint32_t>("uint32_t"); }

    void cleanup()
    {
        QCoreApplication::removeTranslator(&qtTranslator);
        QCoreApplication::removeTranslator(&appTranslator);
    }

    // Mapped pins show their state, unmapped ones the text of "Not mapped", in every language.
    void pinRows()
    {
        QStringList english;
        readPinRows(QStringLiteral("en"), english);
        QVERIFY(english.contains(QStringLiteral("Mains Sense bit 3: 1")));
        QVERIFY(english.contains(QStringLiteral("Battery Relay bit 12: 1")));
        QVERIFY(english.contains(QStringLiteral("Heater Output bit 5: 0")));
        QVERIFY(english.contains(QStringLiteral("Ignition buton bit 4: 2")));
        QVERIFY(english.contains(QStringLiteral("Battery Fan bit 13: 2")));
        for (const char* language : kLanguages) {
            QStringList states;
            readPinRows(QLatin1String(language), states);
            QCOMPARE(states, english);
        }
    }

    void chargerList_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("firmwares"); // the unit's firmware at each connection
        QTest::addColumn<QList<int>>("chargers");   // the values the list offers, in order
        const struct
        {
            const char* name;
            QStringList firmwares;
            QList<int> chargers;
        } cases[] = {
            {"no charger named", {"2.0.19_RC9"}, {}},
            {"before 2.0.10", {"2.0.9"}, {0, 1}},
            {"Elcon", {"2.0.19_RC9_Elcon"}, {1}},
            {"non-CAN and Flatpack2", {"2.0.20_Non_Eltek_Flatpack2"}, {0, 9}},
            {"test build with Zivan Q9", {"2.0.20_Test_Zivan_Q9"}, {1, 12}},
            {"Margen offers every one", {"2.0.19_RC9_Margen"}, {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
            {"Margen after none", {"2.0.19_RC9", "2.0.19_RC9_Margen"}, {0, 1, 3, 8, 9, 4, 5, 6, 7, 11, 12, 10, 13, 14}},
            {"Zivan RE after Margen", {"2.0.19_RC9_Margen", "2.0.19_RC9_Elcon_Zivan_RE"}, {1, 10}},
        };
        for (const char* language : kLanguages)
            for (const auto& c : cases)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(language), QLatin1String(c.name))))
                    << QString::fromLatin1(language) << c.firmwares << c.chargers;
    }

    // The list the unit's build leaves is the same in every language, each charger once.
    void chargerList()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, firmwares);
        useLanguage(language);
        CSntcMap map;
        Communicator link;
        ConfigPage page(&map, &link, nullptr);
        for (const QString& firmware : firmwares)
            connectAndRead(page, link, firmware);
        QComboBox* combo = chargerType(page);
        QVERIFY(combo);
        QTEST(itemValues(combo), "chargers");
    }
};

VOSK_TEST_MAIN(TestLanguagesAgree)
#include "tst_languagesagree.moc"
