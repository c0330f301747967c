#include "link/bind/FieldNumbers.h"

namespace {

int digitValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return 99;
}

// Reads digits of the base into a 64-bit value; false on an empty text, a foreign
// character or a value above limit.
bool accumulate(const QString& text, int from, int base, uint64_t limit, uint64_t& value)
{
    if (from >= text.size())
        return false;
    uint64_t v = 0;
    for (int i = from; i < text.size(); ++i) {
        const int d = digitValue(text.at(i));
        if (d >= base)
            return false;
        if (v > (limit - static_cast<uint64_t>(d)) / static_cast<uint64_t>(base))
            return false;
        v = v * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
    }
    value = v;
    return true;
}

} // namespace

bool parseUnsignedField(const QString& field, int base, uint32_t& value)
{
    uint64_t v = 0;
    if (!accumulate(field, 0, base, 0xFFFFFFFFull, v))
        return false;
    value = static_cast<uint32_t>(v);
    return true;
}

bool parseSignedHexField(const QString& field, int32_t& value)
{
    const bool negative = field.startsWith(QLatin1Char('-'));
    uint64_t v = 0;
    if (!accumulate(field, negative ? 1 : 0, 16, negative ? 0x80000000ull : 0x7FFFFFFFull, v))
        return false;
    value = negative ? static_cast<int32_t>(-static_cast<int64_t>(v)) : static_cast<int32_t>(v);
    return true;
}

bool parseTwosComplementHexField(const QString& field, int64_t& value)
{
    if (field.isEmpty())
        return false;
    const int first = digitValue(field.at(0));
    if (first < 8 || first > 15) {
        int32_t v32 = 0;
        if (!parseSignedHexField(field, v32))
            return false;
        value = v32;
        return true;
    }
    // Negative: the field minus 16^n. Done by sign extension of the n*4-bit pattern, so a
    // 16-digit field does not need 16^16, which no 64-bit type holds.
    const int bits = field.size() * 4;
    if (bits > 64)
        return false;
    uint64_t pattern = 0;
    if (!accumulate(field, 0, 16, ~0ull, pattern))
        return false;
    if (bits < 64)
        pattern |= ~0ull << bits;
    value = static_cast<int64_t>(pattern);
    return true;
}
