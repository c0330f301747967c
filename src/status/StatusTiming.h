#pragma once

// The status page's time values in one place. Production runs the defaults; tests shorten
// them with overrideForTests() and put them back with restoreDefaults().
struct StatusTiming
{
    // The poll under "Active Polling". A round the unit is still answering holds the next
    // one back (RoundPacer, PacingTiming).
    int pollPeriodMs = 1000;

    static const StatusTiming& current();
    static void overrideForTests(const StatusTiming& timing);
    static void restoreDefaults();
};
