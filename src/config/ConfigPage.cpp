#include "config/ConfigPage.h"

#include "link/Communicator.h"
#include "link/ConfigBackup.h"
#include "link/bind/CellGroupTable.h"
#include "link/bind/Param.h"
#include "update/canConfig.h"
#include "widgets/InputDialog.h"
#include "widgets/MessageBox.h"
#include "widgets/SignalWindowTab.h"
#include "widgets/myTabWidget.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

ConfigPage::AccessLevelHooks ConfigPage::accessLevel;

namespace {
ConfigPage* gConfigPage = nullptr;
constexpr int kFirstPinMapping = 0x800;
constexpr int kLastPinMapping = 0x80F;
constexpr int kCellsStringCount = 0x13;
constexpr int kCellCount = 0x100;
constexpr int kStatusParameters[] = {0x10, 0x13, 0x100, 0x111, 0x1600, 0x1800, 0x1E00};
constexpr int kQuerySpacingMs = 50;
} // namespace

ConfigPage::ConfigPage(CSntcMap* map, Communicator* transport, QWidget* parent) : BasePage(map, transport, parent)
{
    gConfigPage = this;
    gPinFunctionAssigned = [](int function) {
        const ConfigPage* page = ConfigPage::instance();
        return page && page->isPinFunctionAssigned(function);
    };
    auto* general = new SignalWindowTab(nullptr);
    auto* note = new QLabel(tr("Parameters of the connected control unit."), general);
    note->setAlignment(Qt::AlignCenter);
    auto* login = new QPushButton(tr("Login"), general);
    connect(login, &QPushButton::clicked, this, &ConfigPage::slotLoginPressed);
    auto* generalLayout = new QVBoxLayout(general);
    generalLayout->addWidget(note);
    generalLayout->addWidget(login, 0, Qt::AlignHCenter);
    tabWidget = new myTabWidget({general}, {tr("Management")}, nullptr, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabWidget);
}

ConfigPage::~ConfigPage()
{
    if (gConfigPage == this) {
        gConfigPage = nullptr;
        gPinFunctionAssigned = nullptr;
    }
}

ConfigPage* ConfigPage::instance()
{
    return gConfigPage;
}

bool ConfigPage::isPinFunctionAssigned(int function) const
{
    for (auto it = pinMappingValues.cbegin(); it != pinMappingValues.cend(); ++it)
        if (static_cast<int>(it.value() & 0x7Fu) == function)
            return true;
    return false;
}

void ConfigPage::setPinMappingValue(int identifier, uint32_t raw)
{
    if (identifier >= kFirstPinMapping && identifier <= kLastPinMapping)
        pinMappingValues.insert(identifier, raw);
}

// The login answer carries the granted level as the first digit of its field.
void ConfigPage::processSentence(const QString& sentence)
{
    if (sentence.startsWith(QLatin1String("CF2,"))) {
        takeParameterReply(sentence);
        return;
    }
    if (!sentence.startsWith(QLatin1String("PW1,")) || !accessLevel.set)
        return;
    const QChar level = sentence.size() > 4 ? sentence.at(4) : QChar();
    accessLevel.set(level.isDigit() ? uint8_t(level.digitValue()) : 0);
}

void ConfigPage::connectionStateChanged(bool up)
{
    linkUp = up;
    if (accessLevel.set)
        accessLevel.set(0);
    if (!up) {
        hardwareFamily = 0;
        hardwareKnown = false;
        pendingQueries.clear();
        receivedParameters.clear();
        return;
    }
    pendingQueries.clear();
    for (int id : kStatusParameters)
        pendingQueries << id;
    for (int id = kFirstPinMapping; id <= kLastPinMapping; ++id)
        pendingQueries << id;
    queryNextStatusParameter();
}

void ConfigPage::queryNextStatusParameter()
{
    if (pendingQueries.isEmpty() || !linkUp)
        return;
    sendSentence(QStringLiteral("CF2,%1,").arg(pendingQueries.takeFirst(), 4, 16, QLatin1Char('0')).toUpper(),
                 QStringLiteral("?"), 0);
    if (!pendingQueries.isEmpty())
        QTimer::singleShot(kQuerySpacingMs, this, &ConfigPage::queryNextStatusParameter);
}

