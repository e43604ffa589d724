/*
 * Keeps a font and its colour in one binary settings value, converted through the font blob layout
 * in both directions; a read gives back the designed font whenever the value is absent, unreadable
 * or does not decode.
 */
#include "fontsettings.h"

#include "fontblob.h"
#include "settings.h"

FontWithColour ReadRegFont(const QString& key, const QString& name,
                           const FontWithColour& designed) {
    const BinaryValue value = ReadRegBinary(key, name);
    // Any status but Present keeps the designed font, including the WrongType that a failed read
    // reports.
    if (value.status != BinaryValue::Status::Present)
        return designed;
    const std::optional<FontBlob> blob = DecodeFontBlob(value.data);
    return blob ? FontFromBlob(*blob) : designed;
}

void WriteRegFont(const QString& key, const QString& name, const FontWithColour& font) {
    WriteRegBinary(key, name, EncodeFontBlob(BlobFromFont(font)));
}

FontWithColour ReadSetting(const FontSetting& setting, const FontWithColour& designed) {
    return ReadRegFont(SettingsKey, QLatin1String(setting.name), designed);
}

void WriteSetting(const FontSetting& setting, const FontWithColour& font) {
    WriteRegFont(SettingsKey, QLatin1String(setting.name), font);
}
