/*
 * Looks up a sentence's name and hands the text after the first comma to that name's CSntcCmdMap,
 * which is created with the first binding and deleted with the last.
 */
#include "link/bind/CSntcMap.h"

#include "link/SentenceCodec.h"

CSntcMap::~CSntcMap()
{
    qDeleteAll(cmdMaps);
}

void CSntcMap::addParam(const QString& name, int index, Param* param)
{
    CSntcCmdMap*& map = cmdMaps[name];
    if (!map)
        map = new CSntcCmdMap;
    map->addParam(index, param);
}

void CSntcMap::removeParam(const QString& name, int index, Param* param)
{
    auto it = cmdMaps.find(name);
    if (it == cmdMaps.end())
        return;
    if (it.value()->removeParam(index, param)) {
        delete it.value();
        cmdMaps.erase(it);
    }
}

void CSntcMap::dispatch(const QString& sentence)
{
    const int comma = sentence.indexOf(QLatin1Char(','));
    const QString name = SentenceCodec::nameOf(sentence);
    // "BV2,00,0C" gives "00,0C"; without a comma the text is empty.
    const QString fields = comma < 0 ? QString() : sentence.mid(comma + 1);
    if (CSntcCmdMap* map = cmdMaps.value(name, nullptr))
        map->dispatch(name, fields);
}
