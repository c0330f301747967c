// sample-files: writes a control-unit firmware file, a CAN-device firmware file and a
// display-unit image into a folder, for trying the panel's update roads on the simulators.
// The firmware inside is filler: the simulators take any bytes, a real device would not.
#include "SampleFiles.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>

namespace {

// 32 records of 256 bytes make an 8192-byte image; the CAN code of 1024 bytes fills exactly 64
// data lines of 16 bytes.
constexpr int kControlUnitRecords = 32;
constexpr int kControlUnitRecordSize = 256;
constexpr int kCanCodeSize = 1024;
constexpr int kDisplayBodySize = 4096; // whole 64-byte blocks of the unit's flash

// Returns the exit code so that main can report and leave in one statement. Messages go to stderr,
// which keeps stdout to the list of written paths.
int fail(const QString& text)
{
    std::fprintf(stderr, "sample-files: %s\n", qPrintable(text));
    return 2;
}

// Replaces an existing file of that name. A short write or a failed flush counts as failure, since
// write() alone may only have filled Qt's buffer; the error is read after close() so that a
// failure on closing counts too. A partly written file is left in place.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        return false;
    file.close();
    return file.error() == QFileDevice::NoError;
}

} // namespace

// Works in three stages: check the options, build all three files in memory, then make the folder
// and write. A bad option therefore ends the run with code 2 before anything on disk has changed.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("sample-files"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes control-unit.fw (control-unit firmware), can-device.hex (CAN-device firmware) and display-unit.img\n"
        "(display-unit image) into a folder and prints their paths. The defaults suit bms-sim and display-sim\n"
        "with their own defaults; the bytes inside are filler, the same on every run."));
    parser.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Folder to write to (made if missing)."),
                                 QStringLiteral("dir"), QStringLiteral("."));
    const QCommandLineOption family(QStringLiteral("family"),
                                    QStringLiteral("Hardware family the control-unit file is for, BMS1 or BMS2."),
                                    QStringLiteral("name"), QStringLiteral("BMS2"));
    const QCommandLineOption firmware(QStringLiteral("firmware"),
                                      QStringLiteral("Firmware version text of the control-unit file."),
                                      QStringLiteral("text"), QStringLiteral("2.0.21.3"));
    const QCommandLineOption serial(
        QStringLiteral("serial"),
        QStringLiteral("Target serial number of the control-unit file, hexadecimal, or \"any\"."),
        QStringLiteral("hex"), QStringLiteral("any"));
    const QCommandLineOption canType(QStringLiteral("can-type"),
                                     QStringLiteral("Device type the CAN-device file is for (9: cell group "
                                                    "module gen2, 4: heater controller, ...)."),
                                     QStringLiteral("N"), QStringLiteral("9"));
    const QCommandLineOption canVersion(QStringLiteral("can-version"),
                                        QStringLiteral("Firmware version of the CAN-device file, MAJOR.MINOR with a "
                                                       "one-digit minor."),
                                        QStringLiteral("version"), QStringLiteral("3.2"));
    const QCommandLineOption displayVersion(QStringLiteral("display-version"),
                                            QStringLiteral("Firmware version of the display-unit image, X.Y.Z, "
                                                           "each at most 99."),
                                            QStringLiteral("version"), QStringLiteral("1.5.0"));
    const QCommandLineOption displayDate(QStringLiteral("display-date"),
                                         QStringLiteral("Release date of the display-unit image, YYYY-MM-DD."),
                                         QStringLiteral("date"), QStringLiteral("2026-11-20"));
    const QCommandLineOption key(QStringLiteral("key"),
                                 QStringLiteral("Header key of the display-unit image, 16 characters."),
                                 QStringLiteral("text"), QLatin1String(samplefiles::kDefaultDisplayKey));
    const QCommandLineOption iv(
        QStringLiteral("iv"), QStringLiteral("Header initialisation vector of the display-unit image, 16 characters."),
        QStringLiteral("text"), QLatin1String(samplefiles::kDefaultDisplayIv));
    // value() falls back to the default given with each option, so the defaults pass through the
    // same checks below as typed values.
    parser.addOptions({out, family, firmware, serial, canType, canVersion, displayVersion, displayDate, key, iv});
    // Ends the program itself for --help or an unknown option. Option values can be read only
    // after this call.
    parser.process(app);
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));

    samplefiles::ControlUnitFirmware unitFile;
    unitFile.family = parser.value(family).toLatin1();
    unitFile.version = parser.value(firmware).toLatin1();
    if (unitFile.family.isEmpty() || unitFile.version.isEmpty())
        return fail(QStringLiteral("the family and the firmware version must not be empty"));
    // The comparison is case-sensitive: "ANY" goes on to the hexadecimal conversion and is refused
    // there, as is a number that needs more than 32 bits. 1A2B ends up in the file as the bytes 00
    // 00 1A 2B.
    if (parser.value(serial) != QLatin1String("any")) {
        bool ok = false;
        unitFile.serial = parser.value(serial).toUInt(&ok, 16);
        if (!ok)
            return fail(QStringLiteral("bad serial number \"%1\"").arg(parser.value(serial)));
        unitFile.anySerial = false;
    }
    // Seeds 1 to 32 give each record its own byte sequence, so records that were swapped or sent
    // twice show up in a comparison.
    for (int i = 0; i < kControlUnitRecords; ++i)
        unitFile.records << samplefiles::filler(kControlUnitRecordSize, uint32_t(i + 1));

    samplefiles::CanDeviceFirmware canFile;
    bool typeOk = false;
    const uint typeNumber = parser.value(canType).toUInt(&typeOk);
    // The range is checked on the wide number, before the cast: 65545 would otherwise wrap round
    // to device type 9.
    if (!typeOk || typeNumber > 0xFFFF)
        return fail(QStringLiteral("bad CAN device type \"%1\"").arg(parser.value(canType)));
    canFile.deviceType = uint16_t(typeNumber);
    // One minor digit keeps versions distinct: 3.12 would come to 3 * 10 + 12 = 42, the same as
    // 4.2. Eight major digits at most keep the result at or below 999999999, which fits in 32
    // bits.
    const QRegularExpressionMatch canMatch =
        QRegularExpression(QStringLiteral("^(\\d{1,8})\\.(\\d)$")).match(parser.value(canVersion));
    if (!canMatch.hasMatch())
        return fail(QStringLiteral("bad CAN firmware version \"%1\"").arg(parser.value(canVersion)));
    // 3.2 becomes 32, which the header line shows in hexadecimal as 00000020.
    canFile.version = canMatch.captured(1).toUInt() * 10 + canMatch.captured(2).toUInt();
    canFile.code = samplefiles::filler(kCanCodeSize, 0xCA);

    samplefiles::DisplayImage image;
    // One or two digits per part limit each to 0..99, the range displayImage accepts; a leading
    // zero is harmless, as 08 is read as decimal 8.
    const QRegularExpressionMatch displayMatch =
        QRegularExpression(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{1,2})$"))
            .match(parser.value(displayVersion));
    if (!displayMatch.hasMatch())
        return fail(QStringLiteral("bad display-unit version \"%1\"").arg(parser.value(displayVersion)));
    image.major = displayMatch.captured(1).toInt();
    image.minor = displayMatch.captured(2).toInt();
    image.patch = displayMatch.captured(3).toInt();
    image.released = QDate::fromString(parser.value(displayDate), Qt::ISODate);
    // An impossible day such as 2026-02-30 yields an invalid date and is refused here, as is text
    // in another format.
    if (!image.released.isValid() || image.released.year() < 2000)
        return fail(
            QStringLiteral("bad release date \"%1\" (YYYY-MM-DD, from 2000 on)").arg(parser.value(displayDate)));
    image.key = parser.value(key).toLatin1();
    image.iv = parser.value(iv).toLatin1();
    // The characters themselves are the key bytes; hexadecimal digits are not decoded, so 32 of
    // them are too long. displayImage checks the sizes again but could only answer with an empty
    // result, without saying why.
    if (image.key.size() != 16 || image.iv.size() != 16)
        return fail(QStringLiteral("the key and the vector must have 16 characters each"));
    // Seeds 0xCA and 0xD1 lie outside the 1 to 32 used for the control-unit records, so the three
    // files do not start from the same generator state.
    image.body = samplefiles::filler(kDisplayBodySize, 0xD1);

    const QByteArray unitBytes = samplefiles::controlUnitFirmware(unitFile);
    const QByteArray canBytes = samplefiles::canDeviceFirmware(canFile);
    const QByteArray imageBytes = samplefiles::displayImage(image);
    // canBytes needs no test because its header and end-of-file lines are always there. imageBytes
    // can still be empty after the checks above, if the encryption fails.
    if (unitBytes.isEmpty() || imageBytes.isEmpty())
        return fail(QStringLiteral("cannot lay out the files with these options"));

    const QDir dir(parser.value(out));
    // mkpath also succeeds when the folder already exists, and it creates missing parent folders.
    if (!QDir().mkpath(dir.path()))
        return fail(QStringLiteral("cannot make the folder %1").arg(dir.path()));
    const QList<QPair<QString, QByteArray>> files = {{QStringLiteral("control-unit.fw"), unitBytes},
                                                     {QStringLiteral("can-device.hex"), canBytes},
                                                     {QStringLiteral("display-unit.img"), imageBytes}};
    // Stops at the first file that cannot be written; those before it stay on disk. A path is
    // printed only once its file is complete, in absolute form, so the output holds good from any
    // working directory.
    for (const auto& file : files) {
        const QString path = dir.filePath(file.first);
        if (!writeFile(path, file.second))
            return fail(QStringLiteral("cannot write %1").arg(path));
        std::printf("%s\n", qPrintable(QDir::cleanPath(dir.absoluteFilePath(file.first))));
    }
    return 0;
}