// "CF2,<id>,<value>": both hexadecimal; the value is at most 32 bits wide.
void ConfigPage::takeParameterReply(const QString& sentence)
{
    const QStringList fields = sentence.split(QLatin1Char(','));
    if (fields.size() < 3 || fields.at(1).size() != 4 || fields.at(2).isEmpty() || fields.at(2).size() > 8)
        return;
    bool idOk = false, valueOk = false;
    const int id = fields.at(1).toInt(&idOk, 16);
    const uint32_t value = fields.at(2).toUInt(&valueOk, 16);
    if (!idOk || !valueOk)
        return;
    if (id >= kFirstPinMapping && id <= kLastPinMapping) {
        setPinMappingValue(id, value);
        return;
    }
    if (std::find(std::begin(kStatusParameters), std::end(kStatusParameters), id) == std::end(kStatusParameters))
        return;
    receivedParameters.insert(id, value);
    emit sigConfigParamUpdate(id, value);
    if ((id == kCellsStringCount || id == kCellCount) && receivedParameters.contains(kCellsStringCount) &&
        receivedParameters.contains(kCellCount)) {
        // The table refuses 32 strings or more and then keeps its previous count.
        const uint32_t strings = qMax<uint32_t>(1, receivedParameters.value(kCellsStringCount));
        if (strings >= 32)
            return;
        cellgroups::setStringCount(strings);
        for (uint32_t i = 0; i < strings; ++i)
            cellgroups::setCellsInString(int(i), int(receivedParameters.value(kCellCount) / strings));
    }
}

void ConfigPage::commitChangedParams(QWidget*, QWidget*) {}

int ConfigPage::tabCount() const
{
    return tabWidget ? tabWidget->count() : 0;
}

void ConfigPage::setTabEnabled(int index, bool enabled)
{
    if (tabWidget)
        tabWidget->setTabEnabled(index, enabled);
}

void ConfigPage::slotReceivedVersionString(QString sentence)
{
    if (!sentence.startsWith(QLatin1String("VR1")) || hardwareKnown)
        return;
    takeHardwareFamily(sentence);
}

// The worker waits for the login dialog to be handled; whatever the user does, tell it so.
void ConfigPage::slotLoginPressed()
{
    // One entry at a time: a login request arriving while the entry is open (it runs its own
    // event loop) is answered by the open one.
    static bool entryOpen = false;
    if (entryOpen)
        return;
    entryOpen = true;
    const uint8_t level = accessLevel.get ? accessLevel.get() : 0;
    if (level < 2) {
        bool ok = false;
        const QString password = InputDialog::getText(nullptr, tr("Enter login password"),
                                                      level == 0 ? tr("Level 1 password:") : tr("Level 2 password:"),
                                                      QLineEdit::Password, QString(), &ok);
        if (ok && !password.isEmpty())
            sendSentence(QStringLiteral("PW1,"), password, 20);
    }
    entryOpen = false;
    Communicator* t = currentTransport();
    if (t && t->loginAwaited)
        t->passwordEntered = true;
    if (t)
        t->passwordEntryOpen = false;
}

// Until the parameter restore exists, end the restore at once so the worker reconnects
// instead of waiting for it; the backup counts as restored, so the unit is not factory-reset
// again at its next connection.
void ConfigPage::slotLoadConfigurationFromHardDrive()
{
    Communicator* t = currentTransport();
    if (!t)
        return;
    bool ok = false;
    const uint32_t serial = t->versionSentence.section(QLatin1Char(','), 2, 2).toUInt(&ok, 16);
    if (ok)
        ConfigBackup::markRestored(serial);
    sendSentence(QStringLiteral("RS1,"), QString(), 20);
    t->configMode = false;
    t->restoreRunning = false;
    t->connected = false;
}

void ConfigPage::slotCanDeviceOperationStatus(int, int) {}

void ConfigPage::slotToshibaSCiBOperationStatus(int, int) {}

void ConfigPage::slotCanSplitterConfigFinish(int) {}

// Until the page's CAN actions exist, the sorting questions are still asked and answered:
// the engine holds the unit in configuration mode until it has its answer.
void ConfigPage::slotCanDeviceSortingRequest(uint8_t request)
{
    canConfig* engine = canConfig::instance();
    if (!engine)
        return;
    if (request > 1) {
        engine->answerSortingRequest(2, false);
        return;
    }
    QMessageBox box;
    box.setText(QStringLiteral("Cells sorting!"));
    box.setInformativeText(request == 0
                               ? QStringLiteral("There are some cells to sort.\nIt will take some time. Continue?")
                               : QStringLiteral("Sorting of cells failed.\nRetry?"));
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    const int answer = MessageBox::exec(box);
    engine = canConfig::instance(); // the box ran an event loop
    if (!engine)
        return;
    if (answer == QMessageBox::Ok)
        engine->answerSortingRequest(request, true);
    else if (answer == QMessageBox::Cancel)
        engine->answerSortingRequest(request, false);
    else
        engine->answerSortingRequest(2, false);
}

void ConfigPage::slotCGMGen2StatusUpdate(uint32_t, uint32_t, uint32_t, uint32_t) {}
