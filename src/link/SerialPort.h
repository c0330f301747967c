#pragma once

#include "link/SerialTypes.h"

#include <QByteArray>
#include <QString>

// The control unit's serial port on libserialport.
class SerialPort
{
public:
    SerialPort() = default;
    ~SerialPort() = default;
};
