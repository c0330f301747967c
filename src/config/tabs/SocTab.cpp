#include "config/ConfigPage.h"

#include "widgets/SignalWindowTab.h"

SignalWindowTab* ConfigPage::buildSocTab(QWidget* parent)
{
    return new SignalWindowTab(parent);
}
