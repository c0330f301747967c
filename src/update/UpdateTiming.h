#pragma once

// Time values of the update page. Production runs the defaults; tests shorten them with
// overrideForTests() and put them back with restoreDefaults().
struct UpdateTiming
{
    // After "Update complete." (or a restore that will be retried), how long the page waits
    // for the unit's next configuration report before it gives the window back.
    int reconnectWaitMs = 120000;

    static const UpdateTiming& current();
    static void overrideForTests(const UpdateTiming& timing);
    static void restoreDefaults();
};
