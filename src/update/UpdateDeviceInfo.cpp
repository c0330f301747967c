// The "Control Unit" tab: what the unit says about itself ("VR1"), the firmware file and
// update widgets, and the manufacturing rows that write the unit's numbers.
#include "update/UpdatePage.h"

#include "link/bind/CSntcMap.h"
#include "link/bind/Param.h"
#include "widgets/ManufacturingMode.h"
#include "widgets/SignalWindowTab.h"
#include "widgets/Tip.h"
#include "widgets/WidgetFold.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kSectionSpacing = 13;

// One "Device Information" row: the caption and the binding of one "VR1" field. Field
// indexes count from the first field after the sentence name.
struct DeviceInfoRow
{
    // The caption is translated when shown; the name below is passed untranslated to the binding,
    // so it stays the same in every language.
    const char* caption;
    const char* name;
    int fieldIndex;
    int valueType;
};

// The order here is the order of the rows on the tab.
const DeviceInfoRow kDeviceInfoRows[] = {
    {QT_TRANSLATE_NOOP("UpdatePage", "Firmware Version:"), "Firmware Version", 2, Param::TextValue},
    {QT_TRANSLATE_NOOP("UpdatePage", "Serial Number:"), "Serial Number", 1, Param::HexValue2},
    {QT_TRANSLATE_NOOP("UpdatePage", "Customer ID:"), "Customer ID", 3, Param::HexValue2},
    {QT_TRANSLATE_NOOP("UpdatePage", "Feature Set ID:"), "Feature Set ID", 4, Param::HexValue2},
};

// An unsigned decimal number of at most 32 bits; false for anything else.
bool readUnsigned(const QLineEdit* edit, uint32_t* value)
{
    const QString text = edit->text().trimmed();
    // Signs are refused before conversion, since the parser would accept "+5" as 5. Surrounding
    // spaces have already been trimmed and do no harm.
    if (text.isEmpty() || text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-')))
        return false;
    bool ok = false;
    // Parsed as 64 bits so that too large a number is noticed instead of cut off: 4294967295
    // passes and 4294967296 is refused. The base is fixed at 10, so "010" means ten and "0x10" is
    // refused. On failure the caller's value is left untouched.
    const qulonglong number = text.toULongLong(&ok, 10);
    if (!ok || number > 0xFFFFFFFFull)
        return false;
    *value = static_cast<uint32_t>(number);
    return true;
}

} // namespace

// Creates the widget for the requested kind and binds it to one field of a sentence in the same
// step. The widget comes back without a parent, so the caller must put it into a layout, which
// gives it one.
QWidget* UpdatePage::createParamWidget(const QString& name, const QString& sentenceName, int fieldIndex, int valueType,
                                       int offset, double scale, int decimals, int widgetKind)
{
    QWidget* widget = nullptr;
    switch (widgetKind) {
    case Param::LabelKind:
        widget = new QLabel;
        break;
    case Param::LineEditKind:
        widget = new QLineEdit;
        break;
    case Param::SpinBoxKind:
        widget = new QSpinBox;
        break;
    case Param::ComboBoxKind:
        widget = new QComboBox;
        break;
    default:
        // Leaving before bindWidget means that an unknown kind creates no binding to a null
        // widget; the caller has to expect the null result.
        return nullptr;
    }
    bindWidget(widget, name, sentenceName, fieldIndex, valueType, offset, scale, decimals, widgetKind);
    return widget;
}

