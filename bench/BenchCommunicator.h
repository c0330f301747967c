#pragma once

#include "link/Communicator.h"

// The serial transport with the port list narrowed to the simulator's port.
class BenchCommunicator : public Communicator
{
public:
    explicit BenchCommunicator(const QString& port) : m_port(port) {}
    QList<PortInfo> enumeratePorts() override
    {
        PortInfo info;
        info.portName = m_port;
        return {info};
    }

private:
    QString m_port;
};
