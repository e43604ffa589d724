/*
 * Keeps global hot key registrations in step with the hot key rows of the options, and turns
 * presses into row commands. Follow runs when the options load and whenever the hot keys option
 * changes. grabbed_ records, per row, the code that is actually registered, with 0 for none. The
 * press handler, UngrabbedRows and the destructor all read it. A pressed code is mapped back to
 * its row through grabbed_, and CommandPressed is emitted only when a row is found.
 */
#include "hotkeybindings.h"

#include "hotkeys.h"

HotKeyBindings::HotKeyBindings(const OptionsModel& options, std::unique_ptr<HotKeyService> service,
                               QObject* parent)
    : QObject(parent), options_(options), service_(std::move(service)) {
    connect(&options_, &OptionsModel::Loaded, this, &HotKeyBindings::Follow);
    connect(&options_, &OptionsModel::Changed, this, [this](Option which) {
        if (which == Option::HotKeys)
            Follow();
    });
    connect(service_.get(), &HotKeyService::HotKeyPressed, this, [this](int code) {
        if (const int row = HotKeyRow(code, grabbed_); row >= 0)
            emit CommandPressed(row);
    });
}

HotKeyBindings::~HotKeyBindings() {
    // Every code still held is released; rows holding 0 were never registered.
    for (int code : grabbed_)
        if (code != 0)
            service_->Unregister(code);
}

// All releases before any grab, so two rows that swap keys both get theirs. A row that
// failed before is tried again.
void HotKeyBindings::Follow() {
    const std::array<int, kHotKeyRowCount>& wanted = options_.Values().hotKeys;
    // Example: row 0 holds A and row 1 holds B, and the options now want B and A. This loop
    // releases both codes first. Releasing and grabbing row by row would try B for row 0 while row
    // 1 still held it.
    for (std::size_t row = 0; row < grabbed_.size(); ++row) {
        if (grabbed_[row] != 0 && grabbed_[row] != wanted[row]) {
            service_->Unregister(grabbed_[row]);
            grabbed_[row] = 0;
        }
    }
    for (std::size_t row = 0; row < grabbed_.size(); ++row) {
        // A failed registration leaves 0, so the next Follow tries that row again.
        if (wanted[row] != 0 && grabbed_[row] == 0 && service_->Register(wanted[row]))
            grabbed_[row] = wanted[row];
    }
}

std::vector<int> HotKeyBindings::UngrabbedRows() const {
    std::vector<int> rows;
    const std::array<int, kHotKeyRowCount>& wanted = options_.Values().hotKeys;
    for (std::size_t row = 0; row < grabbed_.size(); ++row)
        if (wanted[row] != 0 && grabbed_[row] != wanted[row])
            rows.push_back(static_cast<int>(row));
    return rows;
}

// A session without global hot keys says so plainly, rather than blaming another
// application.
QString HotKeyBindings::FailureText() const {
    QString text = service_->Unavailable();
    // The service's own reason, when it gives one, takes the place of the generic text.
    if (text.isEmpty())
        text = QStringLiteral("This keystroke combination could not be registered as a "
                              "hotkey. It may already be in use by another application.");
    return text;
}
