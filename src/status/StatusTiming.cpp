/*
 * Holds one StatusTiming, built on first use; overrides assign into it, so references from
 * current() see the change.
 */
#include "status/StatusTiming.h"

namespace {
StatusTiming& active()
{
    static StatusTiming timing;
    return timing;
}
} // namespace

const StatusTiming& StatusTiming::current()
{
    return active();
}

void StatusTiming::overrideForTests(const StatusTiming& timing)
{
    active() = timing;
}

void StatusTiming::restoreDefaults()
{
    active() = StatusTiming();
}
