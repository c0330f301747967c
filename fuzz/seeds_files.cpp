// Seeds of the file and web targets: firmware files, configuration files with a protected
// password line, a statistics export as the settings store writes it, and the support page.
#include "Seeds.h"
#include "app/FirmwareWebCheck.h"
#include "config/ConfigFileCrypto.h"
#include "statistics/StatisticsStore.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// One control-unit firmware record in file form: 2-byte big-endian length, data, as hex.
QByteArray record(const QByteArray& data)
{
    QByteArray bytes;
    bytes.append(static_cast<char>(data.size() >> 8));
    bytes.append(static_cast<char>(data.size() & 0xFF));
    return (bytes + data).toHex().toUpper();
}

// The protected password line, sealed with the key the password target opens it with.
QByteArray passwordLine()
{
    const QByteArray key(32, '\x5a');
    return configcrypto::sealLine(QStringLiteral("2222"), 2, key, QByteArray(configfile::kSaltBytes, '\x01'), 600000,
                                  QByteArray(configfile::kNonceBytes, '\x02'));
}

// A statistics export as the settings store keeps it on disk.
QByteArray statisticsExport()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.ini"));
    {
        QSettings store(path, QSettings::IniFormat);
        statstore::RecordSet set;
        set.ss1.insert(0x0A, QStringLiteral("SS1,0A,000000C8,00000003,1F2E3D4C"));
        set.ss1.insert(0x12, QStringLiteral("SS1,12,00000001,00000001,1F2E3D4D"));
        set.ss1.insert(statstore::kUnitMaskIndex, QStringLiteral("SS1,32,00000011,00000000,00000000"));
        set.ss2.insert(0x03, QStringLiteral("SS2,03,00000100,00000002,1F2E3D4E"));
        statstore::writeExport(store, set, QStringLiteral("1234ABCD"), QStringLiteral("2026-12-17T12:00:00Z"));
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

bool seeds::makeFileSeeds(const QString& root)
{
    bool ok = true;
    // The firmware files: the first byte picks the sizes of the pieces they are read in (0:
    // at once).
    const QByteArray head = record("BMS1") + record("2.0.19") + record(QByteArray::fromHex("00000001"));
    const QByteArray controlUnit = head + record(QByteArray::fromHex("AABBCC")) + record(QByteArray(300, '\x5a'));
    const QByteArray canCrLf = "TYPE$0009$0015\r\n:0400000001020304F2\r\n:00000001FF\r\n";
    const QByteArray canLf = "TYPE$000D$0015\n:020000000102FB\n:00000001FF";
    for (char pieces : {char(0), char(3), char(40)}) {
        const QString suffix = QString::number(int(pieces));
        ok = write(root, QStringLiteral("fuzz_control_unit_firmware"), QStringLiteral("records") + suffix,
                   pieces + controlUnit) &&
             ok;
        ok = write(root, QStringLiteral("fuzz_can_firmware"), QStringLiteral("crlf") + suffix, pieces + canCrLf) && ok;
        ok = write(root, QStringLiteral("fuzz_can_firmware"), QStringLiteral("lf") + suffix, pieces + canLf) && ok;
    }
    ok =
        write(root, QStringLiteral("fuzz_control_unit_firmware"), QStringLiteral("short"), char(0) + head.chopped(3)) &&
        ok;

    const QByteArray line = passwordLine();
    const QByteArray configHead = "BMSCFG\r\nVR1,BMS1,0000ABCD,2.0.21.0\r\n";
    ok = write(root, QStringLiteral("fuzz_config_file"), QStringLiteral("plain"),
               configHead + "CF2,0010,0A\r\nCF2,0100,0022\r\nCF2,1600,00000001\r\nSC1,64\r\n") &&
         ok;
    ok = write(root, QStringLiteral("fuzz_config_file"), QStringLiteral("passwords"),
               configHead + "PW2,abcd\r\n" + line + "\r\n") &&
         ok;
    ok = write(root, QStringLiteral("fuzz_config_password_line"), QStringLiteral("sealed"), line) && ok;

    // Switches: automatic import, clear extra records, last record 0x35; then the unit's own.
    const QByteArray exported = statisticsExport();
    ok = !exported.isEmpty() && ok;
    ok = write(root, QStringLiteral("fuzz_statistics_store"), QStringLiteral("export"),
               char(0xF5) + exported + '\0' +
                   "SS1,0A,000000C9,00000003,1F2E3D4C\nSS1,0B,00000001,00000001,00000000\n") &&
         ok;

    ok = write(root, QStringLiteral("fuzz_web_page"), QStringLiteral("page"),
               "<html><body><a href=\"x\">" + FirmwareWebCheck::kMarker.toUtf8() + " v2.0.21.3\"</a></body></html>") &&
         ok;
    return ok;
}
