// The Windows store: the registry under HKEY_CURRENT_USER, with the exact value types
// other installations use (REG_DWORD, REG_SZ, REG_MULTI_SZ, REG_BINARY). QSettings
// cannot serve here: it would write the binary values as text.
#include "settings.h"
#include "settingsbackend.h"
#include "settingsblobs.h"

#include <windows.h>

#include <vector>

namespace {

// Hands the QString's own zero-terminated UTF-16 buffer to the wide-character registry calls. The
// pointer is valid only while that QString lives, and each use here passes it within a single
// call.
const wchar_t* W(const QString& text) {
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

// An open registry key, closed when it goes out of scope.
class RegKey {
public:
    // Opens the key only for reading and never creates it. A missing key or any failure leaves a
    // null handle, and each reader then returns its "missing" result so the caller uses its
    // default.
    static RegKey OpenForReading(const QString& key) {
        RegKey k;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, W(key), 0, KEY_READ, &k.key_) != ERROR_SUCCESS)
            k.key_ = nullptr;
        return k;
    }
    // Opens the key, creating it when it is missing. On failure the handle stays null and the
    // write methods do nothing.
    static RegKey OpenForWriting(const QString& key) {
        RegKey k;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, W(key), 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_READ | KEY_WRITE, nullptr, &k.key_, nullptr) != ERROR_SUCCESS)
            k.key_ = nullptr;
        return k;
    }
    // The key can only be moved. The moved-from object keeps a null handle, so one destructor
    // closes the key; this is what lets the two factories return by value.
    RegKey(RegKey&& other) noexcept : key_(other.key_) { other.key_ = nullptr; }
    RegKey(const RegKey&) = delete;
    RegKey& operator=(const RegKey&) = delete;
    ~RegKey() {
        if (key_)
            RegCloseKey(key_);
    }
    explicit operator bool() const { return key_ != nullptr; }

    // The value's type and data; false when it does not exist or cannot be read.
    bool Query(const QString& name, DWORD& type, QByteArray& data) const {
        // Makes two calls. The first passes no buffer and only learns the size; the second fills a
        // buffer of that size. If the value grew in between, the second call does not succeed and
        // Query returns false.
        DWORD size = 0;
        if (RegQueryValueExW(key_, W(name), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
            return false;
        data.resize(static_cast<qsizetype>(size));
        return RegQueryValueExW(key_, W(name), nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                                &size) == ERROR_SUCCESS;
    }
    // Checks whether the value exists without reading its data. This lets ReadStrings and
    // ReadBinary tell a missing value (the default) from one that exists but cannot be read.
    bool Exists(const QString& name) const {
        return RegQueryValueExW(key_, W(name), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
    }
    // Returns the registry status so that WriteStrings can turn a failure into SettingsError; the
    // other writers ignore it.
    LSTATUS Set(const QString& name, DWORD type, const void* data, DWORD size) const {
        return RegSetValueExW(key_, W(name), 0, type, static_cast<const BYTE*>(data), size);
    }
    void Delete(const QString& name) const { RegDeleteValueW(key_, W(name)); }

private:
    RegKey() = default;
    HKEY key_ = nullptr;
};

class RegistrySettingsBackend final : public SettingsBackend {
public:
    std::optional<QString> ReadString(const QString& key, const QString& name) override {
        const RegKey k = RegKey::OpenForReading(key);
        DWORD type = 0;
        QByteArray data;
        if (!k || !k.Query(name, type, data))
            return std::nullopt;
        // Accepts both string types; REG_EXPAND_SZ text is returned as stored, with nothing
        // expanded.
        if (type != REG_SZ && type != REG_EXPAND_SZ)
            throw SettingsError(QStringLiteral("Invalid data type for '%1'").arg(name));
        // Halving the byte count gives UTF-16 units, and an odd last byte is dropped. Stored text
        // normally ends in a zero, so it is cut there: 8 bytes holding "abc" and its terminator
        // give 4 units, the zero is at 3, and the result is "abc".
        QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(data.constData()),
                                          data.size() / 2);
        const qsizetype zero = text.indexOf(QChar(u'\0'));
        return zero < 0 ? text : text.left(zero);
    }

    std::optional<int> ReadInteger(const QString& key, const QString& name) override {
        const RegKey k = RegKey::OpenForReading(key);
        DWORD type = 0;
        QByteArray data;
        if (!k || !k.Query(name, type, data))
            return std::nullopt;
        // Accepts only a REG_DWORD of exactly four bytes. It is read as signed, so 0xFFFFFFFF
        // comes back as -1, which undoes WriteInteger's cast.
        if (type != REG_DWORD || data.size() != 4)
            throw SettingsError(QStringLiteral("Invalid data type for '%1'").arg(name));
        return *reinterpret_cast<const qint32*>(data.constData());
    }

    std::optional<QStringList> ReadStrings(const QString& key, const QString& name) override {
        const RegKey k = RegKey::OpenForReading(key);
        // A missing key or value gives nullopt. Only a value that exists but cannot be read, or
        // has another type, throws.
        if (!k || !k.Exists(name))
            return std::nullopt;
        DWORD type = 0;
        QByteArray data;
        if (!k.Query(name, type, data))
            throw SettingsError(QStringLiteral("Error reading strings from registry"));
        if (type != REG_MULTI_SZ)
            throw SettingsError(QStringLiteral("Incorrect registry value type"));
        return DecodeMultiSz(data);
    }

    BinaryValue ReadBinary(const QString& key, const QString& name) override {
        const RegKey k = RegKey::OpenForReading(key);
        DWORD type = 0;
        QByteArray data;
        if (!k || !k.Exists(name))
            return {};
        // A value that exists but cannot be read, or is not REG_BINARY, gives WrongType with no
        // data. A missing one gives the default Missing status.
        if (!k.Query(name, type, data) || type != REG_BINARY)
            return {BinaryValue::Status::WrongType, {}};
        return {BinaryValue::Status::Present, data};
    }

    void WriteString(const QString& key, const QString& name, const QString& text) override {
        if (const RegKey k = RegKey::OpenForWriting(key))
            k.Set(name, REG_SZ, text.utf16(), static_cast<DWORD>((text.size() + 1) * 2));
    }

    void WriteInteger(const QString& key, const QString& name, int value) override {
        // The int's bits are stored unchanged, so -1 is written as 0xFFFFFFFF.
        const DWORD data = static_cast<DWORD>(value);
        if (const RegKey k = RegKey::OpenForWriting(key))
            k.Set(name, REG_DWORD, &data, sizeof data);
    }

    void WriteStrings(const QString& key, const QString& name, const QStringList& list) override {
        const QByteArray data = EncodeMultiSz(list);
        const RegKey k = RegKey::OpenForWriting(key);
        // A key that cannot be opened or created returns quietly; only a failed set throws.
        if (!k)
            return;
        if (k.Set(name, REG_MULTI_SZ, data.constData(), static_cast<DWORD>(data.size())) !=
            ERROR_SUCCESS)
            throw SettingsError(QStringLiteral("Error writing strings to registry"));
    }

    void WriteBinary(const QString& key, const QString& name, const QByteArray& data) override {
        if (const RegKey k = RegKey::OpenForWriting(key))
            k.Set(name, REG_BINARY, data.constData(), static_cast<DWORD>(data.size()));
    }

    void DeleteValue(const QString& key, const QString& name) override {
        // Opening for writing creates the key, so deleting from a key that does not exist leaves
        // an empty key behind.
        if (const RegKey k = RegKey::OpenForWriting(key))
            k.Delete(name);
    }
};

} // namespace

// One backend object serves the whole process. It is built on the first call.
SettingsBackend& PlatformSettingsBackend() {
    static RegistrySettingsBackend backend;
    return backend;
}
