#pragma once

#include <QString>
#include <QStringList>

// The outcome of running a desktop's command-line tool.
struct ToolResult {
    bool ok = false;
    QString output; // standard output, when ok
    QString error;  // why it failed, for the user
};

// Runs `program` with `arguments` (no shell, so no text is ever read as a command) and
// waits up to `timeoutMs` for it to end.
ToolResult RunTool(const QString& program, const QStringList& arguments, int timeoutMs = 5000);
