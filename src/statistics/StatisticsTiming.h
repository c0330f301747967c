#pragma once

// The statistics page's time values in one place. Production always runs the defaults;
// tests may shorten them with overrideForTests() and restore them with restoreDefaults().
struct StatisticsTiming
{
    int queryIntervalMs = 1000; // "SS1" / "LG1" queries while their tab is on screen
    int sendPauseMs = 20;       // before each sentence the page sends
    int readAttempts = 3;       // queries of one read of the unit's records
    int readWaitMs = 1001;      // per query, for the last record to arrive

    static const StatisticsTiming& current();
    static void overrideForTests(const StatisticsTiming& timing);
    static void restoreDefaults();
};
