#include "external/ExternalComponentsPage.h"

#include "external/BluetoothModule.h"
#include "external/DisplayUnit.h"
#include "widgets/ClickableLabel.h"
#include "widgets/ContentScrollArea.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

ExternalComponentsPage::ExternalComponentsPage() : QWidget(nullptr)
{
    stack = new QStackedWidget;
    galleryPage = new QWidget;
    galleryLayout = new QVBoxLayout;
    pageLayout = new QVBoxLayout;
    backButton = new QPushButton;

    // Made with the page, so the display unit's link looks for a unit from start-up on.
    auto* displayUnit = new DisplayUnit;
    stack->addWidget(displayUnit);
    gallery.addImage(QStringLiteral(":/images/ext_comps/display_unit.png"), tr("Display Unit"),
                     [displayUnit] { displayUnit->openConfigPage(); });
    auto* bluetoothModule = new BluetoothModule;
    stack->addWidget(bluetoothModule);
    gallery.addImage(QStringLiteral(":/images/ext_comps/bluetooth_module.png"), tr("Bluetooth Module"),
                     [bluetoothModule] { bluetoothModule->openConfigPage(); });

    for (ClickableLabel* picture : gallery.images()) {
        galleryLayout->addWidget(picture, 0, Qt::AlignHCenter);
        connect(picture, &ClickableLabel::clicked, picture, [this, picture] { showComponent(picture); });
    }
    galleryPage->setLayout(galleryLayout);

    backButton->setText(tr("Back to list"));
    backButton->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    backButton->setContentsMargins(0, 0, 0, 0);
    backButton->hide();
    connect(backButton, &QPushButton::clicked, this, &ExternalComponentsPage::backToList);

    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(5);
    pageLayout->addWidget(stack, 2);
    pageLayout->addWidget(backButton, 0);
    setLayout(pageLayout);

    stack->addWidget(galleryPage);
    stack->setCurrentWidget(galleryPage);

    // The component pages keep their fixed sizes; in a smaller window the page scrolls.
    ContentScrollArea::wrapLayoutOf(this);
}

ExternalComponentsPage::~ExternalComponentsPage()
{
    // The back button, then the stack with the gallery page and the component pages; the
    // gallery (a member) goes last, after its pictures.
    delete backButton;
    delete stack;
}

QWidget* ExternalComponentsPage::displayUnitPage() const
{
    return stack->widget(DisplayUnitPage);
}

BluetoothModule* ExternalComponentsPage::bluetoothModulePage() const
{
    return qobject_cast<BluetoothModule*>(stack->widget(BluetoothModulePage));
}

// Runs after the picture's own action (connected first, when the picture was made).
void ExternalComponentsPage::showComponent(QObject* picture)
{
    const int index = gallery.images().indexOf(static_cast<ClickableLabel*>(picture));
    stack->setCurrentIndex(index);
    if (QWidget* current = stack->currentWidget())
        stack->resize(current->sizeHint());
    backButton->show();
}

void ExternalComponentsPage::backToList()
{
    stack->setCurrentWidget(galleryPage);
    backButton->hide();
}