SignalWindowTab* UpdatePage::buildControlUnitTab()
{
    auto* tab = new SignalWindowTab(nullptr);
    auto* layout = new QVBoxLayout(tab);

    // Device Information.
    auto* infoBox = new QGroupBox(tr("Device Information"));
    auto* infoGrid = new QGridLayout(infoBox);
    // Runs on past the table: its four entries take rows 0 to 3, so the manufacturing rows, when
    // present, land on 4 and 5.
    int row = 0;
    for (const DeviceInfoRow& r : kDeviceInfoRows) {
        infoGrid->addWidget(new QLabel(tr(r.caption)), row, 0);
        infoGrid->addWidget(createParamWidget(QLatin1String(r.name), QStringLiteral("VR1"), r.fieldIndex, r.valueType,
                                              0, 1.0, 0, Param::LabelKind),
                            row, 1);
        ++row;
    }
    // The two buttons and three edits must be created together. processSentence tests only
    // serialNumberButton before it shows or hides all five, depending on whether the unit's
    // version text contains LED_TEST.
    if (gManufacturingMode) {
        serialNumberButton = new QPushButton(QStringLiteral("Set Serial Number:"));
        new Tip(serialNumberButton, tr("Sets the serial number if it was not set yet and shows -1."), Tip::Top, 200,
                10000, Tip::KeepWhenHidden);
        serialNumberEdit = new QLineEdit;
        infoGrid->addWidget(serialNumberButton, row, 0);
        infoGrid->addWidget(serialNumberEdit, row, 1);
        ++row;
        customerIdButton = new QPushButton(QStringLiteral("Set Customer/Feature Set ID:"));
        customerIdEdit = new QLineEdit;
        featureSetIdEdit = new QLineEdit;
        infoGrid->addWidget(customerIdButton, row, 0);
        infoGrid->addWidget(customerIdEdit, row, 1);
        infoGrid->addWidget(featureSetIdEdit, row, 2);
        connect(serialNumberButton, &QPushButton::clicked, this, &UpdatePage::slotSerialNumberPressed);
        connect(customerIdButton, &QPushButton::clicked, this, &UpdatePage::slotSetCustomerIDPressed);
    }
    layout->addWidget(new WidgetFold(infoBox));
    layout->addSpacing(kSectionSpacing);

    // New Firmware.
    auto* fileBox = new QGroupBox(tr("New Firmware"));
    auto* fileGrid = new QGridLayout(fileBox);
    fileLabel = new QLabel;
    versionLabel = new QLabel;
    serialLabel = new QLabel;
    // The path and the file's own texts are shown as they are, never as markup.
    for (QLabel* fromFile : {fileLabel, versionLabel, serialLabel})
        fromFile->setTextFormat(Qt::PlainText);
    fileGrid->addWidget(new QLabel(tr("File:")), 0, 0);
    fileGrid->addWidget(fileLabel, 0, 1);
    fileGrid->addWidget(new QLabel(tr("Version:")), 1, 0);
    fileGrid->addWidget(versionLabel, 1, 1);
    fileGrid->addWidget(new QLabel(tr("For device SN:")), 2, 0);
    fileGrid->addWidget(serialLabel, 2, 1);
    fileGrid->addWidget(new QLabel, 3, 0, 1, 2);
    openFirmwareButton = new QPushButton(tr("Open firmware file..."));
    fileGrid->addWidget(openFirmwareButton, 4, 0, 1, 2);
    // A long path must not widen the window; it wraps instead.
    fileLabel->setWordWrap(true);
    layout->addWidget(new WidgetFold(fileBox));
    layout->addSpacing(kSectionSpacing);

    startUpdateButton = new QPushButton(tr("Start update"));
    // Released through canStartUpdate, which needs the link up, a loaded image and no update
    // running.
    startUpdateButton->setEnabled(false);
    layout->addWidget(startUpdateButton);
    layout->addSpacing(kSectionSpacing);

    statusLabel = new QLabel;
    // Hidden together with the progress bar while there is nothing to report. Loading a file or a
    // change of the link hides both again, unless an update is running.
    statusLabel->hide();
    layout->addWidget(statusLabel);

    progressBar = new QProgressBar;
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    progressBar->hide();
    // Qt replaces %p with the percentage and the second percent sign is printed as it is, giving
    // "40% Completed" at 40. A translation has to keep the %p.
    progressBar->setFormat(tr("%p% Completed"));
    progressBar->setAlignment(Qt::AlignCenter);
    progressBar->setObjectName(QStringLiteral("updateProgress"));
    layout->addWidget(progressBar);
    layout->addStretch();

    connect(openFirmwareButton, &QPushButton::clicked, this, &UpdatePage::slotOpenFirmwareFileClicked);
    connect(startUpdateButton, &QPushButton::clicked, this, &UpdatePage::slotStartUpdateClicked);
    return tab;
}

// --- manufacturing rows ----------------------------------------------------------------------

void UpdatePage::slotSerialNumberPressed()
{
    // Sent before the input is looked at, so a press with an empty or invalid number still queries
    // the unit.
    sendSentence(QStringLiteral("VR1,"), QStringLiteral("?"), 20);
    uint32_t serial = 0;
    // The null test comes first because readUnsigned uses the pointer unchecked. Refused input
    // stays in the edit, where it can be corrected.
    if (!serialNumberEdit || !readUnsigned(serialNumberEdit, &serial))
        return;
    // The number is typed in decimal but sent as eight hexadecimal digits with leading zeros: 255
    // goes out as 000000FF. The 32-bit limit in readUnsigned guarantees that it fits.
    sendSentence(QStringLiteral("SN1,"), QString::asprintf("%08X", serial), 20);
    serialNumberEdit->clear();
}

void UpdatePage::slotSetCustomerIDPressed()
{
    sendSentence(QStringLiteral("VR1,"), QStringLiteral("?"), 20);
    uint32_t customer = 0;
    uint32_t featureSet = 0;
    // Both numbers must be valid before either is sent, since they share one sentence.
    // featureSetIdEdit needs no null test of its own because it is created together with
    // customerIdEdit.
    if (!customerIdEdit || !readUnsigned(customerIdEdit, &customer) || !readUnsigned(featureSetIdEdit, &featureSet))
        return;
    // Customer comes first, then feature set, in the same hexadecimal form: 1 and 16 are sent as
    // 00000001,00000010.
    sendSentence(QStringLiteral("CI1,"), QString::asprintf("%08X,%08X", customer, featureSet), 20);
    customerIdEdit->clear();
    featureSetIdEdit->clear();
}
