/*
 * Builds firmware images with makeImage() and reads them back, first directly through readHeader()
 * and bootloaderBody(), then through the upload button of a DisplayUnit page. The dialogs are
 * answered in advance: a test arms FileDialog and MessageBox, clicks, and then compares what they
 * recorded with the labels on the page. Those records, the armed answers and the stored key
 * settings outlive a single test. init() therefore resets records and settings before each test or
 * data row, and cleanup() fails one that leaves an armed answer behind.
 */
#include "DisplaySimFixture.h"
#include "HangGuard.h"
#include "TestSupport.h"
#include "external/DisplayImage.h"
#include "external/DisplaySettings.h"
#include "external/DisplayUnit.h"
#include "widgets/FileDialog.h"
#include "widgets/MessageBox.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace displayimage;

namespace {

// With no key stored in the settings the page decrypts with these same constants, so an image made
// with them is accepted by a freshly initialised test.
const QByteArray kDefaultKey = displaysettings::kDefaultImageKey;
const QByteArray kDefaultIv = displaysettings::kDefaultImageIv;
// Sixteen characters, the AES-128 key length. They are plain ASCII, so the key can also be stored
// as a text setting and come back as the same bytes.
const QByteArray kOtherKey = "0123456789abcdef";

// Header text: version pairs, four unused characters, year, month, day.
QByteArray headerText(const char* version, const char* year, const char* month, const char* day)
{
    // Version digits are decimal but the date is hexadecimal: "010210" is 1.2.10, while "07E1"
    // "05" "17" is 2017-05-23. The result is 18 characters, with the unused ones at indexes 6 to
    // 9.
    return QByteArray(version) + "0000" + year + month + day;
}

// Neighbouring bytes differ by 13, so shifted or swapped data shows up in a comparison. The
// pattern holds a zero byte too: i = 59 gives 59 * 13 + 1 = 768, which is 0 as a char. Code that
// stopped at a NUL would lose the rest of a 100-byte body.
QByteArray body(int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(char(i * 13 + 1));
    return bytes;
}

} // namespace

