// Both desktop clock files. Whatever the bytes, reading neither crashes nor hangs, and
// the clocks read, once saved with those left unopened, read back the same.
#include "clockfiles.h"
#include "fuzzsupport.h"

namespace {

template <class Entry> QList<Entry*> Pointers(std::vector<Entry>& clocks) {
    QList<Entry*> list;
    for (Entry& clock : clocks)
        list.append(&clock);
    return list;
}

// An installation that names its skins by file name; it need not exist.
const QString kProgram = QStringLiteral("/nonexistent-tempora/");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = InputAsFile(data, size, "clocks.dat");
    auto analog = LoadAClockList(path, kProgram);
    auto digital = LoadDClockList(path, kProgram);
    const QByteArray analogBytes =
        AClockListBytes(Pointers(analog.clocks), kProgram, analog.unopened);
    const QByteArray digitalBytes =
        DClockListBytes(Pointers(digital.clocks), kProgram, digital.unopened);

    const QString saved =
        InputAsFile(reinterpret_cast<const std::uint8_t*>(analogBytes.constData()),
                    std::size_t(analogBytes.size()), "aclocks.dat");
    auto analogAgain = LoadAClockList(saved, kProgram);
    Require(analogAgain.error.isEmpty(), "a saved analog file reads without error");
    Require(AClockListBytes(Pointers(analogAgain.clocks), kProgram, analogAgain.unopened) ==
                analogBytes,
            "analog clocks read back the same");

    const QString savedDigital =
        InputAsFile(reinterpret_cast<const std::uint8_t*>(digitalBytes.constData()),
                    std::size_t(digitalBytes.size()), "dclocks.dat");
    auto digitalAgain = LoadDClockList(savedDigital, kProgram);
    Require(digitalAgain.error.isEmpty(), "a saved digital file reads without error");
    Require(DClockListBytes(Pointers(digitalAgain.clocks), kProgram, digitalAgain.unopened) ==
                digitalBytes,
            "digital clocks read back the same");
    return 0;
}
