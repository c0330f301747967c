#pragma once

#include "link/bind/CSntcCmdMap.h"

#include <QHash>
#include <QString>
#include <QStringList>

class Param;

// Routes every received sentence to the bindings registered for its name and fields.
// The main dialog owns the one map of the program; pages register their bindings in it.
class CSntcMap
{
public:
    CSntcMap() = default;
    virtual ~CSntcMap();
    CSntcMap(const CSntcMap&) = delete;
    CSntcMap& operator=(const CSntcMap&) = delete;

    // index -1 binds the whole field text; 0 is the first field after the name.
    void addParam(const QString& name, int index, Param* param);
    // Forgets a binding made with addParam; a name left without bindings is no longer
    // polled. The map never owns the bindings.
    void removeParam(const QString& name, int index, Param* param);

    // sentence: a valid received sentence without its checksum, e.g. "BV2,00,00,0C,A1A2A3".
    void dispatch(const QString& sentence);

    // Every registered sentence name, in the table's own order (the poll queries them).
    QStringList sentenceNames() const { return cmdMaps.keys(); }
    CSntcCmdMap* cmdMap(const QString& name) const { return cmdMaps.value(name, nullptr); }

private:
    QHash<QString, CSntcCmdMap*> cmdMaps;
};