// The firmware image header: AES-128-CBC, the version and date checks, and "Upload image".
class TestDisplayImage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // An empty port list keeps the pages created here independent of the serial ports of the
        // machine running the tests.
        usbport::setDefaultPortListerForTests([] { return QStringList(); });
    }

    // The replacement is process-wide, so it is taken out again once the last test has run.
    void cleanupTestCase() { usbport::setDefaultPortListerForTests(nullptr); }

    void init()
    {
        // A key left by an earlier row, such as "changed key setting", would make the page refuse
        // images built with the default key.
        QSettings().remove(QLatin1String(displaysettings::kImageKeySetting));
        QSettings().remove(QLatin1String(displaysettings::kImageIvSetting));
        MessageBox::resetRecord();
        FileDialog::resetRecord();
    }

    void cleanup()
    {
        // An answer still armed here means that the dialog the test expected was never shown. Left
        // in place, it could also answer a dialog of the next test.
        QVERIFY2(!MessageBox::hasPendingAnswer(), "an armed message box answer was left unused");
        QVERIFY2(!FileDialog::hasPendingAnswer(), "an armed file name was left unused");
        MessageBox::clearAnswers();
        FileDialog::clearAnswers();
    }

    void cbcMatchesTheStandardVector()
    {
        // NIST SP 800-38A, F.2.1 and F.2.2 (CBC-AES128).
        const QByteArray key = QByteArray::fromHex("2b7e151628aed2a6abf7158809cf4f3c");
        const QByteArray iv = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
        // Four blocks, so the chaining is tested as well: a mistake in passing one cipher block on
        // to the next leaves the first block right and spoils the later ones.
        const QByteArray plain = QByteArray::fromHex("6bc1bee22e409f96e93d7e117393172a"
                                                     "ae2d8a571e03ac9c9eb76fac45af8e51"
                                                     "30c81c46a35ce411e5fbc1191a0a52ef"
                                                     "f69f2445df4f9b17ad2b417be66c3710");
        const QByteArray cipher = QByteArray::fromHex("7649abac8119b246cee98e9b12e9197d"
                                                      "5086cb9b507219ee95db113a917678b2"
                                                      "73bed6b8e3c1743b7116e69e22229516"
                                                      "3ff1caa1681fac09120eca307586e1a7");
        QCOMPARE(encrypt(plain, key, iv).toHex(), cipher.toHex());
        QCOMPARE(decrypt(cipher, key, iv).toHex(), plain.toHex());
        // The buffer form, decrypting in place.
        QByteArray buffer = cipher;
        // The non-const data() detaches buffer from cipher, with which it shares its bytes until
        // then. The decryption below therefore writes to a copy, and cipher keeps its value.
        auto* bytes = reinterpret_cast<uint8_t*>(buffer.data());
        // Input and output are the same memory. CBC needs each cipher block again to decrypt the
        // following one, so the function must keep it before overwriting it with plain text.
        QVERIFY(decrypt(bytes, bytes, uint32_t(buffer.size()), reinterpret_cast<const uint8_t*>(key.constData()),
                        reinterpret_cast<const uint8_t*>(iv.constData())));
        QCOMPARE(buffer.toHex(), plain.toHex());
        // Not whole blocks: refused, output untouched.
        QVERIFY(decrypt(cipher.left(31), key, iv).isEmpty());
        // The buffer holds the plain text by now. Fifteen bytes are one short of a block, so the
        // call must return false and leave the buffer as the comparison after it expects.
        QVERIFY(!encrypt(bytes, bytes, 15, reinterpret_cast<const uint8_t*>(key.constData()),
                         reinterpret_cast<const uint8_t*>(iv.constData())));
        QCOMPARE(buffer.toHex(), plain.toHex());
    }

    void header_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("date");
        // Only the header text and the key vary between rows. The IV is the default one
        // throughout, as header() reads with the default key and IV.
        auto image = [](const QByteArray& text, const QByteArray& key = kDefaultKey) {
            return makeImage(text, body(100), key, kDefaultIv);
        };
        QTest::newRow("valid") << image(headerText("010210", "07E1", "05", "17")) << true << "1.2.10"
                               << "2017-05-23";
        QTest::newRow("year 2000") << image(headerText("000000", "07D0", "01", "01")) << true << "0.0.0"
                                   << "2000-01-01";
        // 0x07CF is 1999, one year below the earliest accepted year; 0x07D0 in the row before is
        // 2000 and passes.
        QTest::newRow("year 1999") << image(headerText("010210", "07CF", "05", "17")) << false << ""
                                   << "";
        QTest::newRow("month 13") << image(headerText("010210", "07E1", "0D", "17")) << false << ""
                                  << "";
        // The day is hexadecimal as well: 0x20 is 32, while 0x1F, used in the last row, is 31.
        QTest::newRow("day 32") << image(headerText("010210", "07E1", "05", "20")) << false << ""
                                << "";
        // 0x03E7 is 999. The field still has its four characters, so it is the value that gets the
        // header refused.
        QTest::newRow("three-digit year") << image(headerText("010210", "03E7", "05", "17")) << false << ""
                                          << "";
        // "A2" would be a good hexadecimal pair, but the version takes decimal digits only.
        QTest::newRow("letter in the version") << image(headerText("01A210", "07E1", "05", "17")) << false << ""
                                               << "";
        QByteArray cut = headerText("010210", "07E1", "05", "17");
        // Index 7 lies among the four characters that carry no value. A NUL there still makes the
        // header invalid, although version and date around it are well formed.
        cut[7] = '\0';
        QTest::newRow("NUL among the unused characters") << image(cut) << false << ""
                                                         << "";
        QTest::newRow("made with another key")
            << image(headerText("010210", "07E1", "05", "17"), kOtherKey) << false << ""
            << "";
        // The encrypted header is two AES blocks, 32 bytes. One byte less is refused, whereas the
        // next row shows that exactly 32 bytes with no body behind them are enough.
        QTest::newRow("31 bytes") << image(headerText("010210", "07E1", "05", "17")).left(31) << false << ""
                                  << "";
        QTest::newRow("header only") << image(headerText("990099", "0800", "0C", "1F")).left(32) << true << "99.0.99"
                                     << "2048-12-31";
    }

    void header()
    {
        QFETCH(QByteArray, image);
        QFETCH(bool, valid);
        QFETCH(QString, version);
        QFETCH(QString, date);
        const HeaderInfo info = readHeader(image, kDefaultKey, kDefaultIv);
        QCOMPARE(info.valid, valid);
        // For an invalid header only the flag is checked. The empty strings in those rows are
        // fillers and say nothing about what readHeader() leaves in the other fields.
        if (valid) {
            QCOMPARE(info.version, version);
            QCOMPARE(info.releaseDate, date);
        }
    }

    void bodyIsPaddedToWholeBlocks_data()
    {
        QTest::addColumn<int>("bodySize");
        QTest::addColumn<int>("sentSize");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("one byte") << 1 << 16;
        // A body that already ends on a block boundary gets nothing added, unlike PKCS#7 padding,
        // which would append a whole extra block.
        QTest::newRow("one block") << 16 << 16;
        // 100 bytes need seven blocks of 16, so 112 bytes are sent and the last 12 are zeros.
        QTest::newRow("partial last block") << 100 << 112;
    }

    void bodyIsPaddedToWholeBlocks()
    {
        QFETCH(int, bodySize);
        QFETCH(int, sentSize);
        const QByteArray raw = body(bodySize);
        const QByteArray sent =
            bootloaderBody(makeImage(headerText("010210", "07E1", "05", "17"), raw, kDefaultKey, kDefaultIv));
        QCOMPARE(sent.size(), sentSize);
        // The original bytes come first and unchanged; whatever follows them must be zero padding.
        QCOMPARE(sent.left(bodySize), raw);
        QCOMPARE(sent.mid(bodySize), QByteArray(sentSize - bodySize, '\0'));
    }

    // "Upload image" on the page: the file dialog, the labels and the messages.
    void uploadImage_data()
    {
        QTest::addColumn<QString>("file"); // "" cancels the dialog
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("keySetting"); // stored key, "" for none
        QTest::addColumn<QStringList>("labels"); // file name, version, date afterwards
        QTest::addColumn<QString>("message");    // title of the warning, "" for none
        QTest::addColumn<QString>("messageText");

        const QByteArray valid = makeImage(headerText("010210", "07E1", "05", "17"), body(64), kDefaultKey, kDefaultIv);
        const QByteArray otherKey =
            makeImage(headerText("030405", "07E6", "0B", "02"), body(64), kOtherKey, kDefaultIv);
        // The labels uploadImage() puts on the page before the click. Rows expecting them back are
        // those where no image was judged: dialog cancelled, file not opened, or key setting
        // unusable. A file that was read and refused clears all three labels instead.
        const QStringList before{"old.img", "9.9.9", "2001-01-01"};
        QTest::newRow("valid") << "unit.img" << valid << "" << QStringList{"unit.img", "1.2.10", "2017-05-23"} << ""
                               << "";
        QTest::newRow("cancelled") << "" << QByteArray() << "" << before << ""
                                   << "";
        // The null QByteArray tells uploadImage() to create no file, so the page is handed a path
        // that does not exist.
        QTest::newRow("cannot open") << "missing.img" << QByteArray() << "" << before << "Runtime error"
                                     << "Cannot open missing.img file.";
        QTest::newRow("invalid") << "bad.img" << QByteArray(64, 'x') << "" << QStringList{"", "", ""}
                                 << "Incorrect firmware file"
                                 << "Provided firmware file is invalid.";
        QTest::newRow("shorter than the header")
            << "short.img" << valid.left(31) << "" << QStringList{"", "", ""} << "Incorrect firmware file"
            << "Provided firmware file is invalid.";
        QTest::newRow("changed key setting") << "new.img" << otherKey << QString::fromLatin1(kOtherKey)
                                             << QStringList{"new.img", "3.4.5", "2022-11-02"} << ""
                                             << "";
        QTest::newRow("default key against a changed setting") << "unit.img" << valid << QString::fromLatin1(kOtherKey)
                                                               << QStringList{"", "", ""} << "Incorrect firmware file"
                                                               << "Provided firmware file is invalid.";
        // Fifteen characters, one short of an AES-128 key. The message has to name the setting at
        // fault, and the image is not judged at all, so the old labels stay.
        QTest::newRow("key setting too short") << "unit.img" << valid << "b05d7f3a1c9e826" << before << "Runtime error"
                                               << "DisplayImageKey";
        QTest::newRow("key setting not Latin-1")
            << "unit.img" << valid << QString::fromUtf8("b05d7f3a1c9e826\u0416") << before << "Runtime error"
            << "DisplayImageKey";
    }

    // A FIFO chosen as the image is not opened: opening it would hold the window until some
    // writer came. The image shown before stays.
    void fifoIsNotOpened()
    {
        QTemporaryDir folder;
        const QString fifo = folder.filePath(QStringLiteral("unit.img"));
        // Opening a FIFO for reading blocks until a writer opens the other end, and this test
        // never provides one.
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        DisplayUnit page;
        page.fileNameValue->setText(QStringLiteral("old.img"));
        // QPushButton::click() does nothing on a disabled button, so the controls are set before
        // the upload button is used.
        page.setControlsEnabled(false, true);
        MessageBox::resetRecord();
        FileDialog::setNextFileName(fifo);
        MessageBox::setNextAnswer(QMessageBox::Ok);
        {
            // The inner scope limits the guard to the click. If the page did open the FIFO, the
            // click would not return and the test would hang without it.
            HangGuard guard("opening a display-unit image", std::chrono::seconds(20));
            page.uploadImageButton->click();
        }
        QCOMPARE(MessageBox::callCount(), 1);
        QCOMPARE(MessageBox::lastText(), QStringLiteral("Cannot open unit.img file."));
        QCOMPARE(page.fileNameValue->text(), QStringLiteral("old.img"));
    }

    void uploadImage()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, keySetting);
        QFETCH(QStringList, labels);
        QFETCH(QString, message);
        QFETCH(QString, messageText);

        QTemporaryDir folder;
        QString path;
        if (!file.isEmpty()) {
            path = folder.path() + QLatin1Char('/') + file;
            // isNull() rather than isEmpty(): only the null value of the "cancelled" and "cannot
            // open" rows means "no file". The QFile goes out of scope with this block, which
            // flushes and closes it before the page reads the path.
            if (!content.isNull()) {
                QFile out(path);
                QVERIFY(out.open(QIODevice::WriteOnly));
                out.write(content);
            }
        }
        if (!keySetting.isEmpty())
            QSettings().setValue(QLatin1String(displaysettings::kImageKeySetting), keySetting);

        DisplayUnit page;
        page.fileNameValue->setText(QStringLiteral("old.img"));
        page.imageVersionValue->setText(QStringLiteral("9.9.9"));
        page.releaseDateValue->setText(QStringLiteral("2001-01-01"));
        page.setControlsEnabled(false, true);

        FileDialog::setNextFileName(path);
        // Armed only where a warning is expected, because cleanup() fails the row if an answer is
        // left unused.
        if (!message.isEmpty())
            MessageBox::setNextAnswer(QMessageBox::Ok);
        page.uploadImageButton->click();

        QCOMPARE(FileDialog::lastCaption(), QStringLiteral("Open image"));
        QCOMPARE(FileDialog::lastFilter(), QStringLiteral("Image files *.img"));
        QCOMPARE(FileDialog::lastDir(), QDir::currentPath());
        QCOMPARE(
            (QStringList{page.fileNameValue->text(), page.imageVersionValue->text(), page.releaseDateValue->text()}),
            labels);
        QCOMPARE(MessageBox::callCount(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(MessageBox::lastTitle(), message);
            QVERIFY2(MessageBox::lastText().contains(messageText), qPrintable(MessageBox::lastText()));
        }
        // Only a checked image can be sent.
        const bool opened = !labels.value(1).isEmpty() && labels.value(0) != QLatin1String("old.img");
        QCOMPARE(!page.checkedImage.isEmpty(), opened);
    }
};

// The class is declared in a .cpp file, so the moc output for its Q_OBJECT is included after it.
VOSK_TEST_MAIN(TestDisplayImage)
#include "tst_displayimage.moc"
