// XScreenSaver's preferences (~/.xscreensaver), which the user, their tools and
// XScreenSaver itself write. Whatever the bytes, reading them, selecting our display mode
// and giving the selection back neither crashes nor hangs, and a selected mode is in the
// list.
#include "fuzzsupport.h"
#include "xscreensaverprefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QString problem;
    const std::optional<QString> text =
        ReadPreferencesFile(InputAsFile(data, size, "xscreensaver"), problem);
    Require(text.has_value() && problem.isEmpty(), "a small regular file is read");
    const QString program = QStringLiteral("temporasave");
    const QString entry =
        DisplayModeEntry(QStringLiteral("Tempora"), QStringLiteral("/usr/bin/temporasave"));
    DisplayModes(*text);
    DisplayModeSelected(*text, program);
    const QString selected = SelectDisplayMode(*text, program, entry);
    Require(HasDisplayMode(selected, program), "a selected display mode is in the list");
    DeselectDisplayMode(selected, program, *text);
    DeselectDisplayMode(selected, program, std::nullopt);
    return 0;
}
