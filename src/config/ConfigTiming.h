#pragma once

// Time values of the configuration page's traffic in one place. Production runs the
// defaults; tests shorten them with overrideForTests() and restore them after.
struct ConfigTiming
{
    // One try of a wait for the unit's reply to one parameter (waitForParamReply, and each
    // query of the read at connection). The unit answers in order, so the reply queues behind
    // the answers to everything asked before it: the try goes on until the rounds of queries
    // that other pages had outstanding when the query went out are complete (at most
    // queuedAnswersLimitMs after the query), and then lasts replyWaitLimitMs from the later of
    // the query and the unit's last answer to a query sent before it (such answers extend it
    // up to queuedAnswersLimitMs after the query), but at least replySilenceMs beyond the
    // rounds' completion. It fails sooner once the unit has sent no complete sentence (other
    // than the answer to the link's keep-alive) for replySilenceMs.
    int replySilenceMs = 1000;
    int replyWaitLimitMs = 3000;
    int queuedAnswersLimitMs = 20000;
    int readTries = 3;           // queries of one parameter before the read gives up
    int writePauseMs = 20;       // pause before a write and before single commands
    int canRestartWaitMs = 1000; // from the reset after a CAN speed change to the new read
    // After the restart that ends a file load, a unit that keeps the link is read again when
    // its start-up banner comes; without a banner (lost on the line) it is read when this
    // runs out. Well beyond the link's keep-alive loss, so a unit that drops the link is read
    // by the reconnection instead.
    int restartBannerLimitMs = 10000;

    static const ConfigTiming& current();
    static void overrideForTests(const ConfigTiming& timing);
    static void restoreDefaults();
};
