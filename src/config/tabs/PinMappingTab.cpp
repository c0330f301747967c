#include "config/ConfigPage.h"

#include "widgets/SignalWindowTab.h"

SignalWindowTab* ConfigPage::buildPinMappingTab(QWidget* parent)
{
    return new SignalWindowTab(parent);
}
