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
    int canUpdateSendPauseMs = 10;       // send pause while a CAN-device update runs
    int restartToBootloaderWaitMs = 400; // after "RS1," when the user accepts the update
    int bootPromptWaitMs = 200;          // after the "#" that keeps the unit in its bootloader
    int writeTimeoutMs = 1000;           // longest a write may block on a stalled port
    int flushTimeoutMs = 200;            // longest a flush waits for the output to drain

    static const LinkTiming& current();
    static void overrideForTests(const LinkTiming& timing);
    static void restoreDefaults();
};
