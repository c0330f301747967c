/*
 * Keeps one process-wide timing set, handed out by reference.
 */
#include "update/UpdateTiming.h"

namespace {
UpdateTiming g_timing;
}

const UpdateTiming& UpdateTiming::current()
{
    return g_timing;
}

void UpdateTiming::overrideForTests(const UpdateTiming& timing)
{
    g_timing = timing;
}

void UpdateTiming::restoreDefaults()
{
    // A fresh object carries the header's default values.
    g_timing = UpdateTiming();
}
