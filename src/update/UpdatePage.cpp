// The update page as a whole: its tabs, the link and access state, received sentences.
#include "update/UpdatePage.h"

#include "link/Communicator.h"
#include "link/bind/Param.h"
#include "update/UpdateTiming.h"
#include "widgets/MessageBox.h"
#include "widgets/SignalWindowTab.h"
#include "widgets/myTabWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTimer>

UpdatePage::ShellHooks UpdatePage::shell;

namespace {

constexpr int kCanDevicesTab = 1;
constexpr int kCanFlagsParameter = 0x1600;
constexpr uint32_t kCanDevicesInUse = 0x4000u | 0x0200u;

// Field `index` of a sentence split at commas (field 0 is the name); empty when missing.
QString field(const QString& sentence, int index)
{
    return sentence.section(QLatin1Char(','), index, index);
}

} // namespace

UpdatePage::UpdatePage(CSntcMap* map, Communicator* transport, QWidget* parent) : BasePage(map, transport, parent)
{
    controlUnitTab = buildControlUnitTab();
    canDevicesTab = buildCanDevicesTab();
    const QStringList titles{tr("Control Unit"), tr("CAN Devices")};

    QList<QShortcut*> shortcuts;
    for (int i = 0; i < titles.size(); ++i)
        shortcuts << new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_0 + i), this);
    tabWidget = new myTabWidget({controlUnitTab, canDevicesTab}, titles, &shortcuts, this);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(tabWidget);

    accessWidgets << discoverButton << canOpenButton;
    chargingBits = 0;
    loggedIn = false;
    tabWidget->setTabEnabled(kCanDevicesTab, false);

    reconnectGuard = new QTimer(this);
    reconnectGuard->setSingleShot(true);
    connect(reconnectGuard, &QTimer::timeout, this, &UpdatePage::onReconnectGuardExpired);

    // The page hears the update progress of whichever transport is current.
    if (transport)
        connect(transport, &CommunicatorBase::sigFirmwareUpdateProgress, this, &UpdatePage::slotUpdateProgress,
                Qt::QueuedConnection);
    connect(&CommunicatorSelector::instance(), &CommunicatorSelector::CommunicatorChanged, this,
            &UpdatePage::onCommunicatorChanged, Qt::DirectConnection);
}

UpdatePage::~UpdatePage() = default;

void UpdatePage::onCommunicatorChanged(CommunicatorSelector::Selection, AbstractCommunicator*)
{
    // BasePage's own handler ran first and stored the new transport.
    QMutexLocker lock(&transportMutex);
    if (transport)
        connect(transport, &CommunicatorBase::sigFirmwareUpdateProgress, this, &UpdatePage::slotUpdateProgress,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
}

// --- received sentences --------------------------------------------------------------------

void UpdatePage::processSentence(const QString& sentence)
{
    if (sentence.startsWith(QLatin1String("VR1"))) {
        const QString family = field(sentence, 1);
        // The transport's text is shared with its worker and written under the transport's
        // own lock; an empty field (a bare "VR1," query echo) names no family.
        if (!family.isEmpty()) {
            if (Communicator* t = currentTransport())
                t->hardwareId = family;
        }
    }
    if (sentence.startsWith(QLatin1String("CS"))) {
        updateChargingState(sentence);
    } else if (sentence.startsWith(QLatin1String("PW1,"))) {
        const QChar level = sentence.size() > 4 ? sentence.at(4) : QChar();
        loggedIn = level.isDigit() && level > QLatin1Char('0');
    }

    if (serialNumberButton) {
        QString version;
        if (Communicator* t = currentTransport())
            version = t->versionSentence;
        const bool ledTest = field(version, 3).contains(QLatin1String("LED_TEST"));
        for (QWidget* w : {static_cast<QWidget*>(serialNumberButton), static_cast<QWidget*>(serialNumberEdit),
                           static_cast<QWidget*>(customerIdButton), static_cast<QWidget*>(customerIdEdit),
                           static_cast<QWidget*>(featureSetIdEdit)})
            w->setVisible(ledTest);
    }
}

void UpdatePage::updateChargingState(const QString& sentence)
{
    static const char* const names[] = {"CS1", "CS2", "CS3", "CS4"};
    for (int bit = 0; bit < 4; ++bit) {
        if (!sentence.startsWith(QLatin1String(names[bit])))
            continue;
        if (field(sentence, 1) == QLatin1String("01"))
            chargingBits |= 1u << bit;
        else
            chargingBits &= ~(1u << bit);
        return;
    }
}

void UpdatePage::showChargingWarning()
{
    MessageBox::warning(this, tr("WARNING!"),
                        tr("Charging is in progress, and the action \nyou are trying to execute may cause \n"
                           "undefined behavior. Please disconnect the \ncharger before and try again."),
                        QMessageBox::Ok);
}

// --- link and access -----------------------------------------------------------------------

bool UpdatePage::canStartUpdate() const
{
    // A second start while one runs would be refused by the transport and then taken for a
    // failure of the first.
    return linkUp && !firmwareImage.isEmpty() && !updateRunning;
}

void UpdatePage::connectionStateChanged(bool connected)
{
    linkUp = connected;
    startUpdateButton->setEnabled(canStartUpdate());
    if (!updateRunning && !failureShown) {
        statusLabel->hide();
        progressBar->hide();
    }
    if (connected) {
        sendSentence(QStringLiteral("VR1,"), QStringLiteral("?"), 20);
        discoverButton->setEnabled(true);
        canUpdateButton->setEnabled(false);
    } else {
        discoverButton->setEnabled(false);
        canUpdateButton->setEnabled(false);
        clearCanDeviceList();
        // A CAN request the worker never began will not be reported; with the link gone
        // there is nothing left to wait for.
        Communicator* t = currentTransport();
        if (canTransferPending && (!t || (!t->canUpdateRequested && !t->canUpdateRunning)))
            canTransferPending = false;
    }
    for (Param* param : bindings())
        updateParamWidgetState(param);
}

void UpdatePage::updateParamWidgetState(Param* param)
{
    if (!param || !param->widget)
        return;
    if (linkUp) {
        param->widget->setEnabled(true);
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(param->widget))
        label->clear();
    param->widget->setEnabled(false);
}

void UpdatePage::setAccessEnabled(bool fullAccess)
{
    accessEnabled = fullAccess;
    for (QWidget* w : accessWidgets)
        w->setEnabled(fullAccess && linkUp);
}

void UpdatePage::slotConfigParamUpdate(int parameter, uint32_t value)
{
    if (parameter != kCanFlagsParameter)
        return;
    const bool inUse = (value & kCanDevicesInUse) == kCanDevicesInUse;
    if (tabWidget->isTabEnabled(kCanDevicesTab) != inUse)
        tabWidget->setTabEnabled(kCanDevicesTab, inUse);
}
