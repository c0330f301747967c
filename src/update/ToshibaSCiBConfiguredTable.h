/*
 * Fits the shared AssignmentTable to Toshiba SCiB modules, which are identified by one id with no
 * device type. The device methods and slots pass values down to the base class, and the announce
 * overrides turn its notifications into this class's signals.
 */
#pragma once

#include "update/AssignmentTable.h"

// The Toshiba SCiB tab's string table: modules known by a 32-bit module id.
class ToshibaSCiBConfiguredTable : public AssignmentTable
{
    Q_OBJECT

public:
    explicit ToshibaSCiBConfiguredTable(QWidget* parent = nullptr);
    ~ToshibaSCiBConfiguredTable() override;

    bool placeDevice(uint8_t string, uint8_t position, uint32_t moduleId, uint8_t cellCount);
    bool addDevice(uint32_t moduleId, uint8_t string, uint8_t position, uint8_t state, uint8_t cellCount);
    // Returns false when the index yields no collected module; moduleId and cellCount are then
    // left unwritten.
    bool getCollectedDevice(uint8_t index, uint32_t& moduleId, uint8_t& cellCount, uint8_t& string, uint8_t& position,
                            uint8_t& state) const;

signals:
    void sigDropDevice(uint32_t ID, uint8_t cellCount);
    void sigColumnCountChanged(int value);
    void sigTableDropAccepted(bool flag);
    void sigConfigurationChanged();

public slots:
    void slotTableColumnCount(int value) { setColumnCountShown(value); }
    void slotTableDropAccepted(bool flag) { takeDropOutcome(flag); }

protected:
    // The base class keeps the module id in its serial field, so that field is what the signal
    // sends as ID.
    void announceDroppedModule(const AssignedModule& m) override { emit sigDropDevice(m.serial, m.cellCount); }
    void announceColumnCount(int value) override { emit sigColumnCountChanged(value); }
    void announceDropAccepted(bool accepted) override { emit sigTableDropAccepted(accepted); }
    void announceConfigurationChanged() override { emit sigConfigurationChanged(); }
};

// Follows the table constructed last; null while there is none, so test it before use.
extern ToshibaSCiBConfiguredTable* gToshibaSCiBConfiguredTable;
