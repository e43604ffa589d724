#include "clock.h"

#include <QDateTime>

TDateTime SystemClock::UtcBias() const {
    // UTC minus local time, for the current moment, as the C library's zone rules say.
    const int offsetSeconds = QDateTime::currentDateTime().offsetFromUtc();
    return -static_cast<double>(offsetSeconds) / 86400.0;
}
