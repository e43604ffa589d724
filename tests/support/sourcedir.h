#pragma once

#include <QString>
#include <QtGlobal>

// A file of the project's source tree, which CTest names to every test in
// TEMPORA_SOURCE_DIR. Read at run time rather than compiled in, so a test program compiles
// the same in every clone and one compiler cache serves them all.
inline QString SourcePath(const char* relative) {
    const QString top = qEnvironmentVariable("TEMPORA_SOURCE_DIR");
    if (top.isEmpty())
        qFatal("TEMPORA_SOURCE_DIR is not set: run the tests through ctest");
    return top + QLatin1String(relative);
}
