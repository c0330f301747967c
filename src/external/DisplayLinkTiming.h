#pragma once

// Every wait of the display unit's link and of the conversation on top of it, in one place.
// Production always runs the defaults below; tests may shorten them through
// overrideForTests() before they create the objects that read them.
struct DisplayLinkTiming
{
    int scanIntervalMs = 200;          // port check; a scan runs only when the open port is gone
    int connectionCheckMs = 500;       // a newly opened port must answer the hello within this
    int upgradeStartWatchdogMs = 5000; // first answer expected after "Start upgrade"
    int upgradeStepWatchdogMs = 3000;  // next answer expected after an erase, write or resend reply

    static const DisplayLinkTiming& current();

    // Test-only seam: replaces the values until restoreDefaults().
    static void overrideForTests(const DisplayLinkTiming& timing);
    static void restoreDefaults();
};
