#pragma once

#include "link/bind/FieldNumbers.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

// Readers for the hexadecimal fields of "SS1" and "LG1" records.

// The whole text is a hexadecimal number from 0 to FFFFFFFF.
inline bool readUnsignedHex(const QString& field, uint32_t& value)
{
    return parseUnsignedField(field, 16, value);
}

// The whole text is a hexadecimal number within the signed 32-bit range.
inline bool readSignedHex(const QString& field, int32_t& value)
{
    return parseSignedHexField(field, value);
}

// A field made only of upper-case F digits carries no value.
inline bool isOnlyF(const QString& field)
{
    if (field.isEmpty())
        return false;
    for (QChar c : field) {
        if (c != QLatin1Char('F'))
            return false;
    }
    return true;
}
