/*
 * Holds the process-wide timing set, read by reference and replaced whole.
 */
#include "link/ble/BleTiming.h"

namespace {
BleTiming g_timing;
}

const BleTiming& bleTiming()
{
    return g_timing;
}
void setBleTimingForTests(const BleTiming& timing)
{
    g_timing = timing;
}
