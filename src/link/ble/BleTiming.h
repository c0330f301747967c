#pragma once

// Timing of the Bluetooth transport, in one place. Production runs these values; tests may
// shorten them through setBleTimingForTests.
struct BleTiming
{
    int idlePassMs = 20;          // longest wait for dongle input in a pass without a sentence link
    int connectedPassMs = 30;     // pause at the end of a pass while the sentence link is up
    int dongleMissingPassMs = 50; // pause of the idle loop after the dongle was not found
    int openRetryMs = 200;        // pause between attempts to open the dongle's port
    int openAttempts = 10;        // attempts before the dongle counts as missing
    int teardownPauseMs = 100;    // lets the dongle take the disconnect before its port closes
    int writeTimeoutMs = 1000;    // longest blocking write to the dongle's port
    // A connection attempt that has not made the module ready after this long is given up.
    // Connecting, discovery, encryption, the parameters read and notifications take well
    // under a second with a module in range; the dongle itself never gives up a connect.
    int connectAttemptMs = 15000;
    // While the module waits for the user's passkey the attempt may take this long instead.
    int passkeyWaitMs = 120000;
    // Longest wait for the dongle's answer to a data write (it answers within milliseconds,
    // unless its output queues behind many notifications). A write still unanswered then
    // counts as sent: the dongle took the bytes, and only a refusal says otherwise.
    int writeAnswerMs = 500;
};

const BleTiming& bleTiming();
void setBleTimingForTests(const BleTiming& timing);
