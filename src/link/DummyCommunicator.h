#pragma once

#include "link/Communicator.h"

// The idle transport: owns a closed port, never connects, and only waits for its stop.
class DummyCommunicator : public Communicator
{
    Q_OBJECT

public:
    DummyCommunicator() = default;
    ~DummyCommunicator() override = default;

public slots:
    void run() override;
};
