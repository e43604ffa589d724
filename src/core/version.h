#pragma once

#include <QString>

// The version both programs report, as the build set it.
QString ProgramVersion();

// True when the command line's first argument is "--version"; then `name version` has
// been written to standard output and the program should end with status 0.
bool PrintVersionIfAsked(int argc, char* argv[], const char* programName);
