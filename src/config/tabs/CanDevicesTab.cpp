#include "config/ConfigPage.h"

#include "widgets/SignalWindowTab.h"

SignalWindowTab* ConfigPage::buildCanDevicesTab(QWidget* parent)
{
    return new SignalWindowTab(parent);
}
