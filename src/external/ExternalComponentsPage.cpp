#include "external/ExternalComponentsPage.h"

#include "external/BluetoothModule.h"
#include "external/DisplayUnit.h"

#include <QLabel>
#include <QVBoxLayout>

ExternalComponentsPage::ExternalComponentsPage(QWidget* parent) : QWidget(parent)
{
    auto* title = new QLabel(tr("BMS Bluetooth module"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(new BluetoothModule, 1);
    // The display unit's page, and with it its serial link, exists from start-up on.
    displayUnit = new DisplayUnit;
    layout->addWidget(displayUnit);
}
