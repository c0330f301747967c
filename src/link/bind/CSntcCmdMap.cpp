#include "link/bind/CSntcCmdMap.h"

#include "link/bind/Param.h"

#include <QStringList>

CSntcCmdMap::~CSntcCmdMap()
{
    qDeleteAll(fieldMaps);
}

void CSntcCmdMap::addParam(int index, Param* param)
{
    if (index == -1) {
        wholeParams.append(param);
        return;
    }
    if (index < 0)
        return; // no such field
    CSntcCmdParamMap*& map = fieldMaps[index];
    if (!map)
        map = new CSntcCmdParamMap;
    map->addParam(param);
    highestIndex = qMax(highestIndex, index);
}

bool CSntcCmdMap::removeParam(int index, Param* param)
{
    if (index == -1) {
        wholeParams.removeAll(param);
    } else if (CSntcCmdParamMap* map = fieldMaps.value(index, nullptr)) {
        map->removeParam(param);
        if (map->params().isEmpty()) {
            delete fieldMaps.take(index);
            highestIndex = -1;
            for (auto it = fieldMaps.cbegin(); it != fieldMaps.cend(); ++it)
                highestIndex = qMax(highestIndex, it.key());
        }
    }
    return wholeParams.isEmpty() && fieldMaps.isEmpty();
}

void CSntcCmdMap::dispatch(const QString& name, const QString& fields)
{
    // A sentence without fields lists only its name; its field 0 is still delivered, empty.
    const QStringList list =
        fields.isEmpty() ? QStringList{name} : (name + QLatin1Char(',') + fields).split(QLatin1Char(','));

    for (Param* param : qAsConst(wholeParams))
        if (param)
            param->update(name, -1, fields, list);

    if (fieldMaps.isEmpty())
        return;
    // Element k of the list is field k-1. Fields past the highest bound index cannot
    // reach anyone, so a long sentence costs no more than its bound fields.
    const int fieldCount = qMax(1, list.size() - 1);
    const int last = qMin(fieldCount - 1, highestIndex);
    for (int i = 0; i <= last; ++i) {
        if (CSntcCmdParamMap* map = fieldMaps.value(i, nullptr))
            map->dispatch(name, i, list.value(i + 1), list);
    }
}
