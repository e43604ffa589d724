// The options dialog's Hotkeys page. Add and Clear edit the page only; the keys are
// grabbed when OK or Apply commits them, so Cancel leaves the grabs as stored.
#include "wcsettings.h"

#include "apptitle.h"
#include "hotkeybindings.h"
#include "hotkeycode.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One label per row, in the row order the hot key bindings use, from the main window at 0 to the
// city list at 4.
const std::array<const char*, TWCSettings::kHotKeyRows> kHotKeyLabels{
    "Main window:", "Calendar window:", "Dial codes window:", "Time finder:",
    "All City List with time:"};

QPushButton* Button(const QString& text, const QString& name) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    return button;
}

} // namespace

// Lays out one row per hot key: a label, a key field, Add and Clear. Object names number the rows
// from 1, as in HotKey1, while the code and the arrays index them from 0.
QWidget* TWCSettings::MakeHotKeysPage() {
    auto* page = new QWidget;
    auto* group = new QGroupBox(QStringLiteral(" Hotkeys "));
    auto* grid = new QGridLayout(group);
    auto* text = new QLabel(QStringLiteral(
        "You can set up hotkeys (keystroke combinations) to quickly show and hide Ruriv Avivo "
        "windows. To add a hotkey to a window, click in the corresponding field, press the "
        "hotkey combination, then click Add."));
    text->setWordWrap(true);
    grid->addWidget(text, 0, 0, 1, 4);
    for (int row = 0; row < kHotKeyRows; ++row) {
        const auto i = static_cast<std::size_t>(row);
        hotKeyFields_[i] = new QKeySequenceEdit;
        hotKeyFields_[i]->setObjectName(QStringLiteral("HotKey%1").arg(row + 1));
        btnAdd_[i] = Button(QStringLiteral("Add"), QStringLiteral("btnAdd%1").arg(row + 1));
        btnRem_[i] = Button(QStringLiteral("Clear"), QStringLiteral("btnRem%1").arg(row + 1));
        grid->addWidget(new QLabel(QLatin1String(kHotKeyLabels[i])), row + 1, 0);
        grid->addWidget(hotKeyFields_[i], row + 1, 1);
        grid->addWidget(btnAdd_[i], row + 1, 2);
        grid->addWidget(btnRem_[i], row + 1, 3);
        // row is captured by value, so each lambda serves its own row after the loop ends.
        connect(hotKeyFields_[i], &QKeySequenceEdit::keySequenceChanged, this,
                [this, row] { HotKeyChange(row); });
        connect(btnAdd_[i], &QPushButton::clicked, this, [this, row] { btnAddClick(row); });
        connect(btnRem_[i], &QPushButton::clicked, this, [this, row] { btnRemClick(row); });
    }
    (new QVBoxLayout(page))->addWidget(group);
    return page;
}

// Shows edited_.hotKeys in the fields; only rows without a key can be added to, and only rows with
// one can be cleared.
void TWCSettings::ShowEditedHotKeys() {
    for (std::size_t i = 0; i < hotKeyFields_.size(); ++i) {
        const int code = edited_.hotKeys[i];
        // A code of 0 means no key and shows an empty field.
        hotKeyFields_[i]->setKeySequence(code ? QKeySequence(KeysFromHotKeyCode(code))
                                              : QKeySequence());
        btnAdd_[i]->setEnabled(code == 0);
        btnRem_[i]->setEnabled(code != 0);
    }
}

// A key the desktop would not give is told as before and cleared, as its field is.
void TWCSettings::ReportUngrabbedHotKeys() {
    // Rows whose stored key the bindings could not register after the last commit.
    const std::vector<int> rows = hotKeys_.UngrabbedRows();
    if (rows.empty())
        return;
    // One message covers every refused row.
    QMessageBox::critical(this, ApplicationTitle(), hotKeys_.FailureText());
    for (int row : rows)
        edited_.hotKeys[static_cast<std::size_t>(row)] = 0;
    CommitEdits();
    // The fields are redrawn from the recommitted edits, emptying the refused rows.
    ShowEditedHotKeys();
}

int TWCSettings::FieldCode(int row) const {
    const QKeySequence keys = hotKeyFields_[static_cast<std::size_t>(row)]->keySequence();
    // Only the first combination of the sequence is used; an empty field gives 0.
    return keys.isEmpty() ? 0 : HotKeyCodeFromKeys(keys[0]);
}

void TWCSettings::HotKeyChange(int row) {
    // Add follows whether the field holds a key, even on a row that already has one.
    btnAdd_[static_cast<std::size_t>(row)]->setEnabled(FieldCode(row) != 0);
}

void TWCSettings::btnAddClick(int row) {
    const auto i = static_cast<std::size_t>(row);
    // A field that yields code 0 stores nothing and leaves Apply as it was.
    if (const int code = FieldCode(row); code != 0) {
        edited_.hotKeys[i] = code;
        btnRem_[i]->setEnabled(true);
        SetApplyEnabled(true);
    }
    // Disabled in both cases until the field changes again.
    btnAdd_[i]->setEnabled(false);
}

void TWCSettings::btnRemClick(int row) {
    const auto i = static_cast<std::size_t>(row);
    hotKeyFields_[i]->clear();
    // Zeroed in edited_ only; the registered key goes once OK or Apply commits.
    edited_.hotKeys[i] = 0;
    btnAdd_[i]->setEnabled(false);
    btnRem_[i]->setEnabled(false);
    SetApplyEnabled(true);
}
