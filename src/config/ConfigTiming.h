#pragma once

// Time values of the configuration page's traffic in one place. Production runs the
// defaults; tests shorten them with overrideForTests() and restore them after.
struct ConfigTiming
{
    // One try of a wait for the unit's reply to one parameter (waitForParamReply, and each
    // query of the read at connection). The unit answers in order, so the reply queues behind
    // the answers to the rounds of queries that other pages had outstanding when the query
    // went out: the try goes on until those rounds are complete (at most queuedAnswersLimitMs
    // after the query), and then lasts replyWaitLimitMs from the query, but at least
    // replySilenceMs beyond their completion. It fails sooner once the unit has sent no
    // complete sentence (other than the answer to the link's keep-alive) for replySilenceMs.
    int replySilenceMs = 1000;
    int replyWaitLimitMs = 3000;
    int queuedAnswersLimitMs = 20000;
    int readTries = 3;           // queries of one parameter before the read gives up
    int writePauseMs = 20;       // pause before a write and before single commands
    int canRestartWaitMs = 1000; // from the reset after a CAN speed change to the new read

    static const ConfigTiming& current();
    static void overrideForTests(const ConfigTiming& timing);
    static void restoreDefaults();
};
