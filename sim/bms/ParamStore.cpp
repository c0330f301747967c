/*
 * Holds one raw value per parameter identifier in a sorted map behind a single mutex and answers
 * "CF2" reads and writes from it. Definitions and direct writes fill the map, and what goes in is
 * cut or clamped to the identifier's width. keepAsDefaults() takes a snapshot that
 * resetToDefaults() copies back, so it has to run once the start values are in place. handle()
 * also applies the injected faults, two of which act once per identifier and are remembered for
 * the life of the store.
 */
#include "ParamStore.h"

#include "link/FirmwareVersion.h"

#include <algorithm>
#include <cmath>

ParamStore::ParamStore() = default;

// Keeps the low bytes the identifier has room for: 0x0D27 is two bytes wide, so 0x12345 becomes
// 0x2345. Widths of four and more return early, because shifting a 32-bit value by 32 or more is
// undefined.
uint32_t ParamStore::truncated(int identifier, uint32_t value)
{
    const int width = widthOf(identifier);
    return width >= 4 ? value : value & ((1u << (8 * width)) - 1u);
}

QString ParamStore::valueText(int identifier, uint32_t value)
{
    // Eight-byte identifiers also print eight digits, as the stored value has only 32 bits.
    const int digits = 2 * std::min(widthOf(identifier), 4);
    return QStringLiteral("%1").arg(truncated(identifier, value), digits, 16, QLatin1Char('0')).toUpper();
}

void ParamStore::define(const Definition& d)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // This creates a missing entry, so an identifier known only by flag definitions exists with
    // value 0.
    Entry& entry = m_entries[d.identifier];
    entry.ranges.append({d.minFirmware, d.maxFirmware});
    // A partial mask describes some bits of a word and cannot give a default for all of it; a step
    // of 0 would break the division below. A value set earlier also counts as the default and is
    // kept.
    if (entry.hasDefault || d.mask != 0xFFFFFFFFu || !(d.step > 0))
        return;
    // The shown value nearest 0 within the range, as the raw value the unit would hold.
    const double shown = std::max(d.minimum, std::min(d.maximum, 0.0));
    // Inverts shown = (raw + offset) * step. For a range of 2.0 to 4.5, step 0.005 and offset 200,
    // shown is 2.0 and raw is 400 - 200 = 200.
    const double raw = std::round(shown / d.step - d.offset);
    const double widest = double(truncated(d.identifier, 0xFFFFFFFFu));
    // Clamped before the cast, since converting a negative or too large double to uint32_t is
    // undefined.
    entry.value = uint32_t(std::max(0.0, std::min(widest, raw)));
    entry.hasDefault = true;
}

void ParamStore::setValue(int identifier, uint32_t value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Entry& entry = m_entries[identifier];
    // Without a range no firmware would match. The mark stays if a definition follows later, so
    // the identifier remains offered everywhere.
    if (entry.ranges.isEmpty())
        entry.always = true;
    entry.value = truncated(identifier, value);
    entry.hasDefault = true;
}

void ParamStore::keepAsDefaults()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_defaults.clear();
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        m_defaults.insert(it.key(), it->value);
}

// Identifiers added after the last keepAsDefaults() have no saved default and become 0, and so
// does the whole store if it was not called.
void ParamStore::resetToDefaults()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
        it->value = m_defaults.value(it.key(), 0);
}

bool ParamStore::contains(int identifier) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_entries.contains(identifier);
}

// An unknown identifier also reads as 0; contains() tells the two apart.
uint32_t ParamStore::value(int identifier) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_entries.value(identifier).value;
}

QList<int> ParamStore::identifiers() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_entries.keys();
}

// The caller holds the mutex, which is not recursive. One matching range is enough.
bool ParamStore::isOfferedLocked(const Entry& entry, const QString& firmware) const
{
    if (entry.always)
        return true;
    return std::any_of(entry.ranges.cbegin(), entry.ranges.cend(), [&firmware](const Range& r) {
        return !isVersionUnsupported(r.minFirmware, r.maxFirmware, firmware);
    });
}

bool ParamStore::isOffered(int identifier, const QString& firmware) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_entries.constFind(identifier);
    return it != m_entries.cend() && isOfferedLocked(*it, firmware);
}

QList<int> ParamStore::offeredIdentifiers(const QString& firmware) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QList<int> list;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (isOfferedLocked(*it, firmware))
            list.append(it.key());
    }
    return list;
}

QStringList ParamStore::handle(const QStringList& fields, const QString& firmware, const QList<BmsFault>& faults)
{
    // An empty list means no reply. The identifier needs exactly four characters, so "C05" is
    // ignored where "0C05" is answered.
    if (fields.size() < 2 || fields.at(0).size() != 4)
        return {};
    bool ok = false;
    const int identifier = fields.at(0).toInt(&ok, 16);
    if (!ok)
        return {};
    bool strict = false;
    bool extraField = false;
    bool keep = false;
    for (const BmsFault& fault : faults) {
        if (fault.kind == BmsFault::StrictParams)
            strict = true;
        else if (fault.kind == BmsFault::ParamSilent && fault.value == identifier)
            return {};
        else if (fault.kind == BmsFault::ParamExtraField && fault.value == identifier)
            extraField = true;
        else if (fault.kind == BmsFault::KeepParam && fault.value == identifier)
            keep = true;
    }

    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_entries.find(identifier);
    if (it == m_entries.end() || (strict && !isOfferedLocked(*it, firmware)))
        return {};
    if (fields.at(1) != QLatin1String("?")) {
        const uint32_t written = fields.at(1).toUInt(&ok, 16);
        if (!ok || fields.at(1).size() > 8)
            return {};
        // Stored ahead of the drop faults, so a write whose echo is lost has still taken effect.
        // With keep set, the reply shows the old value.
        if (!keep)
            it->value = truncated(identifier, written);
    }
    const bool write = fields.at(1) != QLatin1String("?");
    for (const BmsFault& fault : faults) {
        // The set makes this a single loss per identifier: a repeated request gets its answer.
        // Reads and writes both count here, only writes in the next case.
        if (fault.kind == BmsFault::ParamDrop && fault.value == identifier && !m_dropped.contains(identifier)) {
            m_dropped.insert(identifier);
            return {};
        }
        if (fault.kind == BmsFault::ParamDropEcho && write && fault.value == identifier &&
            !m_droppedEchoes.contains(identifier)) {
            m_droppedEchoes.insert(identifier);
            return {};
        }
    }
    // The reply is built from the stored value, not from the text received: writing "1FF" to the
    // one-byte 0x0C05 is answered "CF2,0C05,FF".
    QString reply = QStringLiteral("CF2,%1,%2")
                        .arg(identifier, 4, 16, QLatin1Char('0'))
                        .toUpper()
                        .arg(valueText(identifier, it->value));
    if (extraField)
        reply += QStringLiteral(",00");
    return {reply};
}
