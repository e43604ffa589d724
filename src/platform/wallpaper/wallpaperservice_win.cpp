// Windows: the system's desktop wallpaper setting.
#include "wallpaperservice.h"

#include "settings.h"

#include <windows.h>

namespace {

class WindowsWallpaper final : public WallpaperService {
public:
    bool Set(const QString& imagePath, QString* error) override {
        // The path is copied into a wide string because the call takes a non-const pointer. An
        // empty imagePath is passed on as an empty string, which is this interface's "no
        // wallpaper".
        std::wstring path = imagePath.toStdWString();
        // Written to the user's profile and announced to every window.
        if (SystemParametersInfoW(SPI_SETDESKWALLPAPER, 0, path.data(),
                                  SPIF_UPDATEINIFILE | SPIF_SENDCHANGE))
            return true;
        // GetLastError is read right after the failed call, before any other call can overwrite
        // it.
        if (error)
            *error = QStringLiteral("Windows did not accept the wallpaper (error %1).")
                         .arg(GetLastError());
        return false;
    }

    QString Current() const override {
        // The buffer holds one more zeroed character than the MAX_PATH the call is allowed to
        // fill, so the text always ends in a null.
        wchar_t path[MAX_PATH + 1] = {};
        if (!SystemParametersInfoW(SPI_GETDESKWALLPAPER, MAX_PATH, path, 0))
            return {};
        return QString::fromWCharArray(path);
    }

    QString Name() const override { return QStringLiteral("Windows"); }

    // Both registry keys get tiling 0 and style 0. Unlike Set(), this announces nothing to other
    // windows.
    void UseCentredStyle() override {
        for (const QString& key : {DesktopKey, IeDesktopKey}) {
            WriteRegString(key, QStringLiteral("TileWallpaper"), QStringLiteral("0"));
            WriteRegString(key, QStringLiteral("WallpaperStyle"), QStringLiteral("0"));
        }
    }
};

} // namespace

std::unique_ptr<WallpaperService> MakeWallpaperService() {
    return std::make_unique<WindowsWallpaper>();
}
