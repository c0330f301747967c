#pragma once

#include <QByteArray>
#include <QString>

// Settings of the display-unit page, with their defaults.
namespace displaysettings {

// The key and the initialisation vector of the firmware image header: 16 characters each,
// whose character codes are the 16 bytes (they are not hexadecimal). Read from the settings
// store every time an image is opened, so a changed value applies to the next image.
extern const char kImageKeySetting[];
extern const char kImageIvSetting[];
extern const char kDefaultImageKey[];
extern const char kDefaultImageIv[];

struct ImageKeys
{
    QByteArray key;
    QByteArray iv;
    QString error; // empty when both settings are usable; otherwise names the bad one
};

ImageKeys readImageKeys();

// A stored value as the bytes of a key or vector; empty when it is not 16 Latin-1 characters.
QByteArray keyBytes(const QString& value);

} // namespace displaysettings
