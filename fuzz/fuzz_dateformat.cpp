// Date patterns and numbers as the files and settings hold them: the formatter takes
// any pattern and any moment, the number readers any text; an offset written and read
// again is the same.
#include "clockvalues.h"
#include "dateformat.h"
#include "datelocale.h"
#include "fuzzsupport.h"
#include "numbers.h"

#include <cmath>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool localeSet = [] {
        SetCurrentDateLocale(DateLocale::English());
        return true;
    }();
    (void)localeSet;
    double moment = 0;
    if (size >= sizeof moment) {
        std::memcpy(&moment, data, sizeof moment);
        data += sizeof moment;
        size -= sizeof moment;
    }
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    FormatDateTime(text, moment);

    const double decimal = ParseDecimal(text);
    Require(std::isfinite(decimal), "decimals are finite");
    ParseWholeNumber(text);
    ParseRoundedWholeNumber(text);
    ParseFlag(text);
    ParseLowByte(text);
    const double tzd = ParseTzd(text);
    if (TzdInRange(tzd)) {
        const double again = ParseTzd(FormatTzd(tzd));
        Require(std::fabs(again - tzd) <= 1e-14, "an offset reads back as written");
    }
    return 0;
}
