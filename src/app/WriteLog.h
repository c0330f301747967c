#pragma once

#include <QString>
#include <cstdint>

// The one entry point of the communication log, callable from any thread. Does nothing
// while there is no main dialog.
void writeLog(const QString& text, int32_t level);
