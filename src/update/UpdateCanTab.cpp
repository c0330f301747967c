// The "CAN Devices" tab: its widgets, the device list filled from the CAN engine, the
// selection, the configuration-mode question and the CAN firmware file.
#include "update/UpdatePage.h"

#include "update/CanDeviceTypes.h"
#include "update/CanFirmwareFile.h"
#include "update/FirmwareFileRead.h"
#include "update/canConfig.h"
#include "widgets/FileDialog.h"
#include "widgets/MessageBox.h"
#include "widgets/SignalWindowTab.h"
#include "widgets/Tip.h"
#include "widgets/WidgetFold.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

// The page's constructor must call this before it puts discoverButton and canOpenButton into
// accessWidgets, since both are created here.
SignalWindowTab* UpdatePage::buildCanDevicesTab()
{
    auto* tab = new SignalWindowTab(nullptr);
    auto* layout = new QVBoxLayout(tab);

    // CAN device list.
    auto* listBox = new QGroupBox(tr("CAN device list"));
    auto* listLayout = new QVBoxLayout(listBox);
    auto* buttonRow = new QHBoxLayout;
    discoverButton = new QPushButton(tr("Discover devices"));
    new Tip(discoverButton, tr("Discover devices on CAN bus."), Tip::Top, 200, 10000, Tip::KeepWhenHidden);
    buttonRow->addWidget(discoverButton);
    buttonRow->addStretch();
    listLayout->addLayout(buttonRow);
    // The page is the parent because a view does not take ownership of the model it is given.
    canDeviceModel = new QStandardItemModel(0, 3, this);
    canDeviceModel->setHorizontalHeaderLabels({tr("Device Type"), tr("Serial Number"), tr("Firmware Version")});
    canDeviceView = new QTreeView;
    canDeviceView->setModel(canDeviceModel);
    canDeviceView->setRootIsDecorated(false);
    canDeviceView->setColumnWidth(0, 200);
    canDeviceView->setColumnWidth(1, 100);
    canDeviceView->setColumnWidth(2, 100);
    canDeviceView->setDragDropMode(QAbstractItemView::NoDragDrop);
    // Standard items are editable by default, so without this a double click would let the user
    // overwrite a serial number in the list.
    canDeviceView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    canDeviceView->setSelectionMode(QAbstractItemView::SingleSelection);
    listLayout->addWidget(canDeviceView);
    connect(canDeviceView, &QTreeView::clicked, this, &UpdatePage::slotCanDeviceListWidgetItemClicked);
    connect(discoverButton, &QPushButton::clicked, this, &UpdatePage::slotCanDevicesDiscover);
    canFirmwareLoaded = false;
    // 255 stands for no selection: it fails the comparison with the list size for as long as the
    // list holds at most 255 devices.
    selectedCanRow = 255;
    clearCanDeviceList();
    layout->addWidget(new WidgetFold(listBox));

    // New firmware.
    auto* fileBox = new QGroupBox(tr("New firmware"));
    auto* fileGrid = new QGridLayout(fileBox);
    canFileLabel = new QLabel;
    canFileLabel->setTextFormat(Qt::PlainText); // a file name, never markup
    canFileLabel->setWordWrap(true);
    canVersionLabel = new QLabel;
    targetDeviceLabel = new QLabel;
    fileGrid->addWidget(new QLabel(tr("File:")), 0, 0);
    fileGrid->addWidget(canFileLabel, 0, 1, 1, 3);
    fileGrid->addWidget(new QLabel(tr("Version:")), 1, 0);
    fileGrid->addWidget(canVersionLabel, 1, 1);
    fileGrid->addWidget(new QLabel(tr("Target device:")), 2, 0);
    fileGrid->addWidget(targetDeviceLabel, 2, 1);
    canOpenButton = new QPushButton(QStringLiteral("Open firmware file"));
    fileGrid->addWidget(canOpenButton, 3, 0, 1, 4);
    connect(canOpenButton, &QPushButton::clicked, this, &UpdatePage::slotCanDevicesOpenFirmware);
    layout->addWidget(new WidgetFold(fileBox));

    // Firmware update.
    auto* updateBox = new QGroupBox(tr("Fimrware update"));
    auto* updateGrid = new QGridLayout(updateBox);
    canUpdateButton = new QPushButton(QStringLiteral("Update Firmware"));
    // Stays disabled until a firmware file is loaded and the selected device has the type that
    // file is for.
    canUpdateButton->setEnabled(false);
    updateGrid->addWidget(canUpdateButton, 0, 0, 1, 2);
    canStatusLabel = new QLabel;
    updateGrid->addWidget(new QLabel(tr("Status:")), 1, 0);
    updateGrid->addWidget(canStatusLabel, 1, 1);
    canProgressBar = new QProgressBar;
    canProgressBar->setValue(0);
    // Shown by slotCanDevicesStartUpdate once the transport has taken a request.
    canProgressBar->hide();
    updateGrid->addWidget(new QLabel(tr("Progress:")), 2, 0);
    updateGrid->addWidget(canProgressBar, 2, 1);
    connect(canUpdateButton, &QPushButton::clicked, this, &UpdatePage::slotCanDevicesStartUpdate);
    layout->addWidget(new WidgetFold(updateBox));
    layout->addStretch();
    return tab;
}

