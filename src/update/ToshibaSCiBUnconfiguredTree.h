/*
 * A Qt list widget for modules told apart by a 32-bit module ID. Devices dropped onto it enter
 * through a slot that hands them to addDevice, while drop outcomes pass between lists as a signal
 * and a matching slot, with the shared base class handling the result.
 */
#pragma once

#include "update/AssignmentTree.h"

// The Toshiba SCiB tab's list of discovered modules not placed in the table.
class ToshibaSCiBUnconfiguredTree : public AssignmentTree
{
    Q_OBJECT

public:
    explicit ToshibaSCiBUnconfiguredTree(QWidget* parent = nullptr);
    ~ToshibaSCiBUnconfiguredTree() override;

    // The index is eight bits wide, so rows 0 to 255 are the ones that can be asked for.
    bool getDevice(uint8_t index, uint32_t& moduleId) const;
    void addDevice(uint32_t moduleId, uint8_t cellCount);
    bool containsDevice(uint32_t moduleId) const;

signals:
    void sigListDropAccepted(bool flag);

public slots:
    void slotAcceptDroppedDevice(uint32_t ID, uint8_t cellCount) { addDevice(ID, cellCount); }
    void slotListDropAccepted(bool flag) { takeDropOutcome(flag); }

protected:
    void announceDropAccepted(bool accepted) override { emit sigListDropAccepted(accepted); }
};

extern ToshibaSCiBUnconfiguredTree* gToshibaSCiBUnconfiguredTree;
