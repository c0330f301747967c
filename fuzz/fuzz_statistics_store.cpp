// libFuzzer target: a statistics export as the settings store holds it on disk, read back
// and checked, then planned against the records the unit reported. The first byte holds the
// import's switches and the unit's last record index; the rest is the store's file up to a
// zero byte, then the unit's records, one per line.
#include "statistics/StatisticsStore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static QTemporaryDir dir;
    static int counter = 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1));
    const int split = rest.indexOf('\0');
    const QByteArray storeText = split < 0 ? rest : rest.left(split);
    const QByteArray unitText = split < 0 ? QByteArray() : rest.mid(split + 1);

    // A new name each time: the settings cache would otherwise serve the last file's keys.
    const QString path = dir.filePath(QStringLiteral("store%1.ini").arg(counter++));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(storeText);
    }
    statstore::RecordSet saved;
    QString offending;
    statstore::SavedProblem problem;
    {
        const QSettings store(path, QSettings::IniFormat);
        problem = statstore::readSaved(store, &saved, &offending);
    }
    QFile::remove(path);
    if (problem != statstore::SavedProblem::None) {
        if (problem == statstore::SavedProblem::NoRecords && !saved.ss1.isEmpty())
            __builtin_trap();
        return 0;
    }

    statstore::RecordSet current;
    for (const QByteArray& line : unitText.split('\n')) {
        const QString text = QString::fromLatin1(line);
        int kind = 0;
        int index = 0;
        if (statstore::parseRecord(text, &kind, &index))
            (kind == 1 ? current.ss1 : current.ss2).insert(index, text);
    }
    const bool automatic = data[0] & 0x80;
    const bool clearExtra = data[0] & 0x40;
    const int lastSs1 = data[0] & 0x3F;
    const statstore::ImportPlan plan = statstore::planImport(saved, current, lastSs1, automatic, clearExtra);
    // Only saved records are restored, and only records the unit holds and the export lacks
    // are cleared.
    for (const QString& record : plan.restores) {
        if (!saved.ss1.values().contains(record) && !saved.ss2.values().contains(record))
            __builtin_trap();
    }
    for (int index : plan.clears) {
        if (!current.ss1.contains(index) || saved.ss1.contains(index))
            __builtin_trap();
    }
    for (const QString& record : plan.restores)
        statstore::restoreSentence(record);
    return 0;
}
