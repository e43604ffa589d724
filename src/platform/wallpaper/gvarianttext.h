#pragma once

#include <QString>

#include <optional>

// The text form of a GVariant string, as the gsettings tool reads and prints it.

// 'text' with quotes, backslashes and control characters escaped, so that any path
// reaches the setting unchanged.
QString GVariantStringLiteral(const QString& text);
// The string that a printed GVariant string stands for: 'text' or "text" with escapes;
// nothing when `printed` is no string.
std::optional<QString> ParseGVariantString(const QString& printed);
