#include "config/ConfigPage.h"

#include "widgets/SignalWindowTab.h"

SignalWindowTab* ConfigPage::buildBatteryPackTab(QWidget* parent)
{
    return new SignalWindowTab(parent);
}
