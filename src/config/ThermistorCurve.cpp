/*
 * Turns a table of resistances into points of temperature over ADC reading. newCurve() converts
 * each row with adcOf(), stops at unusable rows, then computes each inner row from its two
 * neighbours; the first and last rows serve only as neighbours and give no point of their own.
 */
#include "config/ThermistorCurve.h"

namespace thermistorcurve {

namespace {

const double kResistance[kRows] = {3666000, 2638000, 1917000, 1406000, 1041000, 777800, 586100, 445300, 340900, 263100,
                                   204400,  160000,  126100,  100000,  79810,   64080,  51750,  42020,  35310,  28160,
                                   23220,   19250,   16020,   13400,   11260,   9496,   8042,   6837,   5835,   4998,
                                   4296,    3705,    3206,    2783,    2423,    2116,   1854,   1628,   1434};
const int kReferenceAdc[kRows] = {996, 986, 973, 956, 934, 907, 874, 836, 791, 741, 687, 630, 571,
                                  512, 454, 399, 349, 302, 267, 224, 192, 165, 141, 121, 103, 88,
                                  76,  65,  56,  48,  42,  36,  31,  27,  24,  21,  18,  16,  14};

} // namespace

int temperature(int row)
{
    return -40 + 5 * row;
}

double defaultResistance(int row)
{
    return row >= 0 && row < kRows ? kResistance[row] : 0.0;
}

int referenceAdc(int row)
{
    return row >= 0 && row < kRows ? kReferenceAdc[row] : 0;
}

double adcOf(double resistance)
{
    return 1024.0 * resistance / (resistance + 100000.0);
}

Result newCurve(const QVector<double>& resistances, int beta, int gamma, int delta)
{
    Result r;
    QVector<double> x;
    QVector<double> t;
    for (int row = 0; row < kRows; ++row) {
        const double resistance = resistances.value(row, 0.0);
        // Written as a negation so that NaN is caught too.
        if (!(resistance > 0.0)) {
            r.badRows.append(row);
            continue;
        }
        x.append(adcOf(resistance));
        t.append(temperature(row));
    }
    // Skipped rows leave x shorter than kRows, so the indexing below would run past its end.
    if (!r.badRows.isEmpty())
        return r;
    // Equal readings two rows apart would make the divisor below zero.
    for (int k = 0; k + 2 < kRows; ++k) {
        if (x[k] == x[k + 2])
            r.badRows.append(k + 2);
    }
    if (!r.badRows.isEmpty())
        return r;
    QVector<double> bent = t;
    for (int k = 0; k < kPoints; ++k) {
        // With beta and gamma at 1000 and delta at 0 this is linear interpolation: readings 996,
        // 986, 973 between -40 and -30 degrees give (-30 * 10 - 40 * 13) / 23, about -35.7.
        bent[k + 1] = delta + (t[k + 2] * (beta * x[k] - gamma * x[k + 1]) / 1000.0 + t[k] * (x[k + 1] - x[k + 2])) /
                                  (x[k] - x[k + 2]);
    }
    r.adc = x.mid(1, kPoints);
    r.temperature = bent.mid(1, kPoints);
    return r;
}

} // namespace thermistorcurve
