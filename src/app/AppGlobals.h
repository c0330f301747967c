#pragma once

#include "widgets/ManufacturingMode.h"

#include <QString>

// Process-wide values fixed at start-up.
extern QString gLanguage; // user-interface language code, e.g. "de"; empty for none
