#include "TestSupport.h"
#include "app/Startup.h"
#include "config/ConfigPage.h"
#include "link/Communicator.h"
#include "link/bind/CSntcMap.h"
#include "link/bind/Param.h"
#include "status/StatusPage.h"

#include <QLabel>
#include <QTranslator>

// What the panel makes of one unit does not depend on the language it speaks: the pin rows
// read the same states in every language.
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
};

VOSK_TEST_MAIN(TestLanguagesAgree)
#include "tst_languagesagree.moc"
