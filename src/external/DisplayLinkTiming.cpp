/*
 * Keeps one set of waits, built on first use; current() returns it by reference and the other
 * functions overwrite it in place.
 */
#include "external/DisplayLinkTiming.h"

namespace {
DisplayLinkTiming& active()
{
    static DisplayLinkTiming timing;
    return timing;
}
} // namespace

const DisplayLinkTiming& DisplayLinkTiming::current()
{
    return active();
}

void DisplayLinkTiming::overrideForTests(const DisplayLinkTiming& timing)
{
    active() = timing;
}

void DisplayLinkTiming::restoreDefaults()
{
    active() = DisplayLinkTiming();
}
