// The "Toshiba SCiB" tab, the twin of "CAN Devices" for Toshiba SCiB modules. Its actions
// are in ConfigScib.cpp.

#include "config/ConfigPage.h"
#include "config/tabs/DeviceTabFrame.h"
#include "update/ToshibaSCiBConfiguredTable.h"
#include "update/ToshibaSCiBUnconfiguredTree.h"
#include "widgets/SignalWindowTab.h"

#include <QPushButton>
#include <QSpinBox>

SignalWindowTab* ConfigPage::buildToshibaSCiBTab(QWidget* parent)
{
    auto* tab = new SignalWindowTab(parent);
    scibModulesDiscovered = false;

    auto* table = new ToshibaSCiBConfiguredTable(this);
    auto* tree = new ToshibaSCiBUnconfiguredTree(this);
    // The frame takes the table and the tree and hands back the widgets around them. They are kept
    // in members so the page can still reach them after this method returns.
    const DeviceTabFrame f =
        buildDeviceTabFrame(tab, table, tree, tr("Press \"Discover devices\" first"), tr("Unconfigured Device List"));
    scibDiscoverButton = f.discoverButton;
    scibCommitButton = f.commitButton;
    scibStringCountSpinBox = f.stringCountSpinBox;
    scibCommitTip = f.commitTip;

    connect(scibCommitButton, SIGNAL(clicked()), this, SLOT(slotConfigureToshibaSCiBButtonPressed()));
    connect(scibDiscoverButton, SIGNAL(clicked()), this, SLOT(slotDiscoverToshibaSCiBModulesButtonPressed()));
    connect(scibStringCountSpinBox, SIGNAL(valueChanged(int)), table, SLOT(slotTableColumnCount(int)));
    // With the connection above, this keeps spin box and table at the same count. It does not run
    // in circles: QSpinBox emits valueChanged only on a real change, so a table reporting 3 to a
    // box that already holds 3 ends the exchange.
    connect(table, SIGNAL(sigColumnCountChanged(int)), scibStringCountSpinBox, SLOT(setValue(int)));
    connect(table, SIGNAL(sigConfigurationChanged()), this, SLOT(slotToshibaSCiBConfigurationChanged()));
    // Table and tree know each other only through these three connections: the dropped device goes
    // to the tree, and each side tells the other whether a drop was accepted.
    connect(table, SIGNAL(sigDropDevice(uint32_t, uint8_t)), tree, SLOT(slotAcceptDroppedDevice(uint32_t, uint8_t)));
    connect(table, SIGNAL(sigTableDropAccepted(bool)), tree, SLOT(slotListDropAccepted(bool)));
    connect(tree, SIGNAL(sigListDropAccepted(bool)), table, SLOT(slotTableDropAccepted(bool)));

    createModuleListParams(this, tab);
    scibTabPage = tab;
    return tab;
}
