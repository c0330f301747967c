#include "config/ConfigPage.h"

#include "widgets/SignalWindowTab.h"

SignalWindowTab* ConfigPage::buildToshibaSCiBTab(QWidget* parent)
{
    return new SignalWindowTab(parent);
}
