/*
 * A Qt list widget for modules told apart by device type and serial number together. A dropped
 * device arrives through a slot that forwards to addDevice, and the outcome of a drop leaves as a
 * signal or comes in through a slot that passes it to the base class.
 */
#pragma once

#include "update/AssignmentTree.h"

// The CAN Devices tab's list of discovered cell group modules not placed in the table.
class UnconfiguredTree : public AssignmentTree
{
    Q_OBJECT

public:
    explicit UnconfiguredTree(QWidget* parent = nullptr);
    ~UnconfiguredTree() override;

    bool getDevice(uint8_t index, uint16_t& deviceType, uint32_t& serial) const;
    void addDevice(uint16_t deviceType, uint32_t serial, uint8_t cellCount);
    bool containsDevice(uint16_t deviceType, uint32_t serial) const;

signals:
    void sigListDropAccepted(bool flag);

public slots:
    void slotAcceptDroppedDevice(uint16_t pn, uint32_t sn, uint8_t cellCount) { addDevice(pn, sn, cellCount); }
    void slotListDropAccepted(bool flag) { takeDropOutcome(flag); }

protected:
    // The signal is declared in this class, so the base class reaches it through this virtual
    // call.
    void announceDropAccepted(bool accepted) override { emit sigListDropAccepted(accepted); }
};

extern UnconfiguredTree* gUnconfiguredTree;
