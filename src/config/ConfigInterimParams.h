#pragma once

#include <QString>
#include <QVector>
#include <cstdint>

// A record the page keeps for an input of the status page (display periods, cell topology,
// flag word, charger type, broadcast identifier, pin functions) until the tab that defines
// it is built. The ranges are the parameter catalogue's.
struct InterimParam
{
    QString name;
    int kind;
    int identifier;
    int valueType;
    double minimum;
    double maximum;
    int offset;
    double step;
    uint32_t mask;
    QString minFirmware;
    QString maxFirmware;
};

const QVector<InterimParam>& interimParams();
