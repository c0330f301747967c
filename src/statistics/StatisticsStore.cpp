/*
 * Turns statistics records into keys of a settings store and back, and works out what an import
 * has to send. A record's whole text is its key, so readSaved parses keys instead of values and
 * gives up at the first bad or doubled one. writeExport fills a store that readSaved can load
 * later. planImport compares such a loaded set with the unit's current records, and
 * restoreSentence and clearSentenceHead turn its entries into sentence text.
 */
#include "statistics/StatisticsStore.h"

#include "link/FirmwareVersion.h"
#include "statistics/StatisticsFields.h"

#include <QSettings>

namespace statstore {

const char* const kMarkerKey = "Statistics";
const char* const kSerialKey = "Exported Statistics Serial";
const char* const kDateKey = "Exported Statistics Date";
const char* const kManualOrganisation = "Korvaliteron";
const char* const kManualApplication = "Vosk BMS Control Panel\\Manually Exported Statistics";

bool olderThan(const QString& firmware, const char* version)
{
    return isVersionUnsupported(QLatin1String(version), QString(), firmware);
}

int lastSs1Index(const QString& firmware)
{
    if (!olderThan(firmware, "2.0.21.2"))
        return 0x35;
    if (!olderThan(firmware, "2.0.20_RC1"))
        return 0x34;
    if (!olderThan(firmware, "2.0.19_RC9"))
        return 0x31;
    if (olderThan(firmware, "2.1.0_Test12"))
        return 0x27;
    if (firmware.startsWith(QLatin1String("2.1.0_RC1")))
        return 0x27;
    return 0x2C;
}

bool parseRecord(const QString& text, int* kind, int* index)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 5)
        return false;
    int k = 0;
    if (parts.at(0) == QLatin1String("SS1"))
        k = 1;
    else if (parts.at(0) == QLatin1String("SS2"))
        k = 2;
    else
        return false;
    uint32_t values[4] = {};
    for (int i = 0; i < 4; ++i) {
        if (!readUnsignedHex(parts.at(i + 1), values[i]))
            return false;
    }
    // The limit depends on the kind: index 08 passes as SS1 but fails as SS2, which ends at 7.
    // Both outputs are written after this check, so a refused text leaves them untouched.
    const uint32_t last = k == 1 ? kWidestSs1Index : kLastSs2Index;
    if (values[0] > last)
        return false;
    if (kind)
        *kind = k;
    if (index)
        *index = int(values[0]);
    return true;
}

namespace {
bool isRecordKey(const QString& key)
{
    return key.startsWith(QLatin1String("SS1")) || key.startsWith(QLatin1String("SS2"));
}
} // namespace

// After BadKey or DoubledIndex the set still holds the records read before the fault, so callers
// must go by the result and not by the set's contents.
SavedProblem readSaved(const QSettings& store, RecordSet* set, QString* offendingKey)
{
    *set = RecordSet();
    if (store.status() != QSettings::NoError)
        return SavedProblem::Unreadable;
    const QStringList keys = store.allKeys();
    for (const QString& key : keys) {
        if (!isRecordKey(key))
            continue;
        int kind = 0;
        int index = 0;
        if (!parseRecord(key, &kind, &index)) {
            if (offendingKey)
                *offendingKey = key;
            return SavedProblem::BadKey;
        }
        QMap<int, QString>& records = kind == 1 ? set->ss1 : set->ss2;
        // Two readings of record 0A with different values are different keys, so a store can hold
        // both.
        if (records.contains(index)) {
            if (offendingKey)
                *offendingKey = key;
            return SavedProblem::DoubledIndex;
        }
        records.insert(index, key);
    }
    // SS2 records alone do not make a usable set.
    if (set->ss1.isEmpty())
        return SavedProblem::NoRecords;
    return SavedProblem::None;
}

void removeExport(QSettings& store)
{
    const QStringList keys = store.allKeys();
    for (const QString& key : keys) {
        if (isRecordKey(key))
            store.remove(key);
    }
    store.remove(QLatin1String(kMarkerKey));
    store.remove(QLatin1String(kSerialKey));
    store.remove(QLatin1String(kDateKey));
}

void writeExport(QSettings& store, const RecordSet& set, const QString& serial, const QString& date)
{
    // Old records must go first: a record whose value changed gets a new key, and the old key left
    // beside it would make readSaved report DoubledIndex.
    removeExport(store);
    for (const QString& key : set.ss1)
        store.setValue(key, 0);
    for (const QString& key : set.ss2)
        store.setValue(key, 0);
    if (!serial.isEmpty())
        store.setValue(QLatin1String(kSerialKey), serial);
    if (!date.isEmpty())
        store.setValue(QLatin1String(kDateKey), date);
    store.setValue(QLatin1String(kMarkerKey), 0);
}

ImportPlan planImport(const RecordSet& saved, const RecordSet& current, int lastSs1, bool automatic, bool clearExtra)
{
    ImportPlan plan;
    auto leftAlone = [automatic](int index) { return automatic && (index == 0x12 || index == 0x1E); };
    // The unit mask goes first: the unit reads the records after it in the units it sets.
    auto restoreIfDifferent = [&plan](const QMap<int, QString>& have, int index, const QString& record) {
        // Whole texts are compared, so a changed counter or time is enough for a restore. A record
        // absent from the current set gives an empty string here and is restored too.
        if (have.value(index) != record)
            plan.restores << record;
    };
    if (saved.ss1.contains(kUnitMaskIndex) && kUnitMaskIndex <= lastSs1)
        restoreIfDifferent(current.ss1, kUnitMaskIndex, saved.ss1.value(kUnitMaskIndex));
    for (auto it = saved.ss1.constBegin(); it != saved.ss1.constEnd(); ++it) {
        // Records the connected firmware does not keep cannot be written back.
        if (it.key() != kUnitMaskIndex && it.key() <= lastSs1 && !leftAlone(it.key()))
            restoreIfDifferent(current.ss1, it.key(), it.value());
    }
    // With no SS2 record in the current set, the saved ones are all left out of the plan.
    if (!current.ss2.isEmpty()) {
        for (auto it = saved.ss2.constBegin(); it != saved.ss2.constEnd(); ++it)
            restoreIfDifferent(current.ss2, it.key(), it.value());
    }
    if (clearExtra) {
        for (auto it = current.ss1.constBegin(); it != current.ss1.constEnd(); ++it) {
            const int index = it.key();
            if (!saved.ss1.contains(index) && index != 0x12 && index != 0x1E)
                plan.clears << index;
        }
    }
    return plan;
}

QString restoreSentence(const QString& record)
{
    // Only the name changes: "SS1,0A,000000C8,..." becomes "SR1,0A,000000C8,...".
    return (record.startsWith(QLatin1String("SS2")) ? QStringLiteral("SR2") : QStringLiteral("SR1")) + record.mid(3);
}

QString clearSentenceHead(int index)
{
    // Index 10 gives "SR1,0A,": two digits, zero-padded, with toUpper raising the hex letter.
    return QStringLiteral("SR1,%1,").arg(index, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace statstore
