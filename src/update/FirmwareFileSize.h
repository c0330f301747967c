#pragma once

#include <QtGlobal>

#include <limits>

// Neither kind of firmware file has a size of its own: a control-unit file may hold any
// number of records, a CAN device file any number of lines. What bounds them is the byte
// array the image is kept and sent in, which Qt 5 indexes with an int (less the array's
// header). The readers refuse a file only when its image would not fit there, so this bound
// turns away nothing the program could load at all.
constexpr qint64 kFirmwareHeldMaxBytes = std::numeric_limits<int>::max() - 64;
