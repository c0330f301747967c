#pragma once

// Every time value of the control-unit link in one place. Production always runs the
// defaults below; tests may shorten them with overrideForTests() before any transport
// runs, and restore them with restoreDefaults().
struct LinkTiming
{
    int keepAliveIntervalMs = 1000;      // silence before the next keep-alive query, per query
    int keepAliveLossMs = 3999;          // silence above this declares the link lost
    int reconnectPauseMs = 1000;         // pause after a handshake pass that found no unit
    int connectedPassMs = 30;            // pause per worker pass while connected
    int handshakeReplyWaitMs = 100;      // wait after each version query of the handshake
    int handshakeAttempts = 4;           // version queries per port
    int probeWaitMs = 1000;              // longest wait for another link's probe of a port to end
    int canUpdateSendPauseMs = 10;       // send pause while a CAN-device update runs
    int restartToBootloaderWaitMs = 400; // after "RS1," when the user accepts the update
    int bootPromptWaitMs = 200;          // after the "#" that keeps the unit in its bootloader
    int writeTimeoutMs = 1000;           // longest a firmware record write may take on a stalled port
    int flushTimeoutMs = 200;            // longest a flush waits for the output to drain
    // Sentences are written by the worker from a bounded queue; a sentence the port does not
    // take (the unit holds XOFF) waits there. Held back longer than this, the hold is logged
    // and reported (sigOutputHeld); the queue never makes a sender wait.
    int outputHeldLimitMs = 2000;
    int outgoingQueueLimit = 64; // sentences waiting for the port; more are dropped and reported
    int guiWaitPollMs = 5;       // step of a GUI-thread wait for the unit's answer (configuration mode)

    // The system's serial port list (every port scan of the program reads it).
    int portListRefreshMs = 60000; // re-listed at least this often, even when no device node came or went
    int portListSettleMs = 3000;   // re-listed on every call this long after a node came or went

    // Configuration mode, login and the restore after a firmware update.
    int configModeTries = 3;          // "CM1," commands before configuration mode counts as refused
    int configModeSettleMs = 500;     // after each "CM1," before its answer is looked for
    int configModeEnterWaitMs = 1000; // per try, for the answer that sets configuration mode
    int configModeLeaveWaitMs = 100;  // per try, for the answer that clears it
    int loginQueryWaitMs = 400;       // after "PW1,?" before its answer is looked for
    int loginAnswerWaitMs = 10000;    // longest wait for the unit's "PW1" answer (level or password)
    int loginPollMs = 100;            // between two looks at that answer
    // Longest the worker keeps the unit in configuration mode while the user types the
    // password; after it the login fails rather than holding the link for ever.
    int passwordEntryLimitMs = 120000;
    int keepConfigModeMs = 500; // "CM1," with "1" while the password dialog is open
    int keepLinkAliveMs = 1001; // "VR1," with "?" while the password dialog is open
    int restartPollMs = 1500;   // one look for the unit's start-up after "RS1,"
    int restartPolls = 5;       // looks before the restart counts as failed
    int restartSettleMs = 500;  // after the start-up banner, before configuration mode

    // Control-unit firmware transfer.
    int bootQueryWaitMs = 100;   // after each version query while seeking the bootloader
    int bootRestartWaitMs = 300; // after "RS1," before looking for the bootloader's prompt
    int bootAckBudgetMs = 2250;  // longest wait for a record's acknowledgement (150 x 15 ms)
    int bootAckPollMs = 1;       // step of that wait: the port is polled, not slept on

    // CAN-device firmware transfer.
    int canSettleMs = 100;          // twice, before the device is selected
    int canSelectWaitMs = 250;      // after each select command
    int canBetweenSelectsMs = 50;   // between two select commands
    int canEraseWaitMs = 350;       // after the erase command
    int canFinishWaitMs = 2000;     // after the finish command (the device checks its CRC)
    int canFirstRecordWaitMs = 800; // after the first record of an image
    int canRecordWaitMs = 50;       // after every later record
    int canSizedCycleMs = 100;      // per answer check of a sized record (5 checks)
    int canSizedPauseMs = 500;      // after each sized record

    static const LinkTiming& current();
    static void overrideForTests(const LinkTiming& timing);
    static void restoreDefaults();
};
