#include "config/ConfigPage.h"

#include "link/Communicator.h"
#include "widgets/SignalWindowTab.h"
#include "widgets/myTabWidget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegExpValidator>
#include <QShortcut>
#include <QSignalMapper>
#include <QTabBar>
#include <QTimer>

ConfigPage::AccessLevelHooks ConfigPage::accessLevel;

namespace {
ConfigPage* gConfigPage = nullptr;
} // namespace

ConfigPage::ConfigPage(CSntcMap* map, Communicator* transport, QWidget* parent) : BasePage(map, transport, parent)
{
    gConfigPage = this;
    setFocusPolicy(Qt::ClickFocus);
    gPinFunctionAssigned = [](int function) {
        const ConfigPage* page = ConfigPage::instance();
        return page && page->isPinFunctionAssigned(function);
    };

    editMapper = new QSignalMapper(this);
    connect(editMapper, &QSignalMapper::mappedInt, this, &ConfigPage::slotValueChanging);
    instantMapper = new QSignalMapper(this);
    connect(instantMapper, &QSignalMapper::mappedInt, this, &ConfigPage::slotValueChanged);

    const int digits[4] = {8, 3, 4, 3};
    for (int i = 0; i < 4; ++i)
        hexValidators[i] =
            new QRegExpValidator(QRegExp(configparam::hexEntryPattern(digits[i]), Qt::CaseSensitive), this);

    replyTimer = new QTimer(this);
    replyTimer->setSingleShot(true);
    connect(replyTimer, &QTimer::timeout, this, &ConfigPage::groupReplyTimedOut);
    replyNotifier = new QTimer(this);
    replyNotifier->setSingleShot(true);

    buildThermistorWindow();

    tabPages << buildManagementTab(parent) << buildGeneralTab(parent) << buildChargingTab(parent)
             << buildBatteryPackTab(parent) << buildSocTab(parent) << buildPinMappingTab(parent)
             << buildCanDevicesTab(parent) << buildToshibaSCiBTab(parent) << buildMasterSlaveTab(parent);
    tabTitles << tr("Management") << tr("General") << tr("Charging") << tr("Battery Pack") << tr("SOC")
              << tr("Pin Mapping") << tr("CAN Devices") << tr("Toshiba SCiB") << tr("Master/Slave");
    // The builders keep the device and master/slave pages; a builder still empty leaves
    // them to the frame.
    if (!canDevicesTabPage)
        canDevicesTabPage = qobject_cast<SignalWindowTab*>(tabPages.at(6));
    if (!scibTabPage)
        scibTabPage = qobject_cast<SignalWindowTab*>(tabPages.at(7));
    if (!masterSlaveTabPage)
        masterSlaveTabPage = qobject_cast<SignalWindowTab*>(tabPages.at(8));

    for (int i = 0; i < tabPages.size(); ++i) {
        auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+%1").arg(i)), this);
        shortcut->setContext(Qt::WindowShortcut);
        shortcuts << shortcut;
    }
    tabWidget = new myTabWidget(tabPages, tabTitles, &shortcuts, this);
    // No fixed minimum width: the size the tabs ask for reaches the window, so a tab whose
    // captions are long (translations, customer firmware rows) widens the window, as far as
    // the screen allows, instead of having its captions cut short; beyond that it scrolls.
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(tabWidget);

    managementButtons = QList<QWidget*>{loginButton, setPasswordButton, logoutButton, saveButton, loadButton};
    restrictedWidgets = QList<QWidget*>{
        calibrateCellsButton, calibrateExternalButton, resetCurrentButton,  defaultsButton,  setSocButton,
        resetButton,          setDateTimeButton,       canDiscoverButton,   canCommitButton, scibCommitButton,
        parallelRadioButton,  seriesRadioButton,       splitterCommitButton};

    for (int section : {6, 1, 2, 3, 4, 5})
        setSectionVisible(section, false);
    undockTab(masterSlaveTabPage);
    undockTab(scibTabPage);
}

ConfigPage::~ConfigPage()
{
    if (gConfigPage == this) {
        gConfigPage = nullptr;
        gPinFunctionAssigned = nullptr;
    }
    // The groups are the page's; the records are owned through their groups. The lists are
    // emptied first: the widgets die after this body, and a focus change they cause may still
    // ask the page to commit.
    const QMap<int, ParamGroup*> owned = paramGroups;
    paramGroups.clear();
    paramList.clear();
    readQueue.clear();
    for (ParamGroup* g : owned) {
        qDeleteAll(g->params);
        delete g;
    }
}

