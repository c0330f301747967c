/*
 * Connects the SCiB engine with the table of placed modules, the tree of unplaced ones and the
 * page's parameter fields. Discovery is asynchronous: the button starts it, and the engine's
 * status reports lock the tab, then fill both widgets and unlock it. Committing runs in one pass,
 * from the table through the engine into the fields, while loading goes the other way, from the
 * stored parameters into the table. The discovered flag, which a finished parameter read or
 * clearParams resets, decides whether an edit may be committed.
 */
#include "config/ConfigPage.h"

#include "update/ToshibaSCiBConfiguredTable.h"
#include "update/ToshibaSCiBModuleConfig.h"
#include "update/ToshibaSCiBUnconfiguredTree.h"
#include "widgets/Tip.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

// The Toshiba SCiB tab's actions. The modules receive nothing on commit: the assignment is
// staged in the SCiB engine, read back at once and written into the module list parameters,
// where a module's ID takes the place of a cell module's serial number.

namespace {

// Bounds the index into moduleWidgets during the write-back.
constexpr int kMaxModules = 32;

} // namespace

void ConfigPage::setScibEditing(bool on)
{
    if (gToshibaSCiBConfiguredTable)
        gToshibaSCiBConfiguredTable->setEditEnabled(on);
    if (gToshibaSCiBUnconfiguredTree)
        gToshibaSCiBUnconfiguredTree->setEditEnabled(on);
}

// Both refusals come before anything is touched, so a declined discovery leaves the tables as they
// were.
void ConfigPage::slotDiscoverToshibaSCiBModulesButtonPressed()
{
    if (refusedWhileCharging())
        return;
    if (!ToshibaSCiBModuleConfig::instance() || !confirmConfigurationMode())
        return;
    ToshibaSCiBModuleConfig* engine = ToshibaSCiBModuleConfig::instance(); // the question ran an event loop
    if (!engine)
        return;
    // Gets the busy flag and the counter that slotToshibaSCiBOperationStatus raises at each start
    // report. The widgets are reset only once this has succeeded.
    if (!startDeviceOperation(scibBusy, scibStartReports, [engine] { engine->startDiscovery(); }))
        return;
    if (gToshibaSCiBUnconfiguredTree)
        gToshibaSCiBUnconfiguredTree->clear();
    // Placed modules keep their string and position but drop to state 2 until the discovery finds
    // them again.
    if (gToshibaSCiBConfiguredTable)
        gToshibaSCiBConfiguredTable->setAllDeviceStates(2);
}

// Status 0 opens the busy phase and status 1 ends it with the results; reports of operations other
// than 0 change nothing here.
void ConfigPage::slotToshibaSCiBOperationStatus(int status, int operation)
{
    if (operation != 0)
        return;
    if (status == 0) {
        ++scibStartReports;
        setCursor(Qt::WaitCursor);
        if (gToshibaSCiBUnconfiguredTree)
            gToshibaSCiBUnconfiguredTree->clear();
        scibBusy = true;
        refreshDeviceButtons();
        setScibEditing(false);
    } else if (status == 1) {
        fillScibTablesFromDiscovery();
        scibBusy = false;
        scibCommitReady = true;
        refreshDeviceButtons();
        setScibEditing(true);
        setCursor(Qt::ArrowCursor);
    }
}

void ConfigPage::fillScibTablesFromDiscovery()
{
    ToshibaSCiBModuleConfig* engine = ToshibaSCiBModuleConfig::instance();
    if (gToshibaSCiBUnconfiguredTree)
        gToshibaSCiBUnconfiguredTree->clear();
    // Set even when no module was found, so later edits in the table can be committed.
    scibModulesDiscovered = true;
    if (!engine)
        return;
    const int count = engine->moduleCount() & 0xFF;
    for (int i = 0; i < count; ++i) {
        uint32_t module = 0;
        uint8_t cells = 0;
        if (!engine->getModule(module, cells, uint8_t(i)))
            break;
        uint8_t string = 0;
        uint8_t position = 0;
        uint8_t placedCells = 0;
        // A module already in the table stays at its place and takes the reported cell count; one
        // reported with 0 cells remains in state 2. Modules without a place go to the tree.
        if (gToshibaSCiBConfiguredTable &&
            gToshibaSCiBConfiguredTable->findDevice(module, string, position, placedCells))
            gToshibaSCiBConfiguredTable->addDevice(module, string, position, cells == 0 ? 2 : 0, cells);
        else if (gToshibaSCiBUnconfiguredTree)
            gToshibaSCiBUnconfiguredTree->addDevice(module, cells);
    }
}

// Searches the engine's current discovery list by full ID; without an engine the answer is false.
bool ConfigPage::scibModuleDiscovered(uint32_t module) const
{
    ToshibaSCiBModuleConfig* engine = ToshibaSCiBModuleConfig::instance();
    const int count = engine ? engine->moduleCount() & 0xFF : 0;
    for (int i = 0; i < count; ++i) {
        uint32_t found = 0;
        uint8_t cells = 0;
        if (engine->getModule(found, cells, uint8_t(i)) && found == module)
            return true;
    }
    return false;
}

