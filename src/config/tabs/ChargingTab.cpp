#include "config/ConfigPage.h"

#include "widgets/SignalWindowTab.h"

SignalWindowTab* ConfigPage::buildChargingTab(QWidget* parent)
{
    return new SignalWindowTab(parent);
}
