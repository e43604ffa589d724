// The reminders file. Whatever the bytes, reading neither crashes nor hangs, and the
// reminders read, once saved, read back the same.
#include "fuzzsupport.h"
#include "reminderfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ReminderLoadResult read = LoadReminders(InputAsFile(data, size, "reminders.dat"));
    const QByteArray text = RemindersFileText(read.reminders);
    const ReminderLoadResult again =
        LoadReminders(InputAsFile(reinterpret_cast<const std::uint8_t*>(text.constData()),
                                  std::size_t(text.size()), "saved.dat"));
    Require(again.readError.isEmpty(), "a saved file reads without error");
    Require(RemindersFileText(again.reminders) == text, "reminders read back the same");
    return 0;
}
