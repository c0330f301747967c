/*
 * Defines the one program-wide flag, which is off until start-up code sets it.
 */
#include "widgets/ManufacturingMode.h"

bool gManufacturingMode = false;
