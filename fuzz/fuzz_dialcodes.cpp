// The dial code list: decoding, rows, sorting by either column and the look-up.
#include "dialcodefile.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList lines = DecodeDialCodeText(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    std::vector<DialCodeRow> rows = DialCodeRows(lines);
    SortDialCodeRows(rows, DialCodeColumn::Code, false);
    SortDialCodeRows(rows, DialCodeColumn::Country, true);
    for (const DialCodeRow& row : rows) {
        FindDialCode(lines, row.country + u'\t');
        if (&row - rows.data() > 50)
            break;
    }
    return 0;
}
