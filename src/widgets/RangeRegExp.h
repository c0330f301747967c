#pragma once

#include <QRegExp>
#include <QString>

// Builds the pattern of a line-edit validator that accepts exactly the decimal numbers from
// lower to upper written with `decimals` decimal places ("." or "," as the separator). The
// limits may come in either order. When a limit is negative (or the range cannot be written
// out, see the .cpp) the output is left unchanged. Only the low byte of `decimals` counts.
void buildRangeRegExp(QRegExp& output, double lower, double upper, int decimals);

// The same pattern as text; empty where the overload above would leave its output unchanged.
QString buildRangeRegExp(double lower, double upper, int decimals);
