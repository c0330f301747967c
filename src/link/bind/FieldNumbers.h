#pragma once

#include <QString>
#include <cstdint>

// Strict readers for the numeric fields of received sentences. A field is a number only
// when every character is a digit of the base; values that do not fit the result type are
// rejected rather than wrapped.

// Unsigned 32-bit in base 10 or 16. Leading zeros are allowed.
bool parseUnsignedField(const QString& field, int base, uint32_t& value);

// Signed 32-bit in base 16 with an optional leading '-'.
bool parseSignedHexField(const QString& field, int32_t& value);

// A hexadecimal field read as a two's-complement number of its own width (4 bits per
// digit): "FF" is -1, "80" is -128, "7F" is 127. Fields starting with 0-7 are read as
// parseSignedHexField does. Widths up to 64 bits.
bool parseTwosComplementHexField(const QString& field, int64_t& value);
