#pragma once

#include "link/bind/CSntcCmdParamMap.h"

#include <QHash>
#include <QList>
#include <QString>
#include <memory>

class Param;

// The bindings of one sentence name: per field index, plus the bindings that take the
// whole field text (index -1). Owns its per-field lists.
class CSntcCmdMap
{
public:
    CSntcCmdMap() = default;
    virtual ~CSntcCmdMap();
    CSntcCmdMap(const CSntcCmdMap&) = delete;
    CSntcCmdMap& operator=(const CSntcCmdMap&) = delete;

    void addParam(int index, Param* param);
    // Forgets the binding; a field left without bindings is dropped. True when the sentence
    // has no binding left.
    bool removeParam(int index, Param* param);
    void dispatch(const QString& name, const QString& fields);

    CSntcCmdParamMap* fieldParams(int index) const { return fieldMaps.value(index, nullptr); }
    const QList<Param*>& wholeSentenceParams() const { return wholeParams; }

private:
    QHash<int, CSntcCmdParamMap*> fieldMaps;
    QList<Param*> wholeParams;
    int highestIndex = -1;
};
