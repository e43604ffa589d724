// Linux and other X11 desktops: XScreenSaver. The program becomes one of its display
// modes in ~/.xscreensaver and the one selected; the file as it was before is kept
// beside it, and disabling gives the earlier selection back.
#include "screensaverhost.h"

#include "wholefile.h"
#include "xscreensaverprefs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <optional>

#include <unistd.h>

namespace {

const QString kDisplayName = QStringLiteral("Lumeno Ruriv Avivo");

QString PreferencesPath() {
    return QDir::homePath() + QStringLiteral("/.xscreensaver");
}

QString BackupPath() {
    return PreferencesPath() + QStringLiteral(".tempora-backup");
}

ScreenSaverResult CannotChange(const QString& path, const QString& why) {
    return {false,
            QStringLiteral("Ruriv Avivo could not change the XScreenSaver settings in %1: %2")
                .arg(QDir::toNativeSeparators(path), why)};
}

// `problem` names the file already.
ScreenSaverResult CannotRead(const QString& problem) {
    return {false,
            QStringLiteral("Tempora could not read the XScreenSaver settings: %1").arg(problem)};
}

// Replaces the file at once, so a crash leaves the old one or the new one, never half.
bool WriteText(const QString& path, const QString& text, QString& problem) {
    WholeFileWriter file(path);
    if (file.Open() && file.Write(text.toUtf8()) && file.Commit())
        return true;
    problem = file.Reason();
    return false;
}

// Whether this user runs XScreenSaver now; nothing when that cannot be told.
std::optional<bool> XScreenSaverRunning() {
    if (!QFileInfo::exists(QStringLiteral("/proc/self/comm")))
        return std::nullopt;
    const uint me = getuid();
    QDirIterator processes(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (processes.hasNext()) {
        const QString folder = processes.next();
        QFile comm(folder + QStringLiteral("/comm"));
        if (QFileInfo(folder).ownerId() == me && comm.open(QIODevice::ReadOnly) &&
            comm.readAll().trimmed() == "xscreensaver")
            return true;
    }
    return false;
}

// What the user should know after a change that worked.
QString AfterEnabling() {
    if (qEnvironmentVariable("XDG_SESSION_TYPE") == u"wayland")
        return QStringLiteral("XScreenSaver works in X11 sessions only: Ruriv Avivo will be your "
                              "screensaver when you log in to an X11 session.");
    if (XScreenSaverRunning() == false)
        return QStringLiteral("Ruriv Avivo is now the XScreenSaver display mode, but XScreenSaver "
                              "is not running: start it with your session (\"xscreensaver "
                              "--no-splash\") to see it.");
    return {};
}

} // namespace

QString ScreenSaverModuleName() {
    return QStringLiteral("temporasave");
}

QString PreviewParameters() {
    return QStringLiteral("/S");
}

ScreenSaverResult RegisterScreenSaver(const QString& modulePath) {
    if (QStandardPaths::findExecutable(QStringLiteral("xscreensaver")).isEmpty())
        return {false, QStringLiteral("No supported screensaver host was found. Ruriv Avivo "
                                      "runs as a display mode of XScreenSaver: install "
                                      "XScreenSaver, then enable the screensaver again.")};
    const QString entry = DisplayModeEntry(kDisplayName, modulePath);
    if (entry.isEmpty())
        return CannotChange(PreferencesPath(),
                            QStringLiteral("the program's folder has a name XScreenSaver cannot "
                                           "run (quote, backslash or line break)"));
    QString problem;
    const QString text = ReadPreferencesFile(PreferencesPath(), problem).value_or(QString());
    if (!problem.isEmpty())
        return CannotRead(problem);
    const QString program = QFileInfo(modulePath).fileName();
    // The user's own file, before any change of ours: what disabling goes back to.
    if (!HasDisplayMode(text, program) && !WriteText(BackupPath(), text, problem))
        return CannotChange(BackupPath(), problem);
    const QString changed = SelectDisplayMode(text, program, entry);
    if (changed != text && !WriteText(PreferencesPath(), changed, problem))
        return CannotChange(PreferencesPath(), problem);
    return {true, AfterEnabling()};
}

ScreenSaverResult UnregisterScreenSaver(const QString& modulePath) {
    QString problem;
    const std::optional<QString> text = ReadPreferencesFile(PreferencesPath(), problem);
    if (!problem.isEmpty())
        return CannotRead(problem);
    if (!text)
        return {true, {}};
    const std::optional<QString> before = ReadPreferencesFile(BackupPath(), problem);
    problem.clear(); // an unreadable copy is as good as none: XScreenSaver's defaults
    const QString changed = DeselectDisplayMode(*text, QFileInfo(modulePath).fileName(), before);
    if (changed == *text)
        return {true, {}};
    // The user had no file: with our part gone, there is nothing of theirs to keep.
    if (before && before->isEmpty() && changed.trimmed().isEmpty()) {
        if (!QFile::remove(PreferencesPath()))
            return CannotChange(PreferencesPath(), QStringLiteral("the file cannot be removed"));
        return {true, {}};
    }
    if (!WriteText(PreferencesPath(), changed, problem))
        return CannotChange(PreferencesPath(), problem);
    return {true, {}};
}
