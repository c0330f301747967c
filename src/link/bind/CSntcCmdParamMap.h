#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Param;

// The bindings of one field of one sentence, in registration order. Not owning.
class CSntcCmdParamMap
{
public:
    CSntcCmdParamMap() = default;
    virtual ~CSntcCmdParamMap() = default;

    void addParam(Param* param);
    void removeParam(Param* param) { paramList.removeAll(param); }
    void dispatch(const QString& name, int index, const QString& field, const QStringList& list);

    const QList<Param*>& params() const { return paramList; }

private:
    QList<Param*> paramList;
};
