#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// The display unit's firmware image ("*.img"): a 32-byte header, encrypted with AES-128 in
// CBC mode without padding, then the body, which goes to the unit's bootloader as stored.
// The decrypted header is text: the version as three two-digit decimal pairs (characters
// 0-5), four unused characters, then the release year, month and day as hexadecimal
// digits (characters 10-13, 14-15, 16-17), ended by its first zero byte.
//
// Pure functions: no file, no widget, no setting. The key and the initialisation vector
// come from the caller (they are settings of the program).
namespace displayimage {

constexpr int kHeaderSize = 32;
constexpr int kCipherBlock = 16;
constexpr int kKeySize = 16;
// Larger files are not taken as images: the unit's whole flash is far smaller, and a file
// chosen by mistake must not be read into memory whole.
constexpr int kMaxImageSize = 16 * 1024 * 1024;

// AES-128-CBC over whole 16-byte blocks through OpenSSL, no padding. key and iv are 16
// bytes each and taken anew on every call; length must be a multiple of 16. False (and
// the output untouched) on a length that is not, or when the cipher fails.
bool decrypt(uint8_t* output, const uint8_t* input, uint32_t length, const uint8_t* key, const uint8_t* iv);
bool encrypt(uint8_t* output, const uint8_t* input, uint32_t length, const uint8_t* key, const uint8_t* iv);

// The same on byte arrays; an empty result on failure (wrong sizes included).
QByteArray decrypt(const QByteArray& input, const QByteArray& key, const QByteArray& iv);
QByteArray encrypt(const QByteArray& input, const QByteArray& key, const QByteArray& iv);

struct HeaderInfo
{
    bool valid = false;
    QString version;     // "1.2.10"
    QString releaseDate; // "2017-05-23"
};

// Decrypts and checks the header at the start of an image. A file shorter than the header
// is invalid.
HeaderInfo readHeader(const QByteArray& image, const QByteArray& key, const QByteArray& iv);

// Checks a decrypted header text (what readHeader does after decrypting).
HeaderInfo parseHeaderText(const QString& text);

// What the bootloader is sent: the image without its header, zero-padded to a multiple of 16.
QByteArray bootloaderBody(const QByteArray& image);

// Builds an image: the header text (padded with zero bytes to 32) encrypted, then the body.
// For tests and tools that need images made with a given key.
QByteArray makeImage(const QByteArray& headerText, const QByteArray& body, const QByteArray& key, const QByteArray& iv);

} // namespace displayimage
