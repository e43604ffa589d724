#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What the command-line modes were asked to do, read from the arguments alone: no files,
// no display. A request, or the line that says why the arguments cannot be carried out
// (exit code 2), or the help text when that is what was asked.
struct RenderRequest {
    QString file;
    int width = 0;
    int height = 0;
    std::optional<qint64> utcMsecs;
    std::optional<int> view; // 0 Europe, 1 America, 2 Australasia centred
    std::optional<QStringList> cities;
};

struct TimesRequest {
    std::vector<qint64> moments; // UTC milliseconds, in the order given; none: now
    std::optional<QStringList> cities;
};

struct SunRequest {
    std::optional<int> julianDay; // the local date asked for (QDate::toJulianDay); none: today
    std::optional<QStringList> cities;
};

template <typename Request> struct ParsedCommand {
    std::optional<Request> request;
    QString problem;
    QString help;
};

inline constexpr int kLargestRenderSide = 16384;

// `arguments` as QCoreApplication::arguments() gives them, the program first.
ParsedCommand<RenderRequest> ParseRenderCommand(const QStringList& arguments);
ParsedCommand<TimesRequest> ParseTimesCommand(const QStringList& arguments);
ParsedCommand<SunRequest> ParseSunCommand(const QStringList& arguments);

// True when one of the program's arguments is `option` itself.
bool HasArgument(int argc, char* argv[], const char* option);
// Writes `line` to standard error and gives back `exitCode`, for a command to return.
int FailCommand(const QString& line, int exitCode);
