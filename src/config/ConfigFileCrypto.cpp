/*
 * Seals a unit password into the text of a protected line and opens such a line again, using
 * OpenSSL. The caller first gets a key from deriveKey(), with the same salt and iterations that
 * are in the line, and hands it to sealLine() or openLine(). Failure travels as an empty byte
 * array, which the later steps refuse by its size. Buffers that held a password or a failed key
 * are wiped on the way out.
 */
#include "config/ConfigFileCrypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace configcrypto {

namespace {

constexpr int kKeyBytes = 32;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The context frees itself on every return path. It may be null, so the callers test it first in
// their chain of calls.
CipherContext newContext()
{
    return CipherContext(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
}

// Wipes a buffer that held a password or a key before it is released.
void wipe(QByteArray& bytes)
{
    // OPENSSL_cleanse() is not optimised away as a plain fill before release may be. Pass a buffer
    // that no other QByteArray shares: data() detaches, and the wipe would then reach only the new
    // copy.
    if (!bytes.isEmpty())
        OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
    bytes.clear();
}

const unsigned char* data(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

} // namespace

QByteArray deriveKey(const QString& passphrase, const QByteArray& salt, int iterations)
{
    QByteArray secret = passphrase.toUtf8();
    QByteArray key(kKeyBytes, '\0');
    const int ok = PKCS5_PBKDF2_HMAC(secret.constData(), secret.size(), data(salt), salt.size(), iterations,
                                     EVP_sha256(), key.size(), reinterpret_cast<unsigned char*>(key.data()));
    wipe(secret);
    // wipe() also empties the key, which is how the caller learns of the failure.
    if (ok != 1)
        wipe(key);
    return key;
}

QByteArray randomBytes(int count)
{
    QByteArray bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1)
        return QByteArray();
    return bytes;
}

QByteArray sealLine(const QString& password, int level, const QByteArray& key, const QByteArray& salt, int iterations,
                    const QByteArray& nonce)
{
    if (key.size() != kKeyBytes || salt.size() != configfile::kSaltBytes || nonce.size() != configfile::kNonceBytes)
        return QByteArray();
    const QByteArray associated = configfile::protectedLineAssociated(level, iterations, salt, nonce);
    QByteArray plain = password.toLatin1();
    // GCM adds no padding, so the ciphertext is as long as the password: 8 characters give 8 + 16
    // = 24 bytes, or 32 in base64.
    QByteArray sealed(plain.size() + configfile::kTagBytes, '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    CipherContext ctx = newContext();
    int written = 0;
    int tail = 0;
    // The order matters: cipher, nonce length, then key and nonce, since the length must be known
    // when the nonce is set. The associated text goes in with a null output before the password,
    // and the tag exists only after the final step. The second update overwrites the count of the
    // first, so "written" ends as the ciphertext length.
    const bool ok =
        ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, nonce.size(), nullptr) == 1 &&
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, data(key), data(nonce)) == 1 &&
        EVP_EncryptUpdate(ctx.get(), nullptr, &written, data(associated), associated.size()) == 1 &&
        EVP_EncryptUpdate(ctx.get(), out, &written, data(plain), plain.size()) == 1 &&
        EVP_EncryptFinal_ex(ctx.get(), out + written, &tail) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, configfile::kTagBytes, out + plain.size()) == 1;
    wipe(plain);
    if (!ok)
        return QByteArray();
    return associated + ' ' + sealed.toBase64();
}

OpenResult openLine(const configfile::ProtectedLine& line, const QByteArray& key, QString* password)
{
    // Negative when the sealed field is shorter than a tag, as in a default ProtectedLine.
    const int textBytes = line.sealed.size() - configfile::kTagBytes;
    if (key.size() != kKeyBytes || textBytes < 0)
        return OpenResult::Failed;
    QByteArray plain(textBytes, '\0');
    QByteArray tag = line.sealed.right(configfile::kTagBytes);
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    CipherContext ctx = newContext();
    int written = 0;
    int tail = 0;
    // Mirrors sealLine(), with only the first textBytes of the sealed field decrypted. The
    // expected tag has to be set before the final step, which compares it.
    const bool ready =
        ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, line.nonce.size(), nullptr) == 1 &&
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, data(key), data(line.nonce)) == 1 &&
        EVP_DecryptUpdate(ctx.get(), nullptr, &written, data(line.associated), line.associated.size()) == 1 &&
        EVP_DecryptUpdate(ctx.get(), out, &written, data(line.sealed), textBytes) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, tag.size(), tag.data()) == 1;
    // An error up to here says nothing about the passphrase, hence a result of its own.
    if (!ready) {
        wipe(plain);
        return OpenResult::Failed;
    }
    // The tag decides: nothing of the plain text is used unless it matches.
    if (EVP_DecryptFinal_ex(ctx.get(), out + written, &tail) != 1) {
        wipe(plain);
        return OpenResult::WrongPassphrase;
    }
    *password = QString::fromLatin1(plain);
    wipe(plain);
    return OpenResult::Ok;
}

} // namespace configcrypto
