#include "config/ConfigPage.h"

#include "widgets/SignalWindowTab.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// For now the tab holds the login button of the page's first version.
SignalWindowTab* ConfigPage::buildManagementTab(QWidget* parent)
{
    auto* tab = new SignalWindowTab(parent);
    auto* note = new QLabel(tr("Parameters of the connected control unit."), tab);
    note->setAlignment(Qt::AlignCenter);
    loginButton = new QPushButton(tr("Login"), tab);
    connect(loginButton, &QPushButton::clicked, this, &ConfigPage::slotLoginPressed);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(note);
    layout->addWidget(loginButton, 0, Qt::AlignHCenter);
    return tab;
}
