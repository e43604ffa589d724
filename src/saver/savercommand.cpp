#include "savercommand.h"

namespace {

bool IsRootOption(const QString& argument) {
    return argument == u"-root" || argument == u"--root";
}

bool IsWindowIdOption(const QString& argument) {
    return argument == u"-window-id" || argument == u"--window-id";
}

SaverLaunch RunIn(SaverSurface surface, quint32 window = 0) {
    return {SaverAction::Run, surface, window, {}};
}

// A command line of XScreenSaver's: an explicit window wins over the variable, which
// wins over the bare root window.
SaverLaunch HostLaunch(const QStringList& arguments, const QString& hostWindowVariable) {
    bool root = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (IsWindowIdOption(arguments[i])) {
            const quint32 window = i + 1 < arguments.size() ? ParseWindowId(arguments[i + 1]) : 0;
            return window ? RunIn(SaverSurface::HostWindow, window) : SaverLaunch{};
        }
        root = root || IsRootOption(arguments[i]);
    }
    if (!root)
        return {};
    if (hostWindowVariable.isEmpty())
        return RunIn(SaverSurface::RootWindow);
    // A variable that names no window: drawing over the whole screen instead would be
    // wrong under a host that expects its own window to be used.
    const quint32 window = ParseWindowId(hostWindowVariable);
    return window ? RunIn(SaverSurface::HostWindow, window) : SaverLaunch{};
}

// "/P ID" or "/P:ID": the map drawn small into the preview window ID.
SaverLaunch PreviewLaunch(const QString& first, const QStringList& arguments) {
    const QString text = first.size() > 2 ? first.mid(3) : arguments.value(1);
    if (const quint32 window = ParseWindowId(text))
        return RunIn(SaverSurface::HostWindow, window);
    SaverLaunch refused{SaverAction::Refuse, SaverSurface::OwnWindow, 0, {}};
    refused.problem = QStringLiteral("/p needs the id of the window to draw into, in decimal or "
                                     "as 0x followed by hexadecimal digits; \"%1\" is none")
                          .arg(text.left(64)); // whatever was typed, but not screens of it
    return refused;
}

bool IsPreviewOption(const QString& upper) {
    return upper == u"/P" || upper.startsWith(u"/P:");
}

} // namespace

quint32 ParseWindowId(const QString& text) {
    bool ok = false;
    const QString trimmed = text.trimmed();
    const bool hex = trimmed.startsWith(u"0x", Qt::CaseInsensitive);
    const quint32 id = hex ? trimmed.mid(2).toUInt(&ok, 16) : trimmed.toUInt(&ok, 10);
    return ok ? id : 0;
}

SaverLaunch ParseSaverLaunch(const QStringList& arguments, const QString& hostWindowVariable) {
    if (arguments.isEmpty())
        return {};
    const QString first = arguments.first();
    if (first.toUpper() == u"/S")
        return RunIn(SaverSurface::OwnWindow);
    if (first.toUpper() == u"/C")
        return {SaverAction::Configure, SaverSurface::OwnWindow, 0, {}};
    if (IsPreviewOption(first.toUpper()))
        return PreviewLaunch(first, arguments);
    if (IsRootOption(first) || IsWindowIdOption(first))
        return HostLaunch(arguments, hostWindowVariable);
    return {};
}
