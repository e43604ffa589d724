// The clock skin descriptions: any text gives sections and values, and each section
// reads as an analog and a digital skin.
#include "analogskin.h"
#include "digitalskin.h"
#include "fuzzsupport.h"
#include "inifile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const IniFile ini = IniFile::Load(InputAsFile(data, size, "skin.ini"));
    for (const QString& section : ini.Sections()) {
        ReadAnalogSkin(ini, section);
        ReadDigitalSkin(ini, section, 0);
        ini.ReadInteger(section, QStringLiteral("x"), 0);
    }
    return 0;
}
