#pragma once

#include <QString>
#include <QStringList>

#include <optional>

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
    std::optional<qint64> utcMsecs;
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
