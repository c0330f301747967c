// The four assignment views: thin faces of AssignmentTable and AssignmentTree with the
// names, signatures and global pointers the configuration page uses.
#include "update/ConfiguredTable.h"
#include "update/ToshibaSCiBConfiguredTable.h"
#include "update/ToshibaSCiBUnconfiguredTree.h"
#include "update/UnconfiguredTree.h"

// The constructors below set these four pointers, so each one follows the view of its type built
// last; the matching destructor resets it.
ConfiguredTable* gConfiguredTable = nullptr;
UnconfiguredTree* gUnconfiguredTree = nullptr;
ToshibaSCiBConfiguredTable* gToshibaSCiBConfiguredTable = nullptr;
ToshibaSCiBUnconfiguredTree* gToshibaSCiBUnconfiguredTree = nullptr;

namespace {
// Resets the pointer only when it still names the object being destroyed. If view A is built, then
// B, and A is deleted afterwards, the pointer keeps naming B.
template <typename T> void release(T*& global, T* self)
{
    if (global == self)
        global = nullptr;
}
} // namespace

// --- cell group modules --------------------------------------------------------------------

ConfiguredTable::ConfiguredTable(QWidget* parent) : AssignmentTable(ModuleKind::cellGroupModules(), parent)
{
    gConfiguredTable = this;
}

ConfiguredTable::~ConfiguredTable()
{
    release(gConfiguredTable, this);
}

bool ConfiguredTable::placeDevice(uint8_t string, uint8_t position, uint16_t deviceType, uint32_t serial,
                                  uint8_t cellCount)
{
    // The braces fill an AssignedModule in the order device type, serial, cell count; the other
    // calls here rely on the same order.
    return placeModule(string, position, {deviceType, serial, cellCount});
}

bool ConfiguredTable::addDevice(uint16_t deviceType, uint32_t serial, uint8_t string, uint8_t position, uint8_t state,
                                uint8_t cellCount)
{
    return addModule({deviceType, serial, cellCount}, string, position, state);
}

// Fetches the module into a local first, so deviceType, serial and cellCount keep the caller's
// values on false. String, position and state are handed directly to collectedModule, so don't
// count on them being unchanged after a failure.
bool ConfiguredTable::getCollectedDevice(uint8_t index, uint16_t& deviceType, uint32_t& serial, uint8_t& cellCount,
                                         uint8_t& string, uint8_t& position, uint8_t& state) const
{
    AssignedModule m;
    if (!collectedModule(index, m, string, position, state))
        return false;
    deviceType = m.deviceType;
    serial = m.serial;
    cellCount = m.cellCount;
    return true;
}

UnconfiguredTree::UnconfiguredTree(QWidget* parent) : AssignmentTree(ModuleKind::cellGroupModules(), parent)
{
    gUnconfiguredTree = this;
}

UnconfiguredTree::~UnconfiguredTree()
{
    release(gUnconfiguredTree, this);
}

// Returns type and serial alone; the cell count that moduleAt may supply is not passed on. Both
// outputs stay untouched when it finds no module.
bool UnconfiguredTree::getDevice(uint8_t index, uint16_t& deviceType, uint32_t& serial) const
{
    AssignedModule m;
    if (!moduleAt(index, m))
        return false;
    deviceType = m.deviceType;
    serial = m.serial;
    return true;
}

void UnconfiguredTree::addDevice(uint16_t deviceType, uint32_t serial, uint8_t cellCount)
{
    addModule({deviceType, serial, cellCount});
}

bool UnconfiguredTree::containsDevice(uint16_t deviceType, uint32_t serial) const
{
    // The caller has no cell count to give, so 0 merely fills that field of the lookup value.
    return containsModule({deviceType, serial, 0});
}

// --- Toshiba SCiB modules --------------------------------------------------------------------

ToshibaSCiBConfiguredTable::ToshibaSCiBConfiguredTable(QWidget* parent)
    : AssignmentTable(ModuleKind::scibModules(), parent)
{
    gToshibaSCiBConfiguredTable = this;
}

ToshibaSCiBConfiguredTable::~ToshibaSCiBConfiguredTable()
{
    release(gToshibaSCiBConfiguredTable, this);
}

bool ToshibaSCiBConfiguredTable::placeDevice(uint8_t string, uint8_t position, uint32_t moduleId, uint8_t cellCount)
{
    // SCiB modules have no device type here: the type field is 0 and the module id travels in the
    // serial field. Id 7 with 12 cells becomes {0, 7, 12}. The SCiB methods below must keep to
    // this layout, or ids stored by one would not be read back by another.
    return placeModule(string, position, {0, moduleId, cellCount});
}

bool ToshibaSCiBConfiguredTable::addDevice(uint32_t moduleId, uint8_t string, uint8_t position, uint8_t state,
                                           uint8_t cellCount)
{
    return addModule({0, moduleId, cellCount}, string, position, state);
}

bool ToshibaSCiBConfiguredTable::getCollectedDevice(uint8_t index, uint32_t& moduleId, uint8_t& cellCount,
                                                    uint8_t& string, uint8_t& position, uint8_t& state) const
{
    AssignedModule m;
    if (!collectedModule(index, m, string, position, state))
        return false;
    // Takes the id back out of the serial field, where placeDevice and addDevice put it. The type
    // field is ignored.
    moduleId = m.serial;
    cellCount = m.cellCount;
    return true;
}

ToshibaSCiBUnconfiguredTree::ToshibaSCiBUnconfiguredTree(QWidget* parent)
    : AssignmentTree(ModuleKind::scibModules(), parent)
{
    gToshibaSCiBUnconfiguredTree = this;
}

ToshibaSCiBUnconfiguredTree::~ToshibaSCiBUnconfiguredTree()
{
    release(gToshibaSCiBUnconfiguredTree, this);
}

bool ToshibaSCiBUnconfiguredTree::getDevice(uint8_t index, uint32_t& moduleId) const
{
    AssignedModule m;
    if (!moduleAt(index, m))
        return false;
    // The id again comes from the serial field, and moduleId is left as it was when the index
    // yields no module.
    moduleId = m.serial;
    return true;
}

void ToshibaSCiBUnconfiguredTree::addDevice(uint32_t moduleId, uint8_t cellCount)
{
    addModule({0, moduleId, cellCount});
}

bool ToshibaSCiBUnconfiguredTree::containsDevice(uint32_t moduleId) const
{
    // Builds the key with type 0 and the id as serial, as addDevice above does, so that both
    // describe a module in the same way.
    return containsModule({0, moduleId, 0});
}
