#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Edits of the user's XScreenSaver preferences (~/.xscreensaver), made on the text line
// by line so that everything else stays as the user or xscreensaver-settings wrote it.
//
// The file holds "name: value" lines; a line ending in a backslash goes on in the next
// one. "programs" lists the display modes, separated by "\n": each an optional "-"
// (not chosen at random), an optional visual ("GL:"), an optional "Name" in double
// quotes, and a shell command. XScreenSaver puts the user's list first and the system's
// remaining modes after it, so an index into the user's list stays right. "mode: one"
// with "selected: N" runs the Nth mode only.

// The text of a preferences file (or of our copy of one): nothing when there is none,
// and nothing with `problem` set when what is there must not be read: not a regular
// file (a pipe would block, a device stream forever), larger than any such file, or
// unreadable. The file holds a few kilobytes.
std::optional<QString> ReadPreferencesFile(const QString& path, QString& problem);

// The entry that runs `programPath` with "--root" under the name `name`, in the shell
// syntax of the list; empty for a path the list cannot carry safely (a quote, a
// backslash or a line break, which mean something else there).
QString DisplayModeEntry(const QString& name, const QString& programPath);

// The program an entry of the list runs, without its folder ("maze" for
// `- GL: "Maze" maze --root`); empty for an entry that runs nothing.
QString EntryProgram(const QString& entry);

// Makes `entry` the one display mode: it replaces the entry that runs the same program
// (`program`, a file name) or goes at the end of the list, and "mode" and "selected"
// point at it. Text without a list gets one.
QString SelectDisplayMode(const QString& preferences, const QString& program, const QString& entry);

// Undoes SelectDisplayMode: the entry of `program` leaves the list, and where "mode" and
// "selected" still point at it they get back their values in `before` (the preferences
// as they were before it was selected; empty text when there were none), or go when
// `before` has none. Without `before`, XScreenSaver's defaults (random, none selected).
// A list left empty that `before` did not have goes too.
QString DeselectDisplayMode(const QString& preferences, const QString& program,
                            const std::optional<QString>& before);

// The entries of the list, in order, each without its separators.
QStringList DisplayModes(const QString& preferences);

// Whether the list holds an entry of `program`, and whether it is the one selected.
bool HasDisplayMode(const QString& preferences, const QString& program);
bool DisplayModeSelected(const QString& preferences, const QString& program);
