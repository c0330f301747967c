#pragma once

#include <QDateTime>
#include <cstdint>

// BMS time: seconds since 2000-01-01 00:00:00 of the unit's wall clock, no time zone. Read
// as UTC so the unit's wall-clock time is shown unchanged.
inline QDateTime bmsTimeToDateTime(uint32_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(seconds) + 946684800, Qt::UTC);
}
