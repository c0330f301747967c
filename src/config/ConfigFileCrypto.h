#pragma once

#include "config/ConfigFileCheck.h"

#include <QByteArray>
#include <QString>

// The protected password line of a configuration file. The unit password is sealed with
// AES-256-GCM under a key derived from the user's passphrase by PBKDF2-HMAC-SHA256 with a
// random salt; the line's other fields are authenticated with it, so a changed level or
// derivation count makes the line unreadable instead of sending something else.
//
// The derivation is slow on purpose (a guessed passphrase costs as much as a right one):
// callers in the GUI thread run it elsewhere (ConfigFiles.cpp).
namespace configcrypto {

constexpr int kIterations = 600000;

// The key for a passphrase and salt; empty when the library failed.
QByteArray deriveKey(const QString& passphrase, const QByteArray& salt, int iterations);

// The whole line for a password of the given login level, sealed with a key from deriveKey()
// over `salt`; empty when the library failed. salt and nonce must be fresh random bytes
// (randomBytes()).
QByteArray sealLine(const QString& password, int level, const QByteArray& key, const QByteArray& salt, int iterations,
                    const QByteArray& nonce);

// Fresh random bytes from the system's generator; empty when it failed.
QByteArray randomBytes(int count);

enum class OpenResult {
    Ok,
    WrongPassphrase, // or a line changed after it was written: the tag does not match
    Failed,          // the library failed
};

// Opens a checked protected line with the key derived from its salt and iterations.
OpenResult openLine(const configfile::ProtectedLine& line, const QByteArray& key, QString* password);

} // namespace configcrypto
