/*
 * Tests the translation catalogues from three sides: the .ts files on disk, the compiled
 * catalogues in the program's resources, and the dialog built with the translators installed.
 * readTs() flattens a .ts file into TsMessage entries, and markupMismatch() compares each
 * translation with its source. The compiled catalogues are then checked against those same
 * entries. The last two tests build the real dialog, one to compare visible texts, the other with
 * a MissRecorder behind the translators to collect lookups nobody answered. Each slot ending in
 * _data supplies the rows for the slot of the same name, which Qt Test runs once per row.
 */
#include "TestSupport.h"
#include "app/Startup.h"
#include "app/Torvane.h"
#include "widgets/MessageBox.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QListWidget>
#include <QMenuBar>
#include <QMutex>
#include <QMutexLocker>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>
#include <QXmlStreamReader>
#include <memory>

namespace {

// One message of a .ts file, flattened: the context is copied in from the enclosing element, so an
// entry can be judged and reported without its neighbours.
struct TsMessage
{
    QString context;
    QString source;
    QString translation;
    QString type; // "", "unfinished", "vanished" or "obsolete"
};

// QStringLiteral needs a literal at compile time, so the build must define the macro as a quoted
// string.
QString languagesDir()
{
    return QStringLiteral(VOSK_LANGUAGES_DIR);
}

// Sets *error on failure but does not clear it on success, so callers pass an empty string and
// test it afterwards. After an XML error the messages read up to that point are still returned.
QVector<TsMessage> readTs(const QString& path, QString* error)
{
    QVector<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // The name is a view into the reader's data, so it is compared before a branch moves the
        // reader on.
        const auto name = xml.name();
        if (name == QLatin1String("name"))
            context = xml.readElementText();
        else if (name == QLatin1String("message"))
            current = TsMessage{context, {}, {}, {}};
        else if (name == QLatin1String("source"))
            current.source = xml.readElementText();
        else if (name == QLatin1String("translation")) {
            // The attributes belong to the current start element and must be read first, because
            // readElementText() moves on to the end element. Plural forms sit in child elements,
            // which the default mode would report as an error; here their text is joined. The
            // message is appended at this point, so its source has to come before its translation
            // in the file.
            current.type = xml.attributes().value(QLatin1String("type")).toString();
            current.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages.append(current);
        }
    }
    // The loop also ends on malformed XML, since atEnd() is true after an error; this check tells
    // that apart from a complete file.
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

// Returns the whole matches in the order of the text, duplicates included, so comparing two lists
// checks both order and number.
QStringList matches(const QRegularExpression& re, const QString& text)
{
    QStringList found;
    auto it = re.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(0);
    return found;
}

// Takes its list by value, so the caller's order survives. Duplicates stay: a source with %1 twice
// does not equal a translation with %1 once.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// What a translation must keep of its source; empty when it keeps everything. Qt's %1 and %n
// may change their order; printf fields may not, their arguments come in a fixed order.
QString markupMismatch(const QString& source, const QString& translation)
{
    // Matches %1, %12, %L1 and %n, but also the start of a printf field with a width: "%04X"
    // yields "%04".
    static const QRegularExpression qtArg(QStringLiteral("%L?(\\d{1,2}|n)"));
    static const QRegularExpression printfField(QStringLiteral("%[-+#0]*\\d*(\\.\\d+)?(hh|h|ll|l)?[diuxXscfp]|%%"));
    static const QRegularExpression tag(QStringLiteral("</?[A-Za-z][^>]*>"));
    static const QRegularExpression accelerator(QStringLiteral("&(?!&)[^ ;]"));

    // Sorting makes the order irrelevant: "%1 of %2" and "%2: %1" both give the list %1, %2.
    if (sorted(matches(qtArg, source)) != sorted(matches(qtArg, translation)))
        return QStringLiteral("placeholders %1 / %n");
    // Left unsorted on purpose: "%04X, %u" against "%u, %04X" holds the same fields but would
    // format the wrong arguments.
    if (matches(printfField, source) != matches(printfField, translation))
        return QStringLiteral("printf fields");
    // Tags are compared as whole text, attributes included, while their order may change with the
    // sentence.
    if (sorted(matches(tag, source)) != sorted(matches(tag, translation)))
        return QStringLiteral("HTML tags");
    if (source.count(QLatin1Char('\n')) != translation.count(QLatin1Char('\n')))
        return QStringLiteral("line breaks");
    // Only the number of accelerators counts, because a translation may choose another letter.
    if (matches(accelerator, source).size() != matches(accelerator, translation).size())
        return QStringLiteral("accelerator");
    static const QRegularExpression lead(QStringLiteral("^\\s*"));
    static const QRegularExpression trail(QStringLiteral("\\s*$"));
    // Compares the blanks themselves and not just their presence, as such texts may be joined to
    // others: "BMS " against "BMS" gives one space against none.
    if (lead.match(source).captured(0) != lead.match(translation).captured(0) ||
        trail.match(source).captured(0) != trail.match(translation).captured(0))
        return QStringLiteral("leading or trailing blanks");
    if (source.trimmed().endsWith(QLatin1Char(':')) != translation.trimmed().endsWith(QLatin1Char(':')))
        return QStringLiteral("final colon");
    return QString();
}

// Consulted after the real catalogues: every lookup of the program that reaches it found no
// translation. A text the program looks up under another context than lupdate files it under,
// or through a helper lupdate cannot see into, ends up here.
class MissRecorder : public QTranslator
{
public:
    // A QTranslator without a loaded file reports itself empty; this one has no file but still has
    // to count as a working translator.
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        const QString ctx = QString::fromUtf8(context);
        const QString text = QString::fromUtf8(sourceText);
        // Qt's own classes have Qt's catalogue (German only); the program's contexts are its own.
        const bool qtOwn = ctx.size() > 1 && ctx.at(0) == QLatin1Char('Q') && ctx.at(1).isUpper();
        // A context such as "QMenu" is skipped as Qt's own, while one such as "Queue" would be
        // recorded, because its second letter is lower case.
        if (!qtOwn && !text.isEmpty()) {
            // Qt allows translation lookups from several threads, so the set is guarded.
            QMutexLocker lock(&mutex);
            // The two-argument arg() fills both markers in one pass, so a %1 inside the looked-up
            // text is left alone. The set keeps a text asked for repeatedly to one entry.
            missed.insert(QStringLiteral("[%1] \"%2\"").arg(ctx, text));
        }
        // A null string tells Qt that nothing was found, so the lookup goes on and the program's
        // behaviour is unchanged by the recording.
        return QString();
    }

