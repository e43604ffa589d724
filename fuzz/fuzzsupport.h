#pragma once

// Shared by the fuzz targets: the input as a file (our readers take paths), and a check
// that stops the run with a message when a property does not hold.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// Writes the input to this process's scratch file and returns its path.
QString InputAsFile(const std::uint8_t* data, std::size_t size, const char* name);

// Aborts (which the fuzzer reports as a crash) when `holds` is false.
void Require(bool holds, const char* what);
