#include "config/ConfigPage.h"

// Consistency rules between dependent parameters, run before a changed parameter is written.
void ConfigPage::applyParamRules(int) {}
