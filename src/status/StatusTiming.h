#pragma once

// The status page's time values in one place. Production runs the defaults; tests shorten
// them with overrideForTests() and put them back with restoreDefaults().
struct StatusTiming
{
    int pollPeriodMs = 1000; // the poll under "Active Polling"
    // A poll round counts as answered once the unit's answer to its last query ("RS2") has
    // come in; until then the timer's next round is held back, so a line slower than the poll
    // never builds a backlog. A unit that never answers "RS2" is still polled this often.
    int pollAnswerWaitLimitMs = 5000;

    static const StatusTiming& current();
    static void overrideForTests(const StatusTiming& timing);
    static void restoreDefaults();
};
