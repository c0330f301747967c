#pragma once

#include <QCoreApplication>

// The texts of the configuration page that are built outside its own members (the file checker,
// the thermistor window, the device tab frame) are translated with the page's texts:
// ConfigPageText::tr("...") looks them up under "ConfigPage", where lupdate files them too.
struct ConfigPageText
{
    Q_DECLARE_TR_FUNCTIONS(ConfigPage)
};
