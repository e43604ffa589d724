// make_skins: draws the skins of the desktop clocks.
//
//   make_skins <assets-folder> [--preview <folder>]
//
// Writes <assets-folder>/askins (the analog faces in three sizes, the hands and caps, and
// aclock.ini) and <assets-folder>/dskins (the digital panels, full and short, and
// dclock.ini). With --preview it also draws contact sheets of every skin, composed the way
// the clocks compose them, into <folder>. The same build always writes the same bytes.

#include "analogthemes.h"
#include "digitalthemes.h"
#include "glyphs.h"
#include "output.h"
#include "preview.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool writeHand(const HandDesign& design, const QString& folder, const QString& name,
               QPoint* pivot) {
    const HandImage hand = renderHand(design);
    if (pivot != nullptr)
        *pivot = hand.pivot;
    return writePng(hand.image, folder + name + ".png");
}

bool writeAnalogTheme(const AnalogTheme& theme, const QString& folder, HandFiles& files) {
    const QString faceFile = theme.name + ".png";
    if (!writePng(renderFace(theme, 200), folder + faceFile) ||
        !writePng(renderFace(theme, 150), folder + "medium/" + faceFile) ||
        !writePng(renderFace(theme, 100), folder + "small/" + faceFile))
        return false;
    files.hour = theme.stem + "Hour";
    files.minute = theme.stem + "Minute";
    files.second = theme.stem + "Second";
    if (!writeHand(theme.hands.hour, folder, files.hour, &files.hourPivot) ||
        !writeHand(theme.hands.minute, folder, files.minute, &files.minutePivot) ||
        !writeHand(theme.hands.second, folder, files.second, &files.secondPivot))
        return false;
    if (theme.hands.cap) {
        files.cap = theme.stem + "Cap";
        return writeHand(*theme.hands.cap, folder, files.cap, nullptr);
    }
    return true;
}

bool writeAnalogSkins(const QString& folder) {
    if (!QDir().mkpath(folder + "medium") || !QDir().mkpath(folder + "small")) {
        std::fprintf(stderr, "make_skins: cannot create %s\n", qPrintable(folder));
        return false;
    }
    const auto& themes = analogThemes();
    std::vector<HandFiles> files(themes.size());
    for (size_t i = 0; i < themes.size(); ++i) {
        if (!writeAnalogTheme(themes[i], folder, files[i]))
            return false;
        std::printf("analog  %s\n", qPrintable(themes[i].name));
    }
    return writeBytes(analogIni(themes, files), folder + "aclock.ini");
}

bool writeDigitalSkins(const QString& folder) {
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "make_skins: cannot create %s\n", qPrintable(folder));
        return false;
    }
    const auto& themes = digitalThemes();
    for (const DigitalTheme& theme : themes) {
        if (!writeBmp(renderPanel(theme, true), folder + panelFileName(theme, true)) ||
            !writeBmp(renderPanel(theme, false), folder + panelFileName(theme, false)))
            return false;
        std::printf("digital %s\n", qPrintable(theme.name));
    }
    return writeBytes(digitalIni(themes), folder + "dclock.ini");
}

} // namespace

int main(int argc, char** argv) {
    // Fonts need a GUI application, but nothing here is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool preview = args.size() == 4 && args[2] == "--preview";
    if (args.size() != 2 && !preview) {
        std::fprintf(stderr, "usage: make_skins <assets-folder> [--preview <folder>]\n");
        return 2;
    }
    if (!typefacesAvailable())
        return 1;
    const QString assets = QDir(args[1]).absolutePath();
    if (!writeAnalogSkins(assets + "/askins/") || !writeDigitalSkins(assets + "/dskins/"))
        return 1;
    if (preview && !writePreviews(assets, args[3]))
        return 1;
    return 0;
}
