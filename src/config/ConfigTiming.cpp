/*
 * Holds the one process-wide set of timing values that current() hands out by reference.
 */
#include "config/ConfigTiming.h"

namespace {
ConfigTiming gTiming;
} // namespace

const ConfigTiming& ConfigTiming::current()
{
    return gTiming;
}

void ConfigTiming::overrideForTests(const ConfigTiming& timing)
{
    gTiming = timing;
}

void ConfigTiming::restoreDefaults()
{
    gTiming = ConfigTiming();
}
