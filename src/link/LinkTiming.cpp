/*
 * Keeps one shared timing set; references from current() see later overrides and restores.
 */
#include "link/LinkTiming.h"

namespace {
LinkTiming g_timing;
}

const LinkTiming& LinkTiming::current()
{
    return g_timing;
}
void LinkTiming::overrideForTests(const LinkTiming& timing)
{
    g_timing = timing;
}
void LinkTiming::restoreDefaults()
{
    g_timing = LinkTiming();
}
