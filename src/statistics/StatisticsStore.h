#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class QSettings;

// The statistics records as the settings store keeps them: each record under the text of
// the received sentence ("SS1,0A,000000C8,00000003,1F2E3D4C"), beside the marker
// "Statistics" and the exporting unit's serial number and export date.
namespace statstore {

extern const char* const kMarkerKey; // "Statistics"
extern const char* const kSerialKey; // the exporting unit's serial number (hex text)
extern const char* const kDateKey;   // when the export was made (ISO 8601, UTC)
extern const char* const kManualOrganisation;
extern const char* const kManualApplication;

constexpr int kWidestSs1Index = 0x35; // the most "SS1" records any firmware keeps
constexpr int kLastSs2Index = 7;
constexpr int kUnitMaskIndex = 0x32;

// Records of one set by kind, keyed by record index; the value is the record's text.
struct RecordSet
{
    QMap<int, QString> ss1;
    QMap<int, QString> ss2;
    bool isEmpty() const { return ss1.isEmpty() && ss2.isEmpty(); }
};

// Last "SS1" index the connected firmware keeps.
int lastSs1Index(const QString& firmware);
// True when firmware is older than version.
bool olderThan(const QString& firmware, const char* version);

// A record text "SSn,<index>,<value>,<counter>,<time>" with four hexadecimal fields and an
// index within the widest range of its kind. kind is 1 or 2.
bool parseRecord(const QString& text, int* kind, int* index);

// Why a saved set cannot be used.
enum class SavedProblem { None, Unreadable, BadKey, DoubledIndex, NoRecords };

// Reads and checks every record key of a store before anything is sent; a set that is not
// whole is refused as a whole.
SavedProblem readSaved(const QSettings& store, RecordSet* set, QString* offendingKey);

// Removes the records, the marker, the serial number and the date.
void removeExport(QSettings& store);
// Replaces whatever export the store held by this one.
void writeExport(QSettings& store, const RecordSet& set, const QString& serial, const QString& date);

// What an import sends: the records to restore (unit mask first) and the records to clear.
struct ImportPlan
{
    QStringList restores; // saved record texts
    QList<int> clears;    // "SS1" indices
};
// The automatic import leaves records 0x12 and 0x1E alone: its reads and exports skip them.
ImportPlan planImport(const RecordSet& saved, const RecordSet& current, int lastSs1, bool automatic, bool clearExtra);

// "SR1"/"SR2" + the record text after its name.
QString restoreSentence(const QString& record);
// "SR1,<index>," (the field "c" follows).
QString clearSentenceHead(int index);

} // namespace statstore
