/*
 * Puts the engine's cell sorting request to the user as a blocking question and hands the reply
 * back through the canConfig instance, which is looked up once before the box opens and again
 * after it closes.
 */
#include "config/ConfigPage.h"

#include "update/canConfig.h"
#include "widgets/MessageBox.h"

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

// The sorting questions are asked and answered: the engine holds the unit in configuration
// mode until it has its answer.
void ConfigPage::slotCanDeviceSortingRequest(uint8_t flag)
{
    canConfig* engine = canConfig::instance();
    if (!engine)
        return;
    // Only 0 (begin sorting) and 1 (retry after a failure) have a question to show. A flag of 3,
    // for example, is answered at once with (2, false), without a box.
    if (flag > 1) {
        engine->answerSortingRequest(2, false);
        return;
    }
    QMessageBox box;
    box.setText(QStringLiteral("Cells sorting!"));
    box.setInformativeText(flag == 0
                               ? QStringLiteral("There are some cells to sort.\nIt will take some time. Continue?")
                               : QStringLiteral("Sorting of cells failed.\nRetry?"));
    // With a Cancel button present, Qt treats Escape and the window's close button as Cancel.
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    const int answer = MessageBox::exec(box);
    engine = canConfig::instance(); // the box ran an event loop
    // The engine can go away while the box is open, so the earlier pointer must not be used here.
    if (!engine)
        return;
    // The flag goes back with the choice: Ok on a retry question sends (1, true), Cancel sends (1,
    // false).
    if (answer == QMessageBox::Ok)
        engine->answerSortingRequest(flag, true);
    else if (answer == QMessageBox::Cancel)
        engine->answerSortingRequest(flag, false);
    else
        engine->answerSortingRequest(2, false);
}

void ConfigPage::slotCGMGen2StatusUpdate(uint32_t, uint32_t, uint32_t, uint32_t) {}

void ConfigPage::slotCGMGen2StatusCancel() {}

void ConfigPage::slotDiscoverToshibaSCiBModulesButtonPressed() {}

void ConfigPage::slotConfigureToshibaSCiBButtonPressed() {}

void ConfigPage::slotToshibaSCiBConfigurationChanged() {}

void ConfigPage::slotToshibaSCiBOperationStatus(int, int) {}
