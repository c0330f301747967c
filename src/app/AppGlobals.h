#pragma once

#include <QString>

// Process-wide values fixed at start-up.
extern QString gLanguage;       // user-interface language code, e.g. "de"; empty for none
extern bool gManufacturingMode; // "-m" on the command line: serial number and customer id tools
