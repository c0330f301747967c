#include "external/ExternalComponentsPage.h"

#include <QLabel>
#include <QVBoxLayout>

ExternalComponentsPage::ExternalComponentsPage(QWidget* parent) : QWidget(parent)
{
    auto* note = new QLabel(tr("Display unit and Bluetooth module."));
    note->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
}
