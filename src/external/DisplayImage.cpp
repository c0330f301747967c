/*
 * Encrypts and decrypts whole blocks, and builds and reads firmware images on top of that. The
 * encrypt and decrypt overloads all end in the pointer form of runCipher; the array form checks
 * key and vector sizes first, since bare pointers carry none. readHeader decrypts the header and
 * hands its text to parseHeaderText, while makeImage goes the other way. bootloaderBody only cuts
 * and pads, without the cipher.
 */
#include "external/DisplayImage.h"

#include <QStringList>
#include <openssl/evp.h>

#include <algorithm>
#include <memory>

namespace displayimage {

namespace {

bool runCipher(bool encrypting, uint8_t* output, const uint8_t* input, uint32_t length, const uint8_t* key,
               const uint8_t* iv)
{
    // The upper limit keeps int(length) plus one block, the buffer size used below, within an int.
    if (length % kCipherBlock != 0 || length > uint32_t(INT32_MAX - kCipherBlock))
        return false;
    if (length == 0)
        return true;
    // The unique_ptr frees the context on every return path, failures included.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!context)
        return false;
    if (EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key, iv, encrypting ? 1 : 0) != 1)
        return false;
    // Whole blocks in, whole blocks out: the header carries no padding.
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    // The result goes to a buffer of its own first, so a failing call leaves the output as
    // it was and the output may be the input.
    QByteArray result(int(length) + kCipherBlock, '\0');
    // The buffer has one spare block because an OpenSSL update may write up to a block more than
    // it was given.
    auto* out = reinterpret_cast<unsigned char*>(result.data());
    int written = 0;
    int tail = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, input, int(length)) != 1)
        return false;
    if (EVP_CipherFinal_ex(context.get(), out + written, &tail) != 1)
        return false;
    if (written + tail != int(length))
        return false;
    std::copy(out, out + length, output);
    return true;
}

// An empty input passes the checks and gives an empty array, which looks the same as a failure.
QByteArray runCipher(bool encrypting, const QByteArray& input, const QByteArray& key, const QByteArray& iv)
{
    if (key.size() != kKeySize || iv.size() != kCipherBlock || input.size() % kCipherBlock != 0)
        return {};
    QByteArray output(input.size(), '\0');
    if (!runCipher(encrypting, reinterpret_cast<uint8_t*>(output.data()),
                   reinterpret_cast<const uint8_t*>(input.constData()), uint32_t(input.size()),
                   reinterpret_cast<const uint8_t*>(key.constData()), reinterpret_cast<const uint8_t*>(iv.constData())))
        return {};
    return output;
}

} // namespace

bool decrypt(uint8_t* output, const uint8_t* input, uint32_t length, const uint8_t* key, const uint8_t* iv)
{
    return runCipher(false, output, input, length, key, iv);
}

bool encrypt(uint8_t* output, const uint8_t* input, uint32_t length, const uint8_t* key, const uint8_t* iv)
{
    return runCipher(true, output, input, length, key, iv);
}

QByteArray decrypt(const QByteArray& input, const QByteArray& key, const QByteArray& iv)
{
    return runCipher(false, input, key, iv);
}

QByteArray encrypt(const QByteArray& input, const QByteArray& key, const QByteArray& iv)
{
    return runCipher(true, input, key, iv);
}

// The text 010210, four ignored characters, then 07E10517 give version 1.2.10 and date 2017-05-23:
// the version pairs are decimal, the date fields hexadecimal (0x07E1 is 2017, 0x17 is 23).
HeaderInfo parseHeaderText(const QString& text)
{
    HeaderInfo info;
    QStringList parts;
    for (int at = 0; at < 6; at += 2) {
        bool ok = false;
        const uint part = text.mid(at, 2).toUInt(&ok, 10);
        if (!ok || part > 255)
            return info;
        // Going through a number drops a leading zero, so 02 becomes 2.
        parts << QString::number(part);
    }
    info.version = parts.join(QLatin1Char('.'));

    // Fields that do not parse count as 0; the checks below then catch them.
    const uint year = text.mid(10, 4).toUInt(nullptr, 16);
    const uint month = text.mid(14, 2).toUInt(nullptr, 16);
    const uint day = text.mid(16, 2).toUInt(nullptr, 16);
    const QString date =
        QStringLiteral("%1-%2-%3").arg(year).arg(month, 2, 10, QLatin1Char('0')).arg(day, 2, 10, QLatin1Char('0'));
    // The checks read the date text back, so a year of fewer than four digits puts "-" into
    // the year and fails.
    bool yearOk = false, monthOk = false, dayOk = false;
    const int yearText = date.left(4).toInt(&yearOk, 10);
    const int monthText = date.mid(5, 2).toInt(&monthOk, 10);
    const int dayText = date.mid(8, 2).toInt(&dayOk, 10);
    // A rejected date returns a fresh HeaderInfo, so the version already parsed is not handed out
    // with it.
    if (!yearOk || yearText <= 1999 || !monthOk || monthText > 12 || !dayOk || dayText > 31)
        return HeaderInfo();
    info.releaseDate = date;
    info.valid = true;
    return info;
}

HeaderInfo readHeader(const QByteArray& image, const QByteArray& key, const QByteArray& iv)
{
    if (image.size() < kHeaderSize)
        return HeaderInfo();
    QByteArray plain = decrypt(image.left(kHeaderSize), key, iv);
    // Empty means the cipher failed or a size was wrong. With no padding to check, a wrong key
    // still decrypts, so validity rests on the text checks.
    if (plain.isEmpty())
        return HeaderInfo();
    const int zero = plain.indexOf('\0');
    if (zero >= 0)
        plain.truncate(zero);
    return parseHeaderText(QString::fromLatin1(plain));
}

QByteArray bootloaderBody(const QByteArray& image)
{
    QByteArray body = image.mid(kHeaderSize);
    // A body of 100 bytes leaves 4 over, so 12 zeros bring it to 112; a body of whole blocks gets
    // none.
    const int remainder = body.size() % kCipherBlock;
    if (remainder != 0)
        body.append(kCipherBlock - remainder, '\0');
    return body;
}

QByteArray makeImage(const QByteArray& headerText, const QByteArray& body, const QByteArray& key, const QByteArray& iv)
{
    // Cutting to the header size first keeps the pad count on the next line from going negative.
    QByteArray header = headerText.left(kHeaderSize);
    header.append(kHeaderSize - header.size(), '\0');
    const QByteArray encrypted = encrypt(header, key, iv);
    if (encrypted.isEmpty())
        return {};
    return encrypted + body;
}

} // namespace displayimage
