/*
 * Keeps the Linux start-at-login setting as a desktop entry file in the user's autostart folder.
 * EnableStartAtLogin writes the program path through QuoteExecArgument, and StartAtLoginProgram
 * reads it back through FirstExecArgument. Two layers nest: Exec quoting inside the general value
 * escaping, applied quoting first on the way out and unescaping first on the way back.
 * DisableStartAtLogin deletes the file.
 */
#include "autostart.h"

#include "desktopentry.h"
#include "wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

#include <algorithm>

namespace {

// Any of these characters forces the whole Exec argument into double quotes.
const QString kReserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");

// The string escapes that every desktop entry value uses, below the Exec quoting.
QString EscapeValue(const QString& value) {
    QString out;
    for (const QChar c : value) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else
            out += c;
    }
    return out;
}

QString UnescapeValue(const QString& value) {
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A lone backslash at the very end is kept as it is; backslash-n and backslash-t become
        // their control characters, and any other escaped character stands for itself.
        if (value[i] != u'\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const QChar next = value[++i];
        out += next == u'n' ? QChar(u'\n') : next == u't' ? QChar(u'\t') : next;
    }
    return out;
}

// `what`: what could not be done to the entry ("written", "removed").
QString CannotChange(const QString& path, const QString& what, const QString& why) {
    return QStringLiteral("Starting with the session could not be changed: the autostart entry "
                          "%1 could not be %2 (%3).")
        .arg(QDir::toNativeSeparators(path), what, why);
}

} // namespace

QString AutostartEntryPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/tempora.desktop");
}

QString QuoteExecArgument(const QString& argument) {
    QString out;
    const bool quote = std::any_of(argument.begin(), argument.end(),
                                   [](QChar c) { return kReserved.contains(c); });
    for (const QChar c : argument) {
        // Inside quotes these four are escaped with a backslash. A path holding a backslash is
        // quoted, the backslash is doubled here and doubled again by EscapeValue, and reading back
        // undoes the two layers in reverse order.
        if (quote && (c == u'"' || c == u'`' || c == u'$' || c == u'\\'))
            out += u'\\';
        out += c;
        // Percent is doubled whether or not the argument is quoted, since Exec field codes start
        // with it: /opt/x%y becomes /opt/x%%y.
        if (c == u'%')
            out += u'%';
    }
    return EscapeValue(quote ? u'"' + out + u'"' : out);
}

QString FirstExecArgument(const QString& execValue) {
    const QString value = UnescapeValue(execValue);
    QString out;
    bool quoted = false;
    // Quote characters are dropped and toggle quoting, and unquoted whitespace ends the argument
    // only once something has been read. Example: "/opt/my app/run" --x gives /opt/my app/run.
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'"') {
            quoted = !quoted;
        } else if (quoted && c == u'\\' && i + 1 < value.size()) {
            out += value[++i];
        } else if (!quoted && c.isSpace()) {
            if (!out.isEmpty())
                break;
        } else if (c == u'%' && i + 1 < value.size() && value[i + 1] == u'%') {
            out += c;
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<QString> StartAtLoginProgram() {
    QFile file(AutostartEntryPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QTextStream in(&file);
    std::optional<QString> exec;
    bool hidden = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // The last Exec line wins, and a hidden or disabled flag on any line gives nullopt even
        // when Exec is present.
        if (line.startsWith(QStringLiteral("Exec=")))
            exec = FirstExecArgument(line.mid(5));
        else if (line == QStringLiteral("Hidden=true") ||
                 line == QStringLiteral("X-GNOME-Autostart-enabled=false"))
            hidden = true;
    }
    return hidden ? std::nullopt : exec;
}

bool EnableStartAtLogin(const QString& programPath, QString* error) {
    const QString path = AutostartEntryPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray entry;
    QTextStream out(&entry);
    out << "[Desktop Entry]\n"
        << "Type=Application\n"
        << "Name=Ruriv Avivo\n"
        << "Comment=World clock with a day and night map\n"
        << "Exec=" << QuoteExecArgument(programPath) << "\n"
        << "Terminal=false\n"
        << "X-GNOME-Autostart-enabled=true\n";
    out.flush();
    WholeFileWriter file(path);
    // The three calls run in order and stop at the first that fails; the writer's Reason() then
    // goes into the message.
    if (file.Open() && file.Write(entry) && file.Commit())
        return true;
    if (error)
        *error = CannotChange(path, QStringLiteral("written"), file.Reason());
    return false;
}

bool DisableStartAtLogin(QString* error) {
    QFile file(AutostartEntryPath());
    // An entry that is already absent counts as removed.
    if (!file.exists() || file.remove())
        return true;
    if (error)
        *error = CannotChange(file.fileName(), QStringLiteral("removed"), file.errorString());
    return false;
}
