#pragma once

#include <QString>

#include <functional>

// Problems with what the program read that do not stop it (a setting of the wrong kind,
// a city with an impossible offset) but that a person should hear about. Each distinct
// message is reported once per run; until a program sets its own reporter, messages go
// to standard error.
using ProblemReporter = std::function<void(const QString& message)>;
void SetProblemReporter(ProblemReporter reporter);
// Hands `message` to the reporter unless it was reported before in this run.
void ReportProblemOnce(const QString& message);
