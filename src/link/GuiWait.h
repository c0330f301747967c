#pragma once

#include <functional>

// A wait in the calling thread's event loop that lets every event through except user input
// (clicks, keys, closing a window): timers, repaints and queued signals run, so answers
// arriving from the worker are seen, but nothing the user does can tear down what the
// waiting code uses. finished() is checked after every wake, at least every
// LinkTiming::guiWaitPollMs; it must re-check any object it reads (a QPointer), because
// other queued work runs meanwhile. Returns whether finished() held before limitMs passed
// (limitMs < 0: no limit).
bool waitExcludingUserInput(const std::function<bool()>& finished, int limitMs);