    // Sorted because a QSet has no stable order, which keeps failure messages comparable between
    // runs.
    QStringList misses() const
    {
        QMutexLocker lock(&mutex);
        QStringList list = missed.values();
        list.sort();
        return list;
    }

private:
    // translate() is const in QTranslator, yet has to lock and record, hence the mutable members.
    mutable QMutex mutex;
    mutable QSet<QString> missed;
};

} // namespace

// The translation catalogues as lupdate and lrelease leave them: complete, faithful to the
// markup of their sources, compiled into the program, and in use from the first start.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    // A QSettings built without arguments finds its store through these two names, so they are set
    // before a test uses it.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Korvaliteron"));
        QCoreApplication::setApplicationName(QStringLiteral("Vosk BMS Control Panel"));
    }

    // The check itself: each fault a translator makes easily is caught, and what Qt allows is not.
    void markupCheck_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("kept") << "Cell %1 of %2:"
                              << "Zelle %1 von %2:" << true;
        QTest::newRow("arguments swapped") << "Cell %1 of %2"
                                           << "%2: Zelle %1" << true;
        QTest::newRow("argument lost") << "Cell %1 of %2"
                                       << "Zelle %1" << false;
        QTest::newRow("argument renumbered") << "Module %1"
                                             << "Modul %2" << false;
        QTest::newRow("printf kept") << "Total %u is above %d"
                                     << "Summe %u über %d" << true;
        // Both sides contain "%04" for the placeholder check, so this row gets past it and fails
        // on the order of the printf fields.
        QTest::newRow("printf reordered") << "Serial %04X, cells %u"
                                          << "Zellen %u, Seriennr. %04X" << false;
        // Already rejected by the placeholder check, which finds "%04" in the source and nothing
        // in "%X".
        QTest::newRow("printf width changed") << "Serial %04X"
                                              << "Seriennr. %X" << false;
        QTest::newRow("tag dropped") << "<b>Warning</b>: reset"
                                     << "Warnung: Reset" << false;
        QTest::newRow("tags kept") << "<b>Warning</b><br>reset"
                                   << "<b>Warnung</b><br>Reset" << true;
        QTest::newRow("line break lost") << "Saved.\nRestart now?"
                                         << "Gespeichert. Jetzt neu starten?" << false;
        QTest::newRow("trailing blank lost") << "Connected to BMS "
                                             << "Verbunden mit BMS" << false;
        QTest::newRow("colon lost") << "Voltage:"
                                    << "Spannung" << false;
        QTest::newRow("accelerator lost") << "&Options"
                                          << "Optionen" << false;
        // "%p" counts as a printf field on both sides; the second percent sign is followed by a
        // space and matches nothing.
        QTest::newRow("progress format") << "%p% Completed"
                                         << "%p% abgeschlossen" << true;
    }

    void markupCheck()
    {
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(bool, accepted);
        // Compares only accepted or rejected, not the reason given, so a row may fail on an
        // earlier check than its name suggests.
        QCOMPARE(markupMismatch(source, translation).isEmpty(), accepted);
    }

    void catalogues_data()
    {
        QTest::addColumn<QString>("code");
        for (const char* code : {"de", "en", "it", "ru"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    // Every message is finished, none has vanished from the sources, each keeps the markup of its
    // source, and English is the identity.
    void catalogues()
    {
        QFETCH(QString, code);
        QString error;
        const auto messages = readTs(languagesDir() + QStringLiteral("/Torvane_%1.ts").arg(code), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Without a lower limit, a nearly empty catalogue would pass the loop below with no
        // faults.
        QVERIFY(messages.size() > 100);
        QStringList faults;
        for (const TsMessage& m : messages) {
            QString fault;
            // The first fault found is the one reported: an unfinished message with no text
            // appears as "unfinished", not as "empty".
            if (!m.type.isEmpty())
                fault = m.type;
            else if (m.translation.isEmpty() && !m.source.isEmpty())
                fault = QStringLiteral("empty");
            else if (code == QLatin1String("en") && m.translation != m.source)
                fault = QStringLiteral("not the identity");
            else
                fault = markupMismatch(m.source, m.translation);
            if (!fault.isEmpty())
                faults << QStringLiteral("%1 [%2] \"%3\"").arg(fault, m.context, m.source);
        }
        // The number and the code are filled in before the fault texts are appended, so
        // placeholders quoted in those texts stay intact. At most 15 faults are listed.
        QVERIFY2(
            faults.isEmpty(),
            qPrintable(QStringLiteral("%1 faulty messages in Torvane_%2.ts, e.g.\n  ").arg(faults.size()).arg(code) +
                       faults.mid(0, 15).join(QStringLiteral("\n  "))));
    }

    void compiledCatalogues_data()
    {
        QTest::addColumn<QString>("code");
        // English is left out: its translations equal their sources, so the sampling would skip
        // them all and the final check would fail.
        for (const char* code : {"de", "it", "ru"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    // The catalogue built into the program translates texts of every context as the .ts says.
    void compiledCatalogues()
    {
        QFETCH(QString, code);
        QString error;
        const auto messages = readTs(languagesDir() + QStringLiteral("/Torvane_%1.ts").arg(code), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QTranslator translator;
        // load() tries the name as given and then with .qm added.
        QVERIFY(translator.load(QStringLiteral(":/languages/Torvane_") + code));
        QHash<QString, int> sampled;
        QSet<QString> contexts;
        for (const TsMessage& m : messages) {
            contexts.insert(m.context);
            // A translation equal to its source cannot show that the catalogue was used. Five
            // samples per context keep the test short; value() gives 0 for a context not yet
            // counted.
            if (m.translation == m.source || sampled.value(m.context) >= 5)
                continue;
            const QString got = translator.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData());
            QVERIFY2(got == m.translation,
                     qPrintable(QStringLiteral("[%1] \"%2\" gives \"%3\"").arg(m.context, m.source, got)));
            ++sampled[m.context];
        }
        // Fails for a context in which no message differs from its source, as nothing was sampled
        // there.
        for (const QString& context : contexts)
            QVERIFY2(sampled.value(context) > 0, qPrintable(QStringLiteral("nothing translated in ") + context));
    }

    void startInLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("menus");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("de") << "de" << QStringList{"Sprache", "Optionen"}
                            << QStringList{"Status", "Statistik", "Konfiguration", "Update", "Externe\nKomponenten"}
                            << "Abbrechen";
        // Qt has no Italian or Russian catalogue of its own here: its buttons stay English.
        QTest::newRow("it") << "it" << QStringList{"Lingua", "Opzioni"}
                            << QStringList{"Stato", "Statistiche", "Configurazione", "Aggiornamento",
                                           "Componenti\nesterni"}
                            << "Cancel";
        QTest::newRow("ru") << "ru" << QStringList{"Язык", "Параметры"}
                            << QStringList{"Состояние", "Статистика", "Настройка", "Обновление", "Внешние\nкомпоненты"}
                            << "Cancel";
    }

    // A start with the language setting: the translators go in as at start-up, then the
    // dialog is built in that language.
    void startInLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, menus);
        QFETCH(QStringList, pages);
        QFETCH(QString, cancel);
        QSettings().clear();
        QSettings().setValue(QStringLiteral("language"), code);
        const QString language =
            startup::languageCode(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("C"));
        // A mismatch ends the test here, before a translator is installed.
        QCOMPARE(language, code);
        QTranslator qtTranslator;
        QTranslator appTranslator;
        startup::installTranslators(qtTranslator, appTranslator, language);
        MessageBox::resetRecord();
        {
            // The inner block destroys the dialog before the translators go, since removing one
            // sends a language change to windows still alive.
            Torvane dialog;
            auto* menuBar = dialog.findChild<QMenuBar*>();
            QVERIFY(menuBar);
            QStringList menuTitles;
            for (QAction* action : menuBar->actions())
                menuTitles << action->text();
            QCOMPARE(menuTitles, menus);
            auto* pageList = dialog.findChild<QListWidget*>();
            QVERIFY(pageList);
            QStringList pageTexts;
            for (int row = 0; row < pageList->count(); ++row)
                pageTexts << pageList->item(row)->text();
            QCOMPARE(pageTexts, pages);
            // The dialog's own texts come from the program's catalogue; this separate button box
            // shows whether Qt's catalogue is in use as well.
            QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
            QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), cancel);
        }
        QCoreApplication::removeTranslator(&appTranslator);
        QCoreApplication::removeTranslator(&qtTranslator);
        QSettings().clear();
    }
    void everyLookupFound_data()
    {
        QTest::addColumn<QString>("code");
        for (const char* code : {"de", "it", "ru"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    // Building the dialog looks up the texts of every page, tab, group, caption, tip and item;
    // each lookup finds its translation in the compiled catalogue.
    void everyLookupFound()
    {
        QFETCH(QString, code);
        MissRecorder recorder;
        // Qt asks the translator installed last first, so the recorder has to go in before the
        // others. Installed after them, it would record texts that do have a translation.
        QCoreApplication::installTranslator(&recorder);
        QTranslator qtTranslator;
        QTranslator appTranslator;
        startup::installTranslators(qtTranslator, appTranslator, code);
        QSettings().clear();
        MessageBox::resetRecord();
        {
            // Building and destroying the dialog is the whole exercise; texts looked up later, on
            // a click for instance, are not covered. It must be gone before the catalogues are
            // removed, or lookups made during the removal could be recorded as misses.
            Torvane dialog;
        }
        QCoreApplication::removeTranslator(&appTranslator);
        QCoreApplication::removeTranslator(&qtTranslator);
        QCoreApplication::removeTranslator(&recorder);
        const QStringList misses = recorder.misses();
        QVERIFY2(misses.isEmpty(),
                 qPrintable(QStringLiteral("%1 texts without translation:\n  ").arg(misses.size()) +
                            misses.join(QStringLiteral("\n  "))));
    }
};

// The .moc file included below holds the meta-object code that Q_OBJECT needs for a class declared
// in a .cpp file.
VOSK_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