void ConfigPage::slotConfigureToshibaSCiBButtonPressed()
{
    if (refusedWhileCharging())
        return;
    if (!ToshibaSCiBModuleConfig::instance() || !confirmConfigurationMode())
        return;
    // Engine and table are looked up after the question, since either may have gone while it was
    // open.
    ToshibaSCiBModuleConfig* engine = ToshibaSCiBModuleConfig::instance();
    ToshibaSCiBConfiguredTable* table = gToshibaSCiBConfiguredTable;
    if (!engine || !table)
        return;

    scibBusy = true;
    refreshDeviceButtons();
    setCursor(Qt::WaitCursor);
    const int n = table->collectDevices();
    // Staging starts from an empty list, so modules since removed from the table do not linger in
    // the assignment.
    engine->clearConfiguration();
    for (int i = 0; i < n; ++i) {
        uint32_t module = 0;
        uint8_t cells = 0;
        uint8_t string = 0;
        uint8_t position = 0;
        uint8_t state = 0;
        if (table->getCollectedDevice(uint8_t(i), module, cells, string, position, state))
            engine->addConfigurationEntry(module, cells);
    }
    // Unplaced modules are staged too, by ID alone and without a cell count.
    if (gToshibaSCiBUnconfiguredTree) {
        for (int i = 0; i < gToshibaSCiBUnconfiguredTree->deviceCount(); ++i) {
            uint32_t module = 0;
            if (gToshibaSCiBUnconfiguredTree->getDevice(uint8_t(i), module))
                engine->addStringEntry(module);
        }
    }

    // Write-back: every changed text of the module list goes to the unit at once.
    int k = 0;
    unsigned found = 0;
    uint16_t total = 0;
    const int count = engine->configuredModuleCount() & 0xFF;
    // The index walks the engine's list while k counts filled entries. If the modules at 0 and 2
    // are placed and 1 is not, they fill entries 0 and 1, leaving no gap.
    for (int index = 0; index < count && k < kMaxModules; ++index) {
        uint8_t result = 0;
        uint32_t module = 0;
        uint8_t cells = 0;
        if (!engine->getConfiguredModule(uint8_t(index), result, module, cells))
            break;
        uint8_t string = 0;
        uint8_t position = 0;
        uint8_t placedCells = 0;
        if (!table->findDevice(module, string, position, placedCells))
            continue;
        const ModuleEntryWidgets& entry = moduleWidgets[k];
        // The field takes only the low 16 bits of the ID.
        if (entry.serial)
            entry.serial->setText(QString::number(module & 0xFFFFu));
        if (entry.string)
            entry.string->setText(QString::number(string));
        if (entry.cells)
            entry.cells->setText(QString::number(cells));
        ++k;
        ++found;
        // Sums the cells of the written modules only: two modules with 12 and 11 cells give 23.
        total = uint16_t(total + cells);
        // Nothing is sent to the modules: the check says only what the discovery saw.
        const uint8_t state = result != 0 ? 1 : scibModuleDiscovered(module) ? 0 : 2;
        table->addDevice(module, string, position, state, cells);
    }
    if (moduleCountWidget)
        moduleCountWidget->setText(QString::number(found));
    setShownText(0x0100, QString::number(total));
    if (scibStringCountSpinBox)
        setShownText(0x0013, QString::number(scibStringCountSpinBox->value()));
    // Called after the entries and totals have been filled in.
    sendModuleSummary();

    setCursor(Qt::ArrowCursor);
    scibBusy = false;
    scibCommitReady = true;
    refreshDeviceButtons();
    if (scibCommitButton)
        scibCommitButton->setStyleSheet(QString());
    if (scibCommitTip)
        scibCommitTip->setText(tr("Reconfigure the devices on internal CAN bus."));
}

// After a discovery, an edit offers the commit and colours its button yellow until
// slotConfigureToshibaSCiBButtonPressed clears the style. Before one, the commit stays disabled
// and the tip asks for the discovery.
void ConfigPage::slotToshibaSCiBConfigurationChanged()
{
    if (!scibCommitButton)
        return;
    if (scibModulesDiscovered) {
        scibCommitReady = true;
        refreshDeviceButtons();
        scibCommitButton->setStyleSheet(QStringLiteral("QPushButton {background-color: yellow;}"));
        if (scibCommitTip)
            scibCommitTip->setText(tr("Configuration changed: commit new configuration"));
    } else {
        scibCommitReady = false;
        scibCommitButton->setEnabled(false);
        if (scibCommitTip)
            scibCommitTip->setText(tr("Press \"Discover devices\" first"));
    }
}

void ConfigPage::loadScibTablesFromParams()
{
    ToshibaSCiBConfiguredTable* table = gToshibaSCiBConfiguredTable;
    if (!table)
        return;
    table->clear();
    if (gToshibaSCiBUnconfiguredTree)
        gToshibaSCiBUnconfiguredTree->clear();
    for (const StoredModulePlace& m : storedModulePlaces()) {
        table->placeDevice(m.string, m.position, m.serial, m.cells);
        // Stored places say nothing about which modules are present, so they start in state 2.
        table->setDeviceState(m.string, m.position, 2);
    }
    // Runs after the loop because duplicates show only once all places are filled.
    table->markDuplicateDevices();
    // Capped at 32: a stored 40 shows as 32.
    if (scibStringCountSpinBox)
        scibStringCountSpinBox->setValue(int(qMin<uint32_t>(shownNumber(0x0013), 32)));
}
