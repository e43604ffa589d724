/*
 * Reports the version string set by the build, and prints it with the program's name when the
 * first argument is --version.
 */
#include "version.h"

#include <cstdio>
#include <cstring>

QString ProgramVersion() {
    return QStringLiteral(TEMPORA_VERSION);
}

bool PrintVersionIfAsked(int argc, char* argv[], const char* programName) {
    if (argc < 2 || std::strcmp(argv[1], "--version") != 0)
        return false;
    std::printf("%s %s\n", programName, TEMPORA_VERSION);
    return true;
}
