#include "TestSupport.h"

#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QImageReader>
#include <QTranslator>

// Every built-in resource the program opens by path must be in the binary, in a form that
// loads: a missing picture shows as an empty icon, a missing translation as English texts,
// and nobody would notice until a user does.
class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void imagesLoad_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        const char* pages[] = {"status", "stats", "config", "update", "ext_devs"};
        for (const char* page : pages) {
            QTest::newRow(page) << QStringLiteral(":/images/%1.png").arg(page) << QSize(77, 77);
            const QString selected = QStringLiteral(":/images/%1_selected.png").arg(page);
            QTest::newRow(qPrintable(selected)) << selected << QSize(77, 77);
        }
        QTest::newRow("splash") << ":/images/splash.png" << QSize();
        QTest::newRow("icon") << ":/images/appicon.ico" << QSize();
        for (const char* flag : {"de", "en", "it", "ru"})
            QTest::newRow(flag) << QStringLiteral(":/languages/%1.png").arg(flag) << QSize();
    }

    void imagesLoad()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        if (size.isValid())
            QCOMPARE(image.size(), size);
    }

    // The window icon carries several sizes so small title-bar icons stay sharp.
    void iconHasSeveralSizes()
    {
        QImageReader reader(QStringLiteral(":/images/appicon.ico"));
        QVERIFY(reader.imageCount() >= 3);
    }

    void translationsLoad_data()
    {
        QTest::addColumn<QString>("path");
        for (const char* code : {"de", "en", "it", "ru"})
            QTest::newRow(code) << QStringLiteral(":/languages/Torvane_%1.qm").arg(code);
        QTest::newRow("qt de") << ":/languages/qt_de.qm";
    }

    void translationsLoad()
    {
        QFETCH(QString, path);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QTranslator translator;
        QVERIFY(translator.load(path));
        QVERIFY(!translator.isEmpty());
    }

    // Qt's German catalogue must hold texts itself, not only name other catalogues.
    void qtGermanTranslatesDialogButtons()
    {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/languages/qt_de.qm")));
        QCOMPARE(translator.translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    }

    void fontAndStyleSheet()
    {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/tahoma.ttf"));
        QVERIFY(id >= 0);
        QVERIFY(QFontDatabase::applicationFontFamilies(id).contains(QStringLiteral("Tahoma")));
        QFile css(QStringLiteral(":/stylesheet.css"));
        QVERIFY(css.open(QIODevice::ReadOnly | QIODevice::Text));
        QVERIFY(css.readAll().contains("QListWidget#pageList"));
    }
};

VOSK_TEST_MAIN(TestResources)
#include "tst_resources.moc"
