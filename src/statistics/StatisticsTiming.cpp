/*
 * Holds the one set of timing values for the whole process, which current() hands out and the
 * other two functions replace.
 */
#include "statistics/StatisticsTiming.h"

namespace {
StatisticsTiming& active()
{
    static StatisticsTiming timing;
    return timing;
}
} // namespace

const StatisticsTiming& StatisticsTiming::current()
{
    return active();
}

void StatisticsTiming::overrideForTests(const StatisticsTiming& timing)
{
    active() = timing;
}

void StatisticsTiming::restoreDefaults()
{
    active() = StatisticsTiming();
}
