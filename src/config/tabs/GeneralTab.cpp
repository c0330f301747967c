#include "config/ConfigPage.h"

#include "widgets/SignalWindowTab.h"

SignalWindowTab* ConfigPage::buildGeneralTab(QWidget* parent)
{
    return new SignalWindowTab(parent);
}
