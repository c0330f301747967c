#pragma once

#include <QVector>

// The thermistor curve of the calibration window, without widgets: a 100 kOhm NTC read by a
// 10-bit ADC in a divider with 100 kOhm, at the 39 temperatures -40 to 150 degrees C.
namespace thermistorcurve {

constexpr int kRows = 39;
constexpr int kPoints = kRows - 2;

// Temperature of a row, degrees C.
int temperature(int row);
// The standard thermistor's resistance at a row, ohms.
double defaultResistance(int row);
// The standard curve's ADC reading at a row (floor of the divider reading).
int referenceAdc(int row);
// The unrounded ADC reading of a resistance: 1024 R / (R + 100000).
double adcOf(double resistance);

struct Result
{
    QVector<double> adc;         // kPoints values, rows 1 to 37
    QVector<double> temperature; // kPoints values
    QVector<int> badRows;        // rows that keep the curve from being drawn
};

// The new curve from the 39 resistances (a value <= 0 counts as missing) and the
// coefficients (beta and gamma in thousandths, delta in degrees C): each inner point's
// temperature is taken from its neighbours, bent by beta and gamma and shifted by delta.
// Empty adc when a row is missing or two rows two apart read the same ADC value (badRows
// names them).
Result newCurve(const QVector<double>& resistances, int beta, int gamma, int delta);

} // namespace thermistorcurve
