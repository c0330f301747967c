#include "config/ConfigPage.h"

// CAN devices, Toshiba SCiB modules, master/slave and CAN splitter actions.

void ConfigPage::clearDeviceTables() {}

void ConfigPage::refreshDeviceTabsAfterRead() {}

void ConfigPage::slotDiscoverButtonPressed() {}

void ConfigPage::slotConfigureButtonPressed() {}

void ConfigPage::slotCanDeviceConfigurationChanged() {}

void ConfigPage::slotCanDeviceOperationStatus(int, int) {}

void ConfigPage::slotMasterSlaveConfigurationChanged() {}

void ConfigPage::slotMasterSlaveUpdateSplitterConfiguration() {}

void ConfigPage::slotCanSplitterConfigFinish(int) {}

void ConfigPage::slotCanDeviceSortingRequest(uint8_t) {}

void ConfigPage::slotCGMGen2StatusUpdate(uint32_t, uint32_t, uint32_t, uint32_t) {}

void ConfigPage::slotCGMGen2StatusCancel() {}

void ConfigPage::slotDiscoverToshibaSCiBModulesButtonPressed() {}

void ConfigPage::slotConfigureToshibaSCiBButtonPressed() {}

void ConfigPage::slotToshibaSCiBConfigurationChanged() {}

void ConfigPage::slotToshibaSCiBOperationStatus(int, int) {}
