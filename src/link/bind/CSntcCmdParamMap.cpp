/*
 * Passes one field to its bindings in turn; a binding added twice is updated twice until
 * removeParam drops both entries.
 */
#include "link/bind/CSntcCmdParamMap.h"

#include "link/bind/Param.h"

void CSntcCmdParamMap::addParam(Param* param)
{
    paramList.append(param);
}

void CSntcCmdParamMap::dispatch(const QString& name, int index, const QString& field, const QStringList& list)
{
    for (Param* param : qAsConst(paramList))
        if (param)
            param->update(name, index, field, list);
}
