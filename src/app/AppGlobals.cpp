#include "app/AppGlobals.h"

QString gLanguage;
bool gManufacturingMode = false;
