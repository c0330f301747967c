#include "widgets/RangeRegExp.h"

#include <QPair>
#include <QStringList>
#include <QVector>
#include <cmath>
#include <cstdint>

namespace {

using Block = QPair<qint64, qint64>;

// Anything scaled beyond this cannot be rounded exactly in a double, and the validator
// pattern would be meaningless; such ranges are refused instead of overflowing.
constexpr double kLargestScaled = 1e15;

// s with its trailing zeros and its lowest non-zero digit turned into nines (0 gives 9):
// the end of the widest block of equal leading digits that starts at s.
qint64 upperEndFrom(qint64 s)
{
    if (s == 0)
        return 9;
    qint64 unit = 1;
    while ((s / unit) % 10 == 0)
        unit *= 10;
    // Replace the lowest non-zero digit and everything below it by nines.
    return (s / (unit * 10)) * (unit * 10) + (unit * 10 - 1);
}

// t with its trailing nines and its lowest digit that is not 9 turned into zeros (all nines
// give 0): the start of the widest block of equal leading digits that ends at t.
qint64 lowerEndFrom(qint64 t)
{
    qint64 unit = 1;
    while (t / unit > 0 && (t / unit) % 10 == 9)
        unit *= 10;
    if (t / unit == 0)
        return 0;
    return (t / (unit * 10)) * (unit * 10);
}

int digitCount(qint64 v)
{
    int n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

QString blockPattern(const Block& block, int decimals)
{
    const int width = std::max(digitCount(block.second), decimals + 1);
    const QString a = QString::number(block.first).rightJustified(width, QLatin1Char('0'));
    const QString b = QString::number(block.second).rightJustified(width, QLatin1Char('0'));
    QString piece;
    for (int i = 0; i < width; ++i) {
        if (decimals > 0 && i == width - decimals)
            piece += QStringLiteral("(\\.|\\,)");
        const QChar lo = std::min(a.at(i), b.at(i));
        const QChar hi = std::max(a.at(i), b.at(i));
        if (lo == hi)
            piece += lo;
        else
            piece += QLatin1Char('[') + lo + QLatin1Char('-') + hi + QLatin1Char(']');
    }
    return piece;
}

bool rangePattern(double lower, double upper, int decimals, QString* pattern)
{
    if (lower > upper)
        std::swap(lower, upper);
    if (!(lower >= 0) || !(upper >= 0)) // also refuses NaN
        return false;
    const int d = decimals & 0xff;
    const double scale = std::pow(10.0, d);
    const double lowScaled = std::round(lower * scale);
    const double highScaled = std::round(upper * scale);
    if (!std::isfinite(highScaled) || highScaled > kLargestScaled)
        return false;
    const qint64 low = static_cast<qint64>(lowScaled);
    const qint64 high = static_cast<qint64>(highScaled);

    QVector<Block> ascending;
    qint64 s = low;
    for (;;) {
        const qint64 e = upperEndFrom(s);
        if (e > high)
            break;
        ascending.append({s, e});
        s = e + 1;
    }
    QVector<Block> descending;
    qint64 t = high;
    for (;;) {
        const qint64 z = lowerEndFrom(t);
        if (z <= low)
            break;
        descending.append({z, t});
        t = z - 1;
    }
    if (s <= t)
        ascending.append({s, t});
    for (int i = descending.size() - 1; i >= 0; --i)
        ascending.append(descending.at(i));

    QStringList pieces;
    for (const Block& block : ascending)
        pieces << blockPattern(block, d);
    *pattern = pieces.join(QLatin1Char('|'));
    return true;
}

} // namespace

void buildRangeRegExp(QRegExp& output, double lower, double upper, int decimals)
{
    QString pattern;
    if (rangePattern(lower, upper, decimals, &pattern))
        output.setPattern(pattern);
}

QString buildRangeRegExp(double lower, double upper, int decimals)
{
    QString pattern;
    rangePattern(lower, upper, decimals, &pattern);
    return pattern;
}
