/*
 * Parses numbers with from_chars after trimming blanks and dropping a single leading plus sign.
 * Empty text, trailing characters or a value out of range give 0, or nothing for
 * ParseDecimalIfNumber.
 */
#include "numbers.h"

#include "datetime.h"

#include <QByteArray>
#include <QString>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// The trimmed text without a leading "+", so from_chars sees a plain number.
QByteArray Prepared(QStringView text) {
    QByteArray bytes = text.trimmed().toLatin1();
    // The plus sign is dropped only when no second sign follows it, so "+-5" and "++5" stay as
    // they are and fail to parse.
    if (bytes.startsWith('+') && !(bytes.size() > 1 && (bytes[1] == '-' || bytes[1] == '+')))
        bytes.remove(0, 1);
    return bytes;
}

bool StartsLikeNumber(const QByteArray& bytes) {
    const qsizetype i = bytes.startsWith('-') ? 1 : 0;
    return i < bytes.size() &&
           (std::isdigit(static_cast<unsigned char>(bytes[i])) || bytes[i] == '.');
}

} // namespace

double ParseDecimal(QStringView text) {
    return ParseDecimalIfNumber(text).value_or(0.0);
}

std::optional<double> ParseDecimalIfNumber(QStringView text) {
    const QByteArray bytes = Prepared(text);
    if (!StartsLikeNumber(bytes)) // refuses "inf", "nan" and empty text
        return std::nullopt;
    double value = 0.0;
    const char* end = bytes.constData() + bytes.size();
    const auto [ptr, ec] = std::from_chars(bytes.constData(), end, value);
    // The ptr != end check rejects trailing text such as "5x"; an overflow such as "1e400" fails
    // through the error code.
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

int ParseWholeNumber(QStringView text) {
    const QByteArray bytes = Prepared(text);
    int value = 0;
    const char* end = bytes.constData() + bytes.size();
    const auto [ptr, ec] = std::from_chars(bytes.constData(), end, value);
    // Parsing "40.5" stops at the point, so ptr != end and the result is 0. A number beyond int's
    // range also gives 0.
    if (ec != std::errc() || ptr != end)
        return 0;
    return value;
}

int ParseRoundedWholeNumber(QStringView text) {
    const double value = ParseDecimal(text);
    // A value beyond int's range reads as 0 instead of being cast.
    if (std::fabs(value) > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(RoundHalfEven(value));
}
