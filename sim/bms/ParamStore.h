#pragma once

#include "BmsFault.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <mutex>

// The configuration parameters ("CF2") of the simulated control unit: one raw value per
// identifier, stored with the identifier's width (1 << ((id >> 8) & 3) bytes), plus the
// firmware ranges in which the unit offers it. Built from the program's parameter catalogue
// (ParamStoreCatalogue.cpp) and from the values the live pack needs. Thread-safe.
class ParamStore
{
public:
    // One definition of a parameter as the catalogue gives it. Several may share an
    // identifier (flags of one word, the same value on two tabs).
    struct Definition
    {
        int identifier = 0;
        double minimum = 0;
        double maximum = 0;
        int32_t offset = 0;
        double step = 1;
        uint32_t mask = 0xFFFFFFFFu;
        QString minFirmware; // "" = open end
        QString maxFirmware;
    };

    ParamStore();

    // Adds a definition: the identifier is offered on the firmware of any of its ranges; the
    // first whole-value definition sets the default, its minimum (or 0 when 0 lies in range).
    void define(const Definition& definition);
    // Stores a value, truncated to the width. An identifier without a definition is added
    // and offered on every firmware (the values the live pack needs).
    void setValue(int identifier, uint32_t value);
    // The values as they stand become the factory defaults that resetToDefaults() brings back.
    void keepAsDefaults();
    // Factory defaults ("FD1"): every value back to its default.
    void resetToDefaults();
    bool contains(int identifier) const;
    uint32_t value(int identifier) const;
    QList<int> identifiers() const;
    // True when the unit offers the identifier on this firmware text (availability rules of
    // the program's version test applied to each of its ranges).
    bool isOffered(int identifier, const QString& firmware) const;
    QList<int> offeredIdentifiers(const QString& firmware) const;

    // Replies to a "CF2" sentence: fields are identifier and "?" or a hex value. Faults:
    // strict-params (only offered identifiers answer), param-silent, param-drop (the first
    // reply of that identifier is lost), param-drop-echo (the echo of its first write is
    // lost; the write is stored) and param-extra-field.
    QStringList handle(const QStringList& fields, const QString& firmware, const QList<BmsFault>& faults);

    // "%02X", "%04X" or "%08X" by the identifier's width.
    static QString valueText(int identifier, uint32_t value);
    static int widthOf(int identifier) { return 1 << ((identifier >> 8) & 3); }

private:
    struct Range
    {
        QString minFirmware;
        QString maxFirmware;
    };
    struct Entry
    {
        uint32_t value = 0;
        bool hasDefault = false;
        bool always = false; // offered on every firmware
        QList<Range> ranges;
    };

    static uint32_t truncated(int identifier, uint32_t value);
    bool isOfferedLocked(const Entry& entry, const QString& firmware) const;

    mutable std::mutex m_mutex;
    QMap<int, Entry> m_entries;
    QMap<int, uint32_t> m_defaults;
    QSet<int> m_dropped;       // identifiers whose first reply the param-drop fault took
    QSet<int> m_droppedEchoes; // identifiers whose first write's echo param-drop-echo took
};

// Fills the store from the program's parameter catalogue (every tab's definitions).
void defineCatalogueParameters(ParamStore& store);
