#include "config/ConfigPage.h"

// The thermistor curve and temperature calibration window.
void ConfigPage::buildThermistorWindow() {}
void ConfigPage::showThermistorWindow() {}
