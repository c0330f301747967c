/*
 * Holds the pack's cell counts in process-wide state; setStringCount must run before
 * setCellsInString, which drops strings at or past the current count.
 */
#include "link/bind/CellGroupTable.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace cellgroups {

namespace {
int sStringCount = 0;
std::array<int, kMaxStrings> sCellsInString{};
} // namespace

void setStringCount(unsigned count)
{
    if (count < unsigned(kMaxStrings))
        sStringCount = int(count);
}

int stringCount()
{
    return sStringCount;
}

void setCellsInString(int string, int count)
{
    if (string >= 0 && string < sStringCount && count >= 0)
        sCellsInString[size_t(string)] = count;
}

int cellsInString(int string)
{
    if (string < 0 || string >= kMaxStrings)
        return 0;
    return sCellsInString[size_t(string)];
}

QVector<int> cellTable()
{
    return QVector<int>(sCellsInString.begin(), sCellsInString.end());
}

void reset()
{
    sStringCount = 0;
    sCellsInString.fill(0);
}

qint64 firstCellOfString(const QVector<int>& cellsPerString, qint64 string)
{
    qint64 sum = 0;
    // With counts 12, 10 and 8, string 2 starts at cell 22; a number past the table gives the
    // total, 30, and a negative one gives 0.
    const qint64 end = std::min<qint64>(string, cellsPerString.size());
    for (qint64 k = 0; k < end; ++k)
        sum += std::max(0, cellsPerString[int(k)]);
    return sum;
}

} // namespace cellgroups
