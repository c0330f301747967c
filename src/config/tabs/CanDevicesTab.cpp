// The "CAN Devices" tab: discovered cell group modules are dragged between the unassigned
// list and the string table, then committed. Its actions are in ConfigDevices.cpp.

#include "config/ConfigPage.h"
#include "config/tabs/DeviceTabFrame.h"
#include "update/ConfiguredTable.h"
#include "update/UnconfiguredTree.h"
#include "widgets/SignalWindowTab.h"

#include <QPushButton>
#include <QSpinBox>

SignalWindowTab* ConfigPage::buildCanDevicesTab(QWidget* parent)
{
    auto* tab = new SignalWindowTab(parent);
    // These are members of the page, not of the tab, so without the reset a newly built tab would
    // start with whatever an earlier discovery left in them.
    currentSensorSerials.clear();
    currentSensorTypes.clear();
    currentSensorFound = false;
    canDevicesDiscovered = false;

    auto* table = new ConfiguredTable(this);
    auto* tree = new UnconfiguredTree(this);
    const DeviceTabFrame f =
        buildDeviceTabFrame(tab, table, tree, tr("Commit CAN Device Discovery first"), tr("Unconfigured List"));
    // The members keep the frame's widgets within reach of the page's slots once f is gone.
    canDiscoverButton = f.discoverButton;
    canCommitButton = f.commitButton;
    canStringCountSpinBox = f.stringCountSpinBox;
    canCommitTip = f.commitTip;

    connect(canCommitButton, SIGNAL(clicked()), this, SLOT(slotConfigureButtonPressed()));
    connect(canDiscoverButton, SIGNAL(clicked()), this, SLOT(slotDiscoverButtonPressed()));
    // Spin box and table update each other. The circle ends because a QSpinBox emits valueChanged
    // only when its value really changes.
    connect(canStringCountSpinBox, SIGNAL(valueChanged(int)), table, SLOT(slotTableColumnCount(int)));
    connect(table, SIGNAL(sigColumnCountChanged(int)), canStringCountSpinBox, SLOT(setValue(int)));
    connect(table, SIGNAL(sigConfigurationChanged()), this, SLOT(slotCanDeviceConfigurationChanged()));
    connect(table, SIGNAL(sigDropDevice(uint16_t, uint32_t, uint8_t)), tree,
            SLOT(slotAcceptDroppedDevice(uint16_t, uint32_t, uint8_t)));
    // The crossed pair tells each widget whether the other took the drop, so neither needs a
    // pointer to the other.
    connect(table, SIGNAL(sigTableDropAccepted(bool)), tree, SLOT(slotListDropAccepted(bool)));
    connect(tree, SIGNAL(sigListDropAccepted(bool)), table, SLOT(slotTableDropAccepted(bool)));

    createModuleListParams(this, tab);
    canDevicesTabPage = tab;
    return tab;
}