ConfigPage* ConfigPage::instance()
{
    return gConfigPage;
}

// --- sections ------------------------------------------------------------------------------

QWidget* ConfigPage::addSectionWidget(QWidget* widget, int section)
{
    QList<QWidget*>& list = sections[section];
    if (widget && !list.contains(widget))
        list.append(widget);
    return widget;
}

void ConfigPage::setSectionVisible(int section, bool visible)
{
    const QList<QWidget*> list = sections.value(section);
    for (QWidget* widget : list) {
        if (!visible || isWidgetUnsupported(widget))
            widget->hide();
        else
            widget->show();
    }
}

void ConfigPage::showSectionWidgets(int section, int count)
{
    const QList<QWidget*> list = sections.value(section);
    for (int i = 0; i < list.size(); ++i)
        list.at(i)->setVisible(i < count);
}

bool ConfigPage::isPinFunctionAssigned(int function) const
{
    for (ParamGroup* g : paramGroups) {
        if (g->identifier < 0x0800 || g->identifier > 0x080F)
            continue;
        for (const ConfigParam* p : qAsConst(g->params)) {
            if (p->widgetKind == kComboBox && static_cast<int>(g->rawValue & 0x7Fu) == function)
                return true;
        }
    }
    return false;
}

// --- tabs ------------------------------------------------------------------------------------

int ConfigPage::tabCount() const
{
    return tabWidget ? tabWidget->count() : 0;
}

void ConfigPage::setTabEnabled(int index, bool enabled)
{
    if (tabWidget)
        tabWidget->setTabEnabled(index, enabled);
}

bool ConfigPage::isTabInBar(QWidget* page) const
{
    return tabWidget && page && tabWidget->indexOf(page) >= 0;
}

void ConfigPage::undockTab(QWidget* page)
{
    if (!isTabInBar(page))
        return;
    tabWidget->removeTab(tabWidget->indexOf(page));
}

// myTabWidget::insertTabAt skips only floating pages when it turns the page's place in the
// page list into a tab-bar position, so after a removal it would put "Toshiba SCiB" behind
// "Master/Slave". The page goes in at its logical place and is then moved behind the last
// docked page that comes before it in the page list.
void ConfigPage::dockTab(QWidget* page, const QString& title)
{
    if (!tabWidget || !page || isTabInBar(page))
        return;
    const int logical = tabPages.indexOf(page);
    if (logical < 0)
        return;
    tabWidget->insertTabAt(logical, page, title);
    const int at = tabWidget->indexOf(page);
    if (at < 0)
        return;
    int wanted = 0;
    for (int k = 0; k < logical; ++k) {
        if (isTabInBar(tabPages.at(k)))
            ++wanted;
    }
    if (wanted != at)
        tabWidget->tabBar()->moveTab(at, wanted);
}

void ConfigPage::applyFlagTabRules()
{
    const ParamGroup* flags = group(0x1600);
    if (!flags || !flags->received || !tabWidget)
        return;
    const bool mayEnable = !accessLevel.get || accessLevel.get() > 0;
    auto apply = [this, mayEnable](QWidget* page, bool allowed) {
        const int at = tabWidget->indexOf(page);
        if (at < 0)
            return;
        const bool wanted = allowed && mayEnable;
        if (tabWidget->isTabEnabled(at) != wanted)
            tabWidget->setTabEnabled(at, wanted);
    };
    apply(canDevicesTabPage, (flags->rawValue & 0x4200u) == 0x4200u);
    apply(scibTabPage, (flags->rawValue & 0x4200u) == 0x4200u);
    if (hardwareKnown && hardwareFamily == 2)
        apply(masterSlaveTabPage, (flags->rawValue & 0x804200u) == 0x804200u);
}

void ConfigPage::setAccessLevel(uint8_t level)
{
    if (accessLevel.set)
        accessLevel.set(level);
    // The main dialog enables every tab from level 1 on; the flag rules take theirs back.
    applyFlagTabRules();
}

// A click on the page's own background takes the focus, so the main dialog commits the edit
// of the field the user leaves.
void ConfigPage::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    event->accept();
}
