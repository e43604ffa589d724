/*
 * Turns the argument list into a request for one of three command-line modes, render, times or
 * sun, each with its own QCommandLineParser option set. Every Parse*Command follows the same
 * steps: add options, parse, refuse positionals, then validate option values into a request. The
 * first failure leaves only `problem` set, and the request is set only when every check passes.
 * Only the render mode has a help option, so --help in the other modes is an unknown option.
 */
#include "commandline.h"

#include "commandtime.h"

#include <QCommandLineParser>
#include <QDate>
#include <QRegularExpression>

#include <cstdio>
#include <cstring>

namespace {

// Only this set adds --help and the description; --times and --sun appear here for the help text,
// and ParseRenderCommand does not read them.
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
        {QStringLiteral("sun"),
         QStringLiteral("Instead of drawing, print each city's sunrise, sunset and day length "
                        "on its local date: name, TAB, YYYY-MM-DD, TAB, HH:MM, TAB, HH:MM, "
                        "TAB, HH:MM; \"polar day\" or \"polar night\" in place of the two "
                        "times, --:-- for a sunrise or sunset the date does not have. Takes "
                        "--date and --cities.")},
    });
}

void AddTimesOptions(QCommandLineParser& parser) {
    parser.addOptions({
        {QStringLiteral("times"), QStringLiteral("Print each city's local time.")},
        {QStringLiteral("utc"),
         QStringLiteral("The moment (default: now). Given several times, one block of lines "
                        "a moment, in the order given, separated by an empty line."),
         QStringLiteral("YYYY-MM-DDTHH:MM")},
        {QStringLiteral("cities"), QStringLiteral("The cities (default: every city)."),
         QStringLiteral("Name;Name;...")},
    });
}

void AddSunOptions(QCommandLineParser& parser) {
    parser.addOptions({
        {QStringLiteral("sun"), QStringLiteral("Print each city's sunrise and sunset.")},
        {QStringLiteral("date"), QStringLiteral("The local date (default: each city's date now)."),
         QStringLiteral("YYYY-MM-DD")},
        {QStringLiteral("cities"), QStringLiteral("The cities (default: every city)."),
         QStringLiteral("Name;Name;...")},
    });
}

// False with `problem` set when an option is unknown or lacks its value.
bool Parse(QCommandLineParser& parser, const QStringList& arguments, QString& problem) {
    // Unknown options and options missing their value make parse() fail; errorText() gives Qt's
    // message.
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

// With --cities absent `cities` stays none; otherwise the text is split on ';', trimmed and
// cleared of blanks, e.g. "Oslo; ;Paris " gives ["Oslo", "Paris"], and blanks alone give an empty
// list, not none.
void ReadCities(const QCommandLineParser& parser, std::optional<QStringList>& cities) {
    if (!parser.isSet(QStringLiteral("cities")))
        return;
    QStringList names = parser.value(QStringLiteral("cities")).split(u';');
    for (QString& name : names)
        name = name.trimmed();
    names.removeAll(QString());
    cities = names;
}

// Every --utc given, in order; false with `problem` set when one is not a moment.
bool ReadMoments(const QCommandLineParser& parser, QString& problem, std::vector<qint64>& moments) {
    // Stops at the first text ParseUtcArgument refuses; moments already pushed stay in `moments`,
    // but every caller then returns without a request.
    for (const QString& text : parser.values(QStringLiteral("utc"))) {
        const std::optional<qint64> moment = ParseUtcArgument(text);
        if (!moment) {
            problem = kUtcArgumentProblem;
            return false;
        }
        moments.push_back(*moment);
    }
    return true;
}

// --utc and --cities, which both modes read the same way; a render shows the last --utc.
bool ReadUtcAndCities(const QCommandLineParser& parser, QString& problem,
                      std::optional<qint64>& utcMsecs, std::optional<QStringList>& cities) {
    std::vector<qint64> moments;
    if (!ReadMoments(parser, problem, moments))
        return false;
    // Every --utc is still checked, so a bad earlier one fails the render too.
    if (!moments.empty())
        utcMsecs = moments.back();
    ReadCities(parser, cities);
    return true;
}

bool ParseSize(const QString& text, RenderRequest& request) {
    // One to five digits a side keep toInt from overflowing; the range check then narrows each
    // side to 2..kLargestRenderSide.
    static const QRegularExpression sizePattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const QRegularExpressionMatch size = sizePattern.match(text);
    // Without a match the captures are empty and both sides read 0, so an absent --size also
    // fails, which makes --size required.
    request.width = size.captured(1).toInt();
    request.height = size.captured(2).toInt();
    // E.g. "1920x960" passes; "1x960" and "20000x960" match the pattern but fail the range.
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
    // Help wins over every other check except a parse failure.
    if (parser.isSet(QStringLiteral("help"))) {
        parsed.help = parser.helpText();
        return parsed;
    }
    if (!NoPositional(parser, parsed.problem))
        return parsed;
    RenderRequest request;
    request.file = parser.value(QStringLiteral("render"));
    // Empty both when --render is absent and when it is given an empty name.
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
        // Only the exact texts 0, 1 and 2 pass, so " 1" or "01" is refused before toInt.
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
    // The || chain stops at the first failing step, which has already set `problem`.
    TimesRequest request;
    if (!Parse(parser, arguments, parsed.problem) || !NoPositional(parser, parsed.problem) ||
        !ReadMoments(parser, parsed.problem, request.moments))
        return parsed;
    ReadCities(parser, request.cities);
    parsed.request = request;
    return parsed;
}

ParsedCommand<SunRequest> ParseSunCommand(const QStringList& arguments) {
    ParsedCommand<SunRequest> parsed;
    QCommandLineParser parser;
    AddSunOptions(parser);
    if (!Parse(parser, arguments, parsed.problem) || !NoPositional(parser, parsed.problem))
        return parsed;
    SunRequest request;
    if (parser.isSet(QStringLiteral("date"))) {
        // The pattern demands four year digits and two-digit month and day; fromString then
        // rejects impossible dates such as 2026-02-30.
        static const QRegularExpression datePattern(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d$"));
        const QString text = parser.value(QStringLiteral("date"));
        const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        if (!datePattern.match(text).hasMatch() || !date.isValid()) {
            parsed.problem = QStringLiteral("--date must be a date YYYY-MM-DD");
            return parsed;
        }
        // Julian day numbers of four-digit years fit in an int.
        request.julianDay = static_cast<int>(date.toJulianDay());
    }
    ReadCities(parser, request.cities);
    parsed.request = request;
    return parsed;
}

bool HasArgument(int argc, char* argv[], const char* option) {
    // Starts at 1 to skip the program name; only an exact match counts, so an option written with
    // "=value" attached does not match.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0)
            return true;
    }
    return false;
}

int FailCommand(const QString& line, int exitCode) {
    // qPrintable converts with the local 8-bit encoding.
    std::fprintf(stderr, "%s\n", qPrintable(line));
    return exitCode;
}