// --- the device list -------------------------------------------------------------------------

void UpdatePage::clearCanDeviceList()
{
    // Model rows and canDeviceEntries are emptied together, because row n of one describes entry n
    // of the other. selectedCanRow keeps its value, so code that uses it must compare it with the
    // list size first.
    if (canDeviceModel)
        canDeviceModel->removeRows(0, canDeviceModel->rowCount());
    canDeviceEntries.clear();
}

void UpdatePage::addCanDevice(uint16_t deviceType, uint32_t serial, uint32_t version, uint8_t moduleNumber)
{
    // The items have no parent here; appendRow hands them to the model, which deletes them when
    // rows are removed.
    const QList<QStandardItem*> row{
        new QStandardItem(CanDeviceTypes::listText(deviceType, moduleNumber)),
        new QStandardItem(QString::number(serial)),
        new QStandardItem(CanDeviceTypes::listVersionText(version)),
    };
    canDeviceModel->appendRow(row);
    // Must follow each appended row, or a click would pick the wrong entry.
    canDeviceEntries.append({deviceType, serial, version});
}

void UpdatePage::fillCanDeviceList()
{
    if (!gCanConfig)
        return;
    const auto count = static_cast<uint8_t>(gCanConfig->deviceCount());
    // Counts cell group modules only. For a module, another device and a second module, the
    // numbers passed on are 0, 1 and 1, so the two modules are numbered 0 and 1 without a gap.
    uint8_t moduleNumber = 0;
    for (int i = 0; i < count; ++i) {
        uint16_t type = 0;
        uint32_t serial = 0;
        uint32_t version = 0;
        uint32_t identifier = 0;
        uint8_t cells = 0;
        // A device the engine cannot describe gets no row, and later devices move up by one.
        // slotCanDevicesStartUpdate therefore compares type and serial before it relies on a row
        // number.
        if (!gCanConfig->getDevice(type, serial, version, identifier, cells, static_cast<uint8_t>(i)))
            continue;
        addCanDevice(type, serial, version, moduleNumber);
        if (CanDeviceTypes::isCellGroupModule(type))
            ++moduleNumber;
    }
    // A lone device is selected without a click, but only when a file is loaded and the engine is
    // idle. The button then depends on whether the file's device type fits.
    if (canDeviceEntries.size() == 1 && canFirmwareLoaded && !gCanConfig->isBusy()) {
        selectedCanRow = 0;
        canUpdateButton->setEnabled(canDeviceEntries.at(0).deviceType == canFirmwareDeviceType);
    }
}

