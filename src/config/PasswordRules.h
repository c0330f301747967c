#pragma once

#include <QString>

// What the unit can take as a password. A sentence field ends at a comma, so a password
// holding one would be cut short by the unit; it stores bytes, so a new password keeps to
// characters every keyboard can type again (printable ASCII). A password set earlier, by
// other means, may hold further Latin-1 letters, so a login only refuses what can never be
// sent: commas and control characters.
namespace passwordrules {

enum class NewPasswordCheck {
    Ok,         // empty (protection off) or 4 to 8 printable ASCII characters without a comma
    Length,     // 1 to 3 or more than 8 characters
    Characters, // a comma or a character outside printable ASCII
};

NewPasswordCheck checkNewPassword(const QString& password);

// True when the typed login password can go out as a sentence field.
bool isSendableLoginPassword(const QString& password);

} // namespace passwordrules
