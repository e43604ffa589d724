#include "commandline.h"

#include "commandtime.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace {

void AddRenderOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Draws the world map as the main window would show it and writes it to FILE "
                       "(PNG, or BMP when FILE ends in .bmp). The stored settings apply."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("render"), QStringLiteral("Write the map to <file>."),
         QStringLiteral("file")},
        {QStringLiteral("size"), QStringLiteral("Image size, e.g. 1920x960."),
         QStringLiteral("WxH")},
        {QStringLiteral("utc"), QStringLiteral("The moment to show (default: now)."),
         QStringLiteral("YYYY-MM-DDTHH:MM")},
        {QStringLiteral("view"), QStringLiteral("0 Europe, 1 America, 2 Australasia centred."),
         QStringLiteral("0|1|2")},
        {QStringLiteral("cities"), QStringLiteral("The cities to show instead of the stored ones."),
         QStringLiteral("Name;Name;...")},
        {QStringLiteral("times"),
         QStringLiteral("Instead of drawing, print each city's local time: name, TAB, "
                        "YYYY-MM-DD HH:MM, TAB, UTC offset, TAB, time zone; one line a city, "
                        "every city of the city file unless --cities names some. Takes --utc.")},
    });
}

void AddTimesOptions(QCommandLineParser& parser) {
    parser.addOptions({
        {QStringLiteral("times"), QStringLiteral("Print each city's local time.")},
        {QStringLiteral("utc"), QStringLiteral("The moment (default: now)."),
         QStringLiteral("YYYY-MM-DDTHH:MM")},
        {QStringLiteral("cities"), QStringLiteral("The cities (default: every city)."),
         QStringLiteral("Name;Name;...")},
    });
}

// False with `problem` set when an option is unknown or lacks its value.
bool Parse(QCommandLineParser& parser, const QStringList& arguments, QString& problem) {
    if (!parser.parse(arguments)) {
        problem = parser.errorText();
        return false;
    }
    return true;
}

// Neither mode takes a positional argument.
bool NoPositional(const QCommandLineParser& parser, QString& problem) {
    if (parser.positionalArguments().isEmpty())
        return true;
    problem = QStringLiteral("unexpected argument: ") + parser.positionalArguments().first();
    return false;
}

// --utc and --cities, which both modes read the same way.
bool ReadUtcAndCities(const QCommandLineParser& parser, QString& problem,
                      std::optional<qint64>& utcMsecs, std::optional<QStringList>& cities) {
    if (parser.isSet(QStringLiteral("utc"))) {
        utcMsecs = ParseUtcArgument(parser.value(QStringLiteral("utc")));
        if (!utcMsecs) {
            problem = kUtcArgumentProblem;
            return false;
        }
    }
    if (parser.isSet(QStringLiteral("cities"))) {
        QStringList names = parser.value(QStringLiteral("cities")).split(u';');
        for (QString& name : names)
            name = name.trimmed();
        names.removeAll(QString());
        cities = names;
    }
    return true;
}

bool ParseSize(const QString& text, RenderRequest& request) {
    static const QRegularExpression sizePattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const QRegularExpressionMatch size = sizePattern.match(text);
    request.width = size.captured(1).toInt();
    request.height = size.captured(2).toInt();
    return size.hasMatch() && request.width >= 2 && request.height >= 2 &&
           request.width <= kLargestRenderSide && request.height <= kLargestRenderSide;
}

} // namespace

ParsedCommand<RenderRequest> ParseRenderCommand(const QStringList& arguments) {
    ParsedCommand<RenderRequest> parsed;
    QCommandLineParser parser;
    AddRenderOptions(parser);
    if (!Parse(parser, arguments, parsed.problem))
        return parsed;
    if (parser.isSet(QStringLiteral("help"))) {
        parsed.help = parser.helpText();
        return parsed;
    }
    if (!NoPositional(parser, parsed.problem))
        return parsed;
    RenderRequest request;
    request.file = parser.value(QStringLiteral("render"));
    if (request.file.isEmpty()) {
        parsed.problem = QStringLiteral("--render needs the name of the file to write");
        return parsed;
    }
    if (!ParseSize(parser.value(QStringLiteral("size")), request)) {
        parsed.problem = QStringLiteral("--size must be WIDTHxHEIGHT, each 2 to 16384 pixels");
        return parsed;
    }
    if (!ReadUtcAndCities(parser, parsed.problem, request.utcMsecs, request.cities))
        return parsed;
    if (parser.isSet(QStringLiteral("view"))) {
        const QString view = parser.value(QStringLiteral("view"));
        if (view != u"0" && view != u"1" && view != u"2") {
            parsed.problem = QStringLiteral("--view must be 0, 1 or 2");
            return parsed;
        }
        request.view = view.toInt();
    }
    parsed.request = request;
    return parsed;
}

ParsedCommand<TimesRequest> ParseTimesCommand(const QStringList& arguments) {
    ParsedCommand<TimesRequest> parsed;
    QCommandLineParser parser;
    AddTimesOptions(parser);
    TimesRequest request;
    if (Parse(parser, arguments, parsed.problem) && NoPositional(parser, parsed.problem) &&
        ReadUtcAndCities(parser, parsed.problem, request.utcMsecs, request.cities))
        parsed.request = request;
    return parsed;
}
