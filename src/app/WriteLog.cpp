/*
 * Defines writeLog with an empty body: text and level are dropped.
 */
#include "app/WriteLog.h"

void writeLog(const QString&, int32_t) {}