void UpdatePage::slotCanDeviceListWidgetItemClicked(const QModelIndex& index)
{
    selectedCanRow = static_cast<uint8_t>(index.row());
    // When one of these conditions fails the button keeps its state, so a click during a running
    // operation cannot release the button that the operation's start disabled.
    if (selectedCanRow < canDeviceEntries.size() && canFirmwareLoaded && !(gCanConfig && gCanConfig->isBusy()))
        canUpdateButton->setEnabled(canDeviceEntries.at(selectedCanRow).deviceType == canFirmwareDeviceType);
}

bool UpdatePage::askConfigModeConsent()
{
    return MessageBox::askConfigurationModeConsent();
}

// --- the CAN firmware file ---------------------------------------------------------------------

void UpdatePage::slotCanDevicesOpenFirmware()
{
    // The result replaces the old flag even on failure, so a refused file also ends the use of one
    // loaded earlier, and the refresh then disables the update button.
    canFirmwareLoaded = loadCanFirmwareFile();
    refreshCanUpdateButton();
}

void UpdatePage::refreshCanUpdateButton()
{
    // The order matters: the size comparison must come before at(), which needs a valid index.
    canUpdateButton->setEnabled(canFirmwareLoaded && selectedCanRow < canDeviceEntries.size() &&
                                canDeviceEntries.at(selectedCanRow).deviceType == canFirmwareDeviceType);
}

// Returns true only when canFirmwareData holds a complete accepted file. Refusals come in two
// steps: unreadable, oversized or wrongly headed files leave the labels and stored data alone,
// while later errors come after the old data has been dropped.
bool UpdatePage::loadCanFirmwareFile()
{
    auto say = [](const QString& text) { MessageBox::information(nullptr, QString(), text, QMessageBox::Ok); };
    const QString path = FileDialog::getOpenFileName(this);
    if (path.isEmpty()) {
        say(tr("File is empty"));
        return false;
    }
    QFile file;
    CanFirmwareFile::Reader reader;
    // Starting from ReadFailed lets a file that cannot be opened share the message of one that
    // fails while being read.
    FirmwareFileRead read = FirmwareFileRead::ReadFailed;
    if (openRegularFile(path, &file))
        read = readFirmwareFile(&file, &reader);
    if (read == FirmwareFileRead::ReadFailed) {
        say(tr("Could not open the file!"));
        return false;
    }
    CanFirmwareFile parsed;
    // The reader's result is not used for an oversized file; setting the error by hand sends it
    // through the same refusal as a wrong header.
    if (read == FirmwareFileRead::TooLarge)
        parsed.error = CanFirmwareFile::Error::TooLarge;
    else
        parsed = reader.finish();
    // Refused before the header counts, like a wrong one: the last file's values stay.
    if (parsed.error == CanFirmwareFile::Error::WrongHeader || parsed.error == CanFirmwareFile::Error::TooLarge) {
        // value(0) yields an empty text if there is no message, where at(0) would need one to
        // exist.
        say(parsed.messages().value(0));
        return false;
    }

    // Dropped before the remaining errors are checked, so a damaged file cannot leave the previous
    // firmware paired with the new device type.
    canFirmwareData.clear();
    targetDeviceLabel->setText(CanDeviceTypes::firmwareTargetText(parsed.deviceType));
    canFirmwareDeviceType = parsed.deviceType;
    // The last decimal digit is the minor part: 123 is shown as 12.3 and 7 as 0.7.
    canVersionLabel->setText(QString::asprintf("%u.%u", parsed.version / 10, parsed.version % 10));
    canFileLabel->setText(QFileInfo(path).fileName());
    // Each problem found gets its own message box. Target and version are then cleared, while the
    // file name stays on show.
    if (!parsed.ok()) {
        for (const QString& message : parsed.messages())
            say(message);
        targetDeviceLabel->clear();
        canVersionLabel->clear();
        return false;
    }
    // A transfer under way reads its own copy; this data is copied again at the next start.
    canFirmwareData = parsed.data;
    return true;
}
