#include "config/ConfigPage.h"

#include "update/ConfiguredTable.h"
#include "update/ToshibaSCiBConfiguredTable.h"
#include "update/ToshibaSCiBModuleConfig.h"
#include "update/ToshibaSCiBUnconfiguredTree.h"
#include "update/UnconfiguredTree.h"
#include "update/canConfig.h"
#include "widgets/MessageBox.h"
#include "widgets/Tip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>

#include <cstdio>

// The CAN Devices tab's actions: discovery, assignment of cell group modules to strings,
// commit through the CAN engine, the module list parameters, the address report, the cell
// enumeration progress and the sorting questions. Shared helpers of both device tabs too.

namespace {

constexpr int kMaxCells = 512;
constexpr int kMaxModules = 32;

const QString kYellow = QStringLiteral("QPushButton {background-color: yellow;}");
const QString kRed = QStringLiteral("QPushButton {background-color: red;}");

void console(const QString& line)
{
    std::fputs(line.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

bool isCellModule(uint16_t type)
{
    return type == 1 || type == 9 || type == 10;
}

} // namespace

// --- helpers of both device tabs -------------------------------------------------------------

QWidget* ConfigPage::paramWidgetOf(int identifier, uint32_t mask) const
{
    const ParamGroup* g = paramGroups.value(identifier);
    if (!g)
        return nullptr;
    for (const ConfigParam* p : g->params) {
        if (p->widget && (mask == 0xFFFFFFFFu || p->mask == mask))
            return p->widget;
    }
    return nullptr;
}

// The number a parameter's widget shows; without a widget, the value the unit reported.
uint32_t ConfigPage::shownNumber(int identifier) const
{
    QWidget* w = paramWidgetOf(identifier);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text().toUInt();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text().toUInt();
    if (auto* spin = qobject_cast<QSpinBox*>(w))
        return uint32_t(qMax(0, spin->value()));
    const ParamGroup* g = paramGroups.value(identifier);
    return g && g->received ? g->rawValue : 0;
}

void ConfigPage::setShownText(int identifier, const QString& text)
{
    QWidget* w = paramWidgetOf(identifier);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(text);
}

// The peripherals' base identifier as the General tab shows it: "0x" prefixes are dropped,
// anything that is not hexadecimal counts as 0.
uint16_t ConfigPage::canBaseAddress() const
{
    auto* edit = qobject_cast<QLineEdit*>(paramWidgetOf(0x0D03));
    if (!edit)
        return 0;
    QString text = edit->text();
    if (text.contains(QLatin1Char('x')))
        text.remove(QLatin1Char('x')).remove(QLatin1Char('X'));
    return uint16_t(text.toUInt(nullptr, 16) & 0xFFFFu);
}

bool ConfigPage::extendedCanIds() const
{
    auto* box = extendedCanIdsWidget ? extendedCanIdsWidget : qobject_cast<QCheckBox*>(paramWidgetOf(0x1600, 0x800));
    return box && box->isChecked();
}

uint8_t ConfigPage::canSpeedCode() const
{
    auto* combo = qobject_cast<QComboBox*>(paramWidgetOf(0x0C02));
    return combo ? uint8_t(combo->currentData().toInt()) : 0;
}

// The number of cells (0x0100) and of strings (0x0013) go to the unit after a commit, also
// when their texts did not change.
void ConfigPage::sendModuleSummary()
{
    if (!parametersLoaded)
        return;
    for (int i = 0; i < paramList.size(); ++i) {
        const int id = paramList.at(i)->group->identifier;
        if (id == 0x0100 || id == 0x0013)
            sendParamNow(i);
    }
}

// Results that arrive from the engines, from the tables or from the unit are shown, not run:
// the page and the engines go on while the box is open. A box of the same name that is still
// open takes the new text instead of a second box.
void ConfigPage::showDeviceNotice(const QString& name, const QString& text, const std::function<void()>& closed)
{
    for (QMessageBox* open : findChildren<QMessageBox*>(name)) {
        if (open->isVisible() && !closed) {
            open->setText(text);
            return;
        }
    }
    auto* box = new QMessageBox(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, this, Qt::Dialog);
    box->setObjectName(name);
    box->setDefaultButton(QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    if (closed)
        connect(box, &QMessageBox::finished, this, [closed](int) { closed(); });
    box->show();
}

bool ConfigPage::canEnginesBusy() const
{
    return (gCanConfig && gCanConfig->isBusy()) || (gToshibaSCiBModuleConfig && gToshibaSCiBModuleConfig->isBusy());
}

void ConfigPage::showStartRefused(bool busy)
{
    if (busy)
        showDeviceNotice(QStringLiteral("canEngineBusy"),
                         tr("Another CAN operation is running. Try again when it has finished."));
    else
        showDeviceNotice(QStringLiteral("configModeRefused"), tr("The control unit did not enter configuration mode."));
}

bool ConfigPage::deviceWorkflowAllows(const QWidget* widget) const
{
    if (!widget)
        return false;
    if (widget == canDiscoverButton)
        return parametersLoaded && !canBusy;
    if (widget == canCommitButton)
        return parametersLoaded && !canBusy && canCommitReady;
    if (widget == scibDiscoverButton)
        return parametersLoaded && !scibBusy;
    if (widget == scibCommitButton)
        return parametersLoaded && !scibBusy && scibCommitReady;
    return true;
}

void ConfigPage::refreshDeviceButtons()
{
    for (QPushButton* b : {canDiscoverButton, canCommitButton, scibDiscoverButton, scibCommitButton}) {
        if (b)
            b->setEnabled(deviceWorkflowAllows(b) && accessAllows(b));
    }
}

void ConfigPage::setCanEditing(bool on)
{
    if (gConfiguredTable)
        gConfiguredTable->setEditEnabled(on);
    if (gUnconfiguredTree)
        gUnconfiguredTree->setEditEnabled(on);
}

bool ConfigPage::confirmConfigurationMode()
{
    return MessageBox::askConfigurationModeConsent();
}

// The tables are rebuilt from the module list after every read; a dropped link leaves them
// empty and the engines' results unread.
void ConfigPage::clearDeviceTables()
{
    canBusy = scibBusy = false;
    canCommitReady = scibCommitReady = false;
    if (gConfiguredTable)
        gConfiguredTable->clear();
    if (gUnconfiguredTree)
        gUnconfiguredTree->clear();
    if (gToshibaSCiBConfiguredTable)
        gToshibaSCiBConfiguredTable->clear();
    if (gToshibaSCiBUnconfiguredTree)
        gToshibaSCiBUnconfiguredTree->clear();
    setCanEditing(true);
    setScibEditing(true);
    if (cgmProgressDialog)
        cgmProgressDialog->hide();
    refreshDeviceButtons();
}

void ConfigPage::refreshDeviceTabsAfterRead()
{
    canBusy = scibBusy = false;
    canCommitReady = scibCommitReady = false;
    loadCanTablesFromParams();
    loadScibTablesFromParams();
    deriveMasterSlaveTopology();
    refreshDeviceButtons();
}

// --- CAN devices -----------------------------------------------------------------------------

// Runs an engine's start with the wait cursor and the buttons locked. The engine reports its
// start inside the call; without that report nothing runs, so all comes back and the refusal
// is shown.
bool ConfigPage::startDeviceOperation(bool& busyFlag, const int& startReports, const std::function<void()>& start)
{
    setCursor(Qt::WaitCursor);
    busyFlag = true;
    refreshDeviceButtons();
    const int started = startReports;
    const bool busy = canEnginesBusy();
    start();
    if (startReports != started)
        return true;
    busyFlag = false;
    refreshDeviceButtons();
    setCursor(Qt::ArrowCursor);
    showStartRefused(busy);
    return false;
}

void ConfigPage::slotDiscoverButtonPressed()
{
    if (refusedWhileCharging())
        return;
    if (!canConfig::instance() || !confirmConfigurationMode())
        return;
    canConfig* engine = canConfig::instance(); // the question ran an event loop
    if (!engine)
        return;
    if (!startDeviceOperation(canBusy, canStartReports, [engine] { engine->startDiscovery(); }))
        return;
    if (gUnconfiguredTree)
        gUnconfiguredTree->clear();
    if (gConfiguredTable)
        gConfiguredTable->setAllDeviceStates(Unconfirmed);
    currentSensorFound = false;
    currentSensorSerials.clear();
    currentSensorTypes.clear();
}

void ConfigPage::fillCanTablesFromDiscovery()
{
    canConfig* engine = canConfig::instance();
    if (gUnconfiguredTree)
        gUnconfiguredTree->clear();
    canDevicesDiscovered = true;
    if (!engine)
        return;
    const int count = engine->deviceCount() & 0xFF;
    for (int i = 0; i < count; ++i) {
        uint16_t type = 0;
        uint32_t serial = 0;
        uint32_t version = 0;
        uint32_t identifier = 0;
        uint8_t cells = 0;
        if (!engine->getDevice(type, serial, version, identifier, cells, uint8_t(i)))
            break;
        if (isCellModule(type)) {
            uint8_t string = 0;
            uint8_t position = 0;
            uint8_t placedCells = 0;
            if (gConfiguredTable && gConfiguredTable->findDevice(serial, string, position, placedCells))
                gConfiguredTable->addDevice(type, serial, string, position, cells == 0 ? Unconfirmed : Ok, cells);
            else if (gUnconfiguredTree)
                gUnconfiguredTree->addDevice(type, serial, cells);
        } else if (type == 2) {
            currentSensorFound = true;
            currentSensorTypes.append(type);
            currentSensorSerials.append(serial);
        }
    }
}

void ConfigPage::slotConfigureButtonPressed()
{
    if (refusedWhileCharging())
        return;
    if (!canConfig::instance() || !confirmConfigurationMode())
        return;
    canConfig* engine = canConfig::instance();
    if (!engine || !gConfiguredTable)
        return;
    const int n = gConfiguredTable->collectDevices();
    // The module list holds 32 entries and the unit 512 cells: more would be cut silently.
    if (n > kMaxModules || gConfiguredTable->totalCellCount() > kMaxCells) {
        MessageBox::information(nullptr, QString(),
                                tr("The string table holds %1 modules with %2 cells; at most %3 modules with %4 cells "
                                   "can be configured.")
                                    .arg(n)
                                    .arg(gConfiguredTable->totalCellCount())
                                    .arg(kMaxModules)
                                    .arg(kMaxCells));
        return;
    }
    setCursor(Qt::WaitCursor);
    engine->clearConfiguration();
    if (currentSensorFound) {
        for (int i = 0; i < currentSensorSerials.size(); ++i)
            engine->addConfiguredDevice(currentSensorTypes.value(i, 2), currentSensorSerials.at(i));
    }
    for (int i = 0; i < n; ++i) {
        uint16_t type = 0;
        uint32_t serial = 0;
        uint8_t cells = 0;
        uint8_t string = 0;
        uint8_t position = 0;
        uint8_t state = 0;
        if (gConfiguredTable->getCollectedDevice(uint8_t(i), type, serial, cells, string, position, state))
            engine->addConfiguredDevice(type, serial);
    }
    const uint16_t base = canBaseAddress();
    const uint8_t speed = canSpeedCode();
    if (gUnconfiguredTree) {
        for (int i = 0; i < gUnconfiguredTree->deviceCount(); ++i) {
            uint16_t type = 0;
            uint32_t serial = 0;
            if (gUnconfiguredTree->getDevice(uint8_t(i), type, serial))
                engine->addConfigurationEntry(type, serial);
        }
    }
    const int started = canStartReports;
    const bool busy = canEnginesBusy();
    engine->startConfiguration(base, extendedCanIds(), speed);
    if (canStartReports == started) {
        setCursor(Qt::ArrowCursor);
        refreshDeviceButtons();
        showStartRefused(busy);
        return;
    }
    canBusy = true;
    refreshDeviceButtons();
}

void ConfigPage::slotCanDeviceConfigurationChanged()
{
    if (!gConfiguredTable || !canCommitButton)
        return;
    const uint16_t total = uint16_t(gConfiguredTable->totalCellCount());
    if (total > kMaxCells) {
        canCommitReady = false;
        canCommitButton->setEnabled(false);
        canCommitButton->setStyleSheet(kRed);
        if (canCommitTip)
            canCommitTip->setText(tr("Total cell count is greated that 512"));
        showDeviceNotice(
            QStringLiteral("cellLimitNotice"),
            QString::asprintf("Total cell count %u is greater that maximum supported number!", unsigned(total)));
    } else if (canDevicesDiscovered) {
        canCommitReady = true;
        refreshDeviceButtons();
        canCommitButton->setStyleSheet(kYellow);
        if (canCommitTip)
            canCommitTip->setText(tr("Configuration changed: commit new configuration"));
    } else {
        canCommitReady = false;
        canCommitButton->setEnabled(false);
        if (canCommitTip)
            canCommitTip->setText(tr("Commit CAN Device Discovery first"));
    }
}

void ConfigPage::slotCanDeviceOperationStatus(int status, int operation)
{
    auto endBusy = [this](bool commitReady) {
        canBusy = false;
        canCommitReady = commitReady;
        refreshDeviceButtons();
    };
    // A commit is possible again after an operation unless the table is over its limits.
    auto commitPossible = [this] {
        return canDevicesDiscovered && gConfiguredTable && gConfiguredTable->totalCellCount() <= kMaxCells;
    };
    // A gen2 module that failed before its enumeration never reports, so the end of the
    // configuration run is what closes the enumeration window for certain.
    if (operation == 1 && status != 0 && cgmProgressDialog && cgmProgressDialog->isVisible())
        hideCellModuleProgress();
    if (status == 0 && operation >= 0 && operation <= 3) {
        ++canStartReports;
        if (operation == 0 || operation == 3)
            setCursor(Qt::WaitCursor);
        if (operation == 0 && gUnconfiguredTree)
            gUnconfiguredTree->clear();
        canBusy = true;
        refreshDeviceButtons();
        setCanEditing(false);
    } else if (status == 1 && operation == 0) {
        fillCanTablesFromDiscovery();
        endBusy(commitPossible());
        setCanEditing(true);
        setCursor(Qt::ArrowCursor);
    } else if (status == 1 && operation == 1) {
        canBusy = false;
        reportCanConfigFinished();
        setCanEditing(true);
        setCursor(Qt::ArrowCursor);
    } else if (status == 1 && operation == 2) {
        endBusy(commitPossible());
        setCanEditing(true);
    } else if (status == 1 && operation == 3) {
        endBusy(commitPossible());
        setCanEditing(true);
        restartAfterCanSpeedChange();
        setCursor(Qt::ArrowCursor);
        reportSpeedChangeFailures();
    } else if (status == 2 && (operation == 0 || operation == 1)) {
        showDeviceNotice(QStringLiteral("canFailure"),
                         operation == 0 ? QStringLiteral("CAN Devices Discovery has failed.\nPlease retry CAN Devices "
                                                         "Discovery.")
                                        : QStringLiteral("CAN Devices Configuration has failed.\nPlease retry CAN "
                                                         "Devices Configuration."));
        endBusy(commitPossible());
        setCanEditing(true);
        setCursor(Qt::ArrowCursor);
    }
}

void ConfigPage::reportCanConfigFinished()
{
    canConfig* engine = canConfig::instance();
    if (!engine || !gConfiguredTable)
        return;
    int k = 0;
    uint16_t total = 0;
    unsigned found = 0;
    QSet<int> configuredPlaces; // string << 8 | position
    const int count = engine->configDeviceCount() & 0xFF;
    // Current sensors come first in the engine's list: the bound is the module list's 32
    // entries, not the engine's index.
    for (int index = 0; index < count && k < kMaxModules; ++index) {
        uint8_t result = 0;
        uint32_t serial = 0;
        uint16_t type = 0;
        uint8_t cells = 0;
        if (!engine->getConfigDevice(uint8_t(index), result, serial, type, cells))
            break;
        uint8_t string = 0;
        uint8_t position = 0;
        uint8_t placedCells = 0;
        if (!isCellModule(type) || !gConfiguredTable->findDevice(serial, string, position, placedCells))
            continue;
        const ModuleEntryWidgets& entry = moduleWidgets[k];
        if (entry.serial)
            entry.serial->setText(QString::number(serial & 0xFFFFu));
        if (entry.string)
            entry.string->setText(QString::number(string));
        if (entry.cells)
            entry.cells->setText(QString::number(cells));
        ++k;
        ++found;
        total = uint16_t(total + cells);
        gConfiguredTable->addDevice(type, serial, string, position, result != 0 ? Error : Ok, cells);
        if (result == 0)
            configuredPlaces.insert(string << 8 | position);
    }
    const bool allConfigured = markUnconfiguredModules(configuredPlaces);
    if (moduleCountWidget)
        moduleCountWidget->setText(QString::number(found));
    // Every device the commit handed over got an identifier, the unassigned ones after the
    // configured ones: the range covers both.
    const uint32_t addresses = uint32_t(engine->configDeviceCount() + engine->configEntryCount()) % 256;
    if (total != gConfiguredTable->totalCellCount() && total > kMaxCells)
        showDeviceNotice(
            QStringLiteral("cellLimitNotice"),
            QString::asprintf("Total cell count %u is greater that maximum supported number", unsigned(total)));
    setShownText(0x0100, QString::number(total));
    if (canStringCountSpinBox)
        setShownText(0x0013, QString::number(canStringCountSpinBox->value()));
    sendModuleSummary();

    const uint32_t base = canBaseAddress();
    uint32_t first = 0;
    uint32_t last = 0;
    if (extendedCanIds()) {
        first = base * 65536u + 1u;
        last = base * 65536u + addresses * 4u + 7u;
    } else {
        first = (base + 1u) & 0x7FFu;
        last = (base + addresses * 4u + 7u) & 0x7FFu;
    }
    const QString report =
        QString::asprintf("Internal CAN devices configuration finished.\nUsed CAN Address range is from "
                          "0x%08X\nup to 0x%08X. If those addresses are conflicting,\nthen choose "
                          "different base ID and reconfigure CAN Devices",
                          first, last);
    if (allConfigured) {
        showDeviceNotice(QStringLiteral("canAddressReport"), report);
    } else {
        // The range is still worth knowing, but the commit must not read as a success.
        showDeviceNotice(QStringLiteral("canAddressReport"), report, [this] {
            showDeviceNotice(QStringLiteral("canFailure"), QStringLiteral("CAN Devices Configuration has failed.\n"
                                                                          "Please retry CAN Devices Configuration."));
        });
    }
    canCommitReady = true;
    refreshDeviceButtons();
    if (canCommitTip)
        canCommitTip->setText(tr("Reconfigure the devices on internal CAN bus."));
}

// A table module the commit did not configure shows the cross: one the engine could not
// reach or that failed a step, one it skipped (its type unknown since no discovery found it)
// and a further placement of a module. True when there was none.
bool ConfigPage::markUnconfiguredModules(const QSet<int>& configuredPlaces)
{
    bool all = true;
    const int placed = gConfiguredTable->collectDevices();
    for (int i = 0; i < placed; ++i) {
        uint16_t type = 0;
        uint32_t serial = 0;
        uint8_t cells = 0;
        uint8_t string = 0;
        uint8_t position = 0;
        uint8_t state = 0;
        if (!gConfiguredTable->getCollectedDevice(uint8_t(i), type, serial, cells, string, position, state) ||
            configuredPlaces.contains(string << 8 | position))
            continue;
        gConfiguredTable->setDeviceState(string, position, Error);
        all = false;
    }
    return all;
}

QVector<ConfigPage::StoredModulePlace> ConfigPage::storedModulePlaces() const
{
    QVector<StoredModulePlace> places;
    const int count = moduleCountWidget ? int(moduleCountWidget->text().toUInt() & 0xFFu) : 0;
    int next = 0;
    int lastString = 0;
    for (int k = 0; k < count && k < kMaxModules; ++k) {
        const ModuleEntryWidgets& entry = moduleWidgets[k];
        const uint32_t serial = entry.serial ? entry.serial->text().toUInt() : 0;
        const int string = entry.string ? int(entry.string->text().toUInt() & 0xFFu) : 0;
        const uint8_t cells = entry.cells ? uint8_t(entry.cells->text().toUInt() & 0xFFu) : 0;
        int position = 0;
        if (string > lastString) {
            next = 1;
            lastString = string;
        } else {
            position = next++;
        }
        // Out-of-range places are refused by the tables.
        if (string < 32 && position < 32)
            places.append({serial, uint8_t(string), uint8_t(position), cells});
    }
    return places;
}

void ConfigPage::loadCanTablesFromParams()
{
    if (!gConfiguredTable)
        return;
    gConfiguredTable->clear();
    if (gUnconfiguredTree)
        gUnconfiguredTree->clear();
    for (const StoredModulePlace& m : storedModulePlaces()) {
        gConfiguredTable->placeDevice(m.string, m.position, 0, m.serial, m.cells);
        gConfiguredTable->setDeviceState(m.string, m.position, Unconfirmed);
    }
    gConfiguredTable->markDuplicateDevices();
    if (canStringCountSpinBox)
        canStringCountSpinBox->setValue(int(qMin<uint32_t>(shownNumber(0x0013), 32)));
}

// --- cell module enumeration and sorting -----------------------------------------------------

void ConfigPage::slotCGMGen2StatusUpdate(uint32_t operation, uint32_t opStatus, uint32_t curDev, uint32_t devCount)
{
    if (operation > 1)
        return;
    if (!cgmProgressDialog) {
        cgmProgressDialog = new QProgressDialog(this);
        cgmProgressDialog->setWindowModality(Qt::NonModal);
        cgmProgressDialog->setCancelButton(nullptr);
        cgmProgressDialog->setAutoClose(false);
        cgmProgressDialog->setAutoReset(false);
        cgmProgressDialog->setRange(0, 100);
        cgmProgressDialog->reset(); // no showing by itself
        connect(cgmProgressDialog, &QProgressDialog::canceled, this, &ConfigPage::slotCGMGen2StatusCancel);
    }
    cgmProgressDialog->setLabelText(operation == 0 ? QStringLiteral("Enumerating cells")
                                                   : QStringLiteral("Sorting cells"));
    const uint32_t lastRunning = operation == 0 ? 1 : 3;
    // The engine reports every finished module of the run; after the last one nothing more
    // comes that would close the window, so the report of the last module closes it.
    const bool lastModuleDone = operation == 0 && opStatus == 1 && curDev >= devCount;
    if (opStatus == 0) {
        cgmProgressDialog->setValue(0);
        cgmProgressDialog->show();
        console(QStringLiteral("cgm gen2 progress shown\n"));
    } else if (opStatus <= lastRunning && devCount != 0 && !lastModuleDone) {
        cgmProgressDialog->setValue(int(qMin<uint64_t>(uint64_t(curDev) * 100u / devCount, 100u)));
    } else {
        // The last step, a time-out, or a report without modules to count.
        hideCellModuleProgress();
    }
}

void ConfigPage::hideCellModuleProgress()
{
    if (!cgmProgressDialog)
        return;
    cgmProgressDialog->setValue(100);
    cgmProgressDialog->hide();
    console(QStringLiteral("cgm gen2 progress hidden\n"));
}

void ConfigPage::slotCGMGen2StatusCancel()
{
    console(QStringLiteral("cgm gen2 status cancel\n"));
}

// The engine holds the unit in configuration mode until it has its answer; the question is
// shown, not run, and answered when it closes.
void ConfigPage::slotCanDeviceSortingRequest(uint8_t flag)
{
    canConfig* engine = canConfig::instance();
    if (!engine)
        return;
    if (flag > 1) {
        engine->answerSortingRequest(2, false);
        return;
    }
    auto* box = new QMessageBox(this);
    box->setWindowFlags(Qt::Dialog);
    box->setObjectName(QStringLiteral("sortingQuestion"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->setText(QStringLiteral("Cells sorting!"));
    box->setInformativeText(flag == 0
                                ? QStringLiteral("There are some cells to sort.\nIt will take some time. Continue?")
                                : QStringLiteral("Sorting of cells failed.\nRetry?"));
    box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box->setDefaultButton(QMessageBox::Ok);
    MessageBox::widen(*box);
    connect(box, &QMessageBox::finished, this, [box, flag](int) {
        canConfig* engine = canConfig::instance();
        if (!engine)
            return;
        const QMessageBox::StandardButton answer = box->standardButton(box->clickedButton());
        if (answer == QMessageBox::Ok) {
            engine->answerSortingRequest(flag, true);
        } else if (answer == QMessageBox::Cancel) {
            engine->answerSortingRequest(flag, false);
        } else {
            console(QStringLiteral("cells sorting: no answer\n"));
            engine->answerSortingRequest(2, false);
        }
    });
    box->show();
}
