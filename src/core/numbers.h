#pragma once

#include <QStringView>

#include <optional>

// Numbers in this program's files use "." as the decimal separator whatever the
// user's locale. Surrounding blanks are allowed; anything else that is not a number
// reads as 0, as does a value out of range.

// An optionally signed decimal number ("+5.5", "-3.5", "0").
double ParseDecimal(QStringView text);
// The same, but nothing where ParseDecimal would read 0 for text that is not a number.
std::optional<double> ParseDecimalIfNumber(QStringView text);
// An optionally signed whole number; "40.5" is not one.
int ParseWholeNumber(QStringView text);
// A decimal number rounded to the nearest whole number, ties to even ("40.7" -> 41).
int ParseRoundedWholeNumber(QStringView text);
