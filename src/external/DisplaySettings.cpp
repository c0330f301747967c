/*
 * Reads the key and vector of the firmware image header from the settings store and returns them
 * as bytes, with an error text when one is unusable. A default stands in only for a setting that
 * is absent; a malformed one gives empty bytes.
 */
#include "external/DisplaySettings.h"

#include "external/DisplayImage.h"

#include <QCoreApplication>
#include <QSettings>

namespace displaysettings {

const char kImageKeySetting[] = "DisplayImageKey";
const char kImageIvSetting[] = "DisplayImageIV";
const char kDefaultImageKey[] = "b05d7f3a1c9e8264";
const char kDefaultImageIv[] = "3e9b1f0c8d2a5e47";

QByteArray keyBytes(const QString& value)
{
    if (value.size() != displayimage::kKeySize)
        return {};
    for (const QChar c : value) {
        // Such a character has no Latin-1 byte, so toLatin1 would change it and yield a wrong key
        // with no error.
        if (c.unicode() > 0xFF)
            return {};
    }
    return value.toLatin1();
}

ImageKeys readImageKeys()
{
    QSettings settings;
    ImageKeys keys;
    const struct
    {
        const char* name;
        const char* fallback;
        QByteArray* bytes;
    } entries[] = {{kImageKeySetting, kDefaultImageKey, &keys.key}, {kImageIvSetting, kDefaultImageIv, &keys.iv}};
    for (const auto& entry : entries) {
        const QVariant stored = settings.value(QLatin1String(entry.name), QLatin1String(entry.fallback));
        *entry.bytes = keyBytes(stored.toString());
        // The first error is kept: with both settings bad, the text names the key.
        if (entry.bytes->isEmpty() && keys.error.isEmpty()) {
            keys.error = QCoreApplication::translate("DisplayUnit",
                                                     "The setting \"%1\" must hold exactly 16 Latin-1 characters. "
                                                     "No image can be opened until it is corrected.")
                             .arg(QLatin1String(entry.name));
        }
    }
    return keys;
}

} // namespace displaysettings
