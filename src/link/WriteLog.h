#pragma once

#include <QString>
#include <cstdint>
#include <functional>

// The one entry point of the communication log, callable from any thread, also while the
// caller holds a transport's port or queue mutex. It takes no lock of its own and hands
// the text and level to the registered writer, returning when the writer returns. While
// no writer is registered (before the main dialog exists, after it is gone) a call does
// nothing: the line is neither written nor held.
void writeLog(const QString& text, int32_t level);

// The writer behind writeLog. The main dialog registers its own log writer when it is
// built and clears it before it is destroyed (after its transport has stopped); tests
// register a writer to capture lines. The writer serialises its callers itself.
using LogWriter = std::function<void(const QString& text, int32_t level)>;
void setLogWriter(LogWriter writer);
void clearLogWriter();
