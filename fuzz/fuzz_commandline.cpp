// The command-line modes' arguments, as any program or script could pass them: NUL-
// separated arguments after the program's name. Whatever they are, the parse ends with a
// request, a problem or the help text, never two of them; a request holds only what the
// drawing and the listing can carry out.
#include "commandline.h"
#include "commandtime.h"
#include "fuzzsupport.h"

#include <QDateTime>
#include <QTimeZone>

namespace {

QStringList Arguments(const std::uint8_t* data, std::size_t size) {
    QStringList arguments{QStringLiteral("tempora")};
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QByteArray& argument : bytes.split('\0'))
        arguments.append(QString::fromUtf8(argument));
    return arguments;
}

template <typename Request> void CheckOneOutcome(const ParsedCommand<Request>& parsed) {
    const int outcomes = int(parsed.request.has_value()) + int(!parsed.problem.isEmpty()) +
                         int(!parsed.help.isEmpty());
    Require(outcomes == 1, "exactly one of request, problem, help");
}

void CheckUtc(const std::optional<qint64>& utcMsecs) {
    if (!utcMsecs)
        return;
    // The moment reads back from its own text: what the user typed is what is drawn.
    const QString text = QDateTime::fromMSecsSinceEpoch(*utcMsecs, QTimeZone::utc())
                             .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    Require(ParseUtcArgument(text) == utcMsecs, "a --utc moment reads back");
}

void CheckCities(const std::optional<QStringList>& cities) {
    if (!cities)
        return;
    for (const QString& name : *cities)
        Require(!name.isEmpty() && name == name.trimmed() && !name.contains(u';'),
                "city names are trimmed, non-empty and whole");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList arguments = Arguments(data, size);

    const ParsedCommand<RenderRequest> render = ParseRenderCommand(arguments);
    CheckOneOutcome(render);
    if (render.request) {
        const RenderRequest& request = *render.request;
        Require(!request.file.isEmpty(), "a file to write");
        Require(request.width >= 2 && request.width <= kLargestRenderSide && request.height >= 2 &&
                    request.height <= kLargestRenderSide,
                "a size the renderer can allocate");
        Require(!request.view || (*request.view >= 0 && *request.view <= 2), "a known view");
        CheckUtc(request.utcMsecs);
        CheckCities(request.cities);
    }

    const ParsedCommand<TimesRequest> times = ParseTimesCommand(arguments);
    CheckOneOutcome(times);
    if (times.request) {
        for (const qint64 moment : times.request->moments)
            CheckUtc(moment);
        CheckCities(times.request->cities);
    }
    return 0;
}
