#include "config/ConfigPage.h"

#include "widgets/SignalWindowTab.h"

SignalWindowTab* ConfigPage::buildMasterSlaveTab(QWidget* parent)
{
    return new SignalWindowTab(parent);
}
