/*
 * Builds a tab of action buttons that uses no catalogue rows. Each button is created and placed by
 * addButton, kept in a member of the page and connected to a page slot, so the actions themselves
 * run in those slots. Two foldable groups stand one above the other, with the reset button below
 * them in the outer grid.
 */
#include "config/ConfigPage.h"

#include "widgets/MyGroupBox.h"
#include "widgets/SignalWindowTab.h"
#include "widgets/Tip.h"
#include "widgets/WidgetFold.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

// The "Management" tab: login and passwords, configuration files and defaults, and the
// restart of the unit. The login rules (ConfigAccess.cpp) rewrite the security buttons.

namespace {

// An empty tip text creates no Tip at all, which lets a caller attach its own. The grid must
// already be installed on a widget or end up in one, as the button is created without a parent.
QPushButton* addButton(QGridLayout* grid, const QString& text, const QString& tip, int row, int column,
                       int columnSpan = 1)
{
    auto* button = new QPushButton(text);
    grid->addWidget(button, row, column, 1, columnSpan);
    if (!tip.isEmpty())
        new Tip(button, tip, Tip::Top, 200, 10000, Tip::KeepWhenHidden);
    return button;
}

} // namespace

SignalWindowTab* ConfigPage::buildManagementTab(QWidget* parent)
{
    auto* tab = new SignalWindowTab(parent);
    auto* grid = new QGridLayout(tab);

    auto* security = new MyGroupBox(tr("Security"));
    auto* securityGrid = new QGridLayout(security);
    loginButton = addButton(securityGrid, tr("Login..."), QString(), 0, 0);
    // Created here and not through addButton, which returns just the button, because the page
    // keeps the pointer to this tip.
    loginTip = new Tip(loginButton, tr("Login with password to enable configuration parameters change."), Tip::Top, 200,
                       10000, Tip::KeepWhenHidden);
    setPasswordButton = addButton(securityGrid, tr("Set password..."),
                                  tr("Sets the configuration protection password. Must be logged in first.<br>"
                                     "Password must be from 4 to 8 characters long.<br>Enter empty password to "
                                     "disable it."),
                                  0, 1);
    logoutButton = addButton(securityGrid, tr("Logout"), QString(), 1, 0, 2);
    // Signals and slots are matched by their text at run time: a renamed slot still compiles, but
    // the connection then fails with no more than a Qt warning.
    connect(loginButton, SIGNAL(clicked()), this, SLOT(slotLoginPressed()));
    connect(setPasswordButton, SIGNAL(clicked()), this, SLOT(slotSetPasswordPressed()));
    connect(logoutButton, SIGNAL(clicked()), this, SLOT(slotLogoutPressed()));

    auto* configuration = new MyGroupBox(tr("Configuration"));
    auto* configurationGrid = new QGridLayout(configuration);
    saveButton = addButton(configurationGrid, tr("Save..."), tr("Saves the active configuration to local file."), 0, 0);
    loadButton = addButton(configurationGrid, tr("Load..."), tr("Loads the active configuration to local file."), 0, 1);
    defaultsButton =
        addButton(configurationGrid, tr("Defaults..."), tr("Restores factory default configuration of BMS."), 0, 2);
    connect(saveButton, SIGNAL(clicked()), this, SLOT(slotSaveConfigPressed()));
    connect(loadButton, SIGNAL(clicked()), this, SLOT(slotLoadConfigPressed()));
    connect(defaultsButton, SIGNAL(clicked()), this, SLOT(slotRestoreDefaultsPressed()));

    // An empty label in column 3, which gets the whole column stretch below, soaks up the spare
    // width so that the groups in columns 0 to 2 stay at the left.
    grid->addWidget(new QLabel, 0, 3, Qt::AlignLeft);
    grid->addWidget(new WidgetFold(security), 0, 0, 1, 3);
    grid->addWidget(new WidgetFold(configuration), 1, 0, 1, 3);
    resetButton = addButton(grid, tr("Reset BMS"), tr("Resets the BMS Control Unit."), 2, 0);
    connect(resetButton, SIGNAL(clicked()), this, SLOT(slotResetBMSPressed()));
    // Row 3 does the same for the height and keeps the content at the top.
    grid->addWidget(new QLabel, 3, 0);
    grid->setColumnStretch(3, 100);
    grid->setRowStretch(3, 1);
    return tab;
}
