#pragma once

// Time values of the configuration page's traffic in one place. Production runs the
// defaults; tests shorten them with overrideForTests() and restore them after.
struct ConfigTiming
{
    // A wait for the unit's reply to one parameter fails once the unit has sent no complete
    // sentence (other than the answer to the link's keep-alive) for replySilenceMs. While other sentences keep coming
    // (a busy line: the event log, the status answers) it goes on, but never beyond replyWaitLimitMs in all.
    int replySilenceMs = 1000;
    int replyWaitLimitMs = 10000;
    int readTries = 3;           // queries of one parameter before the read gives up
    int writePauseMs = 20;       // pause before a write and before single commands
    int canRestartWaitMs = 1000; // from the reset after a CAN speed change to the new read

    static const ConfigTiming& current();
    static void overrideForTests(const ConfigTiming& timing);
    static void restoreDefaults();
};
