/*
 * Tests passwords character by character: a new one must meet a length and a strict character
 * range, a login one only has to be sendable.
 */
#include "config/PasswordRules.h"

namespace passwordrules {

NewPasswordCheck checkNewPassword(const QString& password)
{
    // Empty has to pass before the length test, which would refuse it.
    if (password.isEmpty())
        return NewPasswordCheck::Ok;
    if (password.size() < 4 || password.size() > 8)
        return NewPasswordCheck::Length;
    for (const QChar c : password) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E || c == QLatin1Char(','))
            return NewPasswordCheck::Characters;
    }
    return NewPasswordCheck::Ok;
}

bool isSendableLoginPassword(const QString& password)
{
    for (const QChar c : password) {
        const ushort u = c.unicode();
        if (c == QLatin1Char(',') || u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0))
            return false;
    }
    return true;
}

} // namespace passwordrules
