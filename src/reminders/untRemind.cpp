/*
 * Runs the reminder editor. Each show that the program asks for refills the city choice and the
 * table from the owner's list. Set Reminder turns the add/edit page's controls into a TRemInfo,
 * then either overwrites the reminder that Edit loaded or appends a new one. Delete keeps
 * editedIndex_ pointing at that same reminder while rows shift. Every change the program makes to
 * the date, time or city happens with proposing_ set, so ShowWhetherPassed, which follows those
 * controls' change signals, warns only about moments the user picked.
 */
#include "untRemind.h"

#include "citydata.h"
#include "citypicker.h"
#include "clock.h"
#include "dateformat.h"
#include "folders.h"
#include "localtime.h"
#include "reminderschedule.h"
#include "remindertext.h"
#include "soundchoice.h"
#include "soundplayer.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimeEdit>

namespace {

QDate ToQDate(TDateTime value) {
    const CalendarDate d = DecodeDate(value);
    return QDate(d.year, d.month, d.day);
}

// The table shows a message on one line; the whole text is in the cell's tooltip.
QString OneLine(const QString& message) {
    // Only line feeds become spaces; every other character stays as typed.
    QString line = message;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

QTableWidgetItem* Cell(const QString& text, const QString& tip = {}) {
    auto* item = new QTableWidgetItem(text);
    // An empty tip means the tooltip repeats the cell's own text.
    item->setToolTip(tip.isEmpty() ? text : tip);
    return item;
}

} // namespace

void TfrmRemind::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window; they
    // leave the table and city choice as they are.
    if (!event->spontaneous())
        FormShow();
}

void TfrmRemind::FormCreate() {
    mode_ = Mode::Add;
    // At construction the city choice is still empty, so btnClearClick selects no city and
    // ProposeMomentIn returns at once.
    btnClearClick();
}

void TfrmRemind::FormShow() {
    LoadCityData();
    LoadReminders();
}

void TfrmRemind::LoadCityData() {
    // The scope prefix calls the free function, which this member of the same name would otherwise
    // hide.
    const CityLoadResult cities = ::LoadCityData();
    cboCity->clear();
    // cities_ follows the combo's order, so a combo index also indexes cities_.
    cities_ = cities.cities;
    for (const TCityItem& city : cities_) {
        cboCity->addItem(city.name);
        cboCity->setItemData(cboCity->count() - 1, city.zone, kCityZoneRole);
    }
    // The index change reaches ShowWhetherPassed, which hides lblPassed because no city is chosen.
    cboCity->setCurrentIndex(-1); // the user picks the city
    if (!cities.error.isEmpty()) {
        // Told once the dialog is up, not from inside its showing.
        QMetaObject::invokeMethod(
            this,
            [this, error = cities.error] { QMessageBox::warning(this, tr("Warning"), error); },
            Qt::QueuedConnection);
    }
}

void TfrmRemind::LoadReminders() {
    // Clearing first drops every old item. Afterwards each row number equals the reminder's index
    // in reminders_, which SelectedRow and editedIndex_ rely on.
    lvwRem->setRowCount(0);
    lvwRem->setRowCount(static_cast<int>(reminders_.size()));
    for (int row = 0; row < lvwRem->rowCount(); ++row)
        FillRow(row, reminders_[row]);
}

void TfrmRemind::FillRow(int row, const TRemInfo& reminder) {
    lvwRem->setItem(row, 0, Cell(FormatDateTime(QStringLiteral("dd mmmm yyyy"), reminder.RemDate)));
    lvwRem->setItem(row, 1, Cell(reminder.RemTime));
    lvwRem->setItem(row, 2, Cell(reminder.RemCity));
    lvwRem->setItem(row, 3, Cell(IsFired(reminder) ? tr("fired") : tr("pending")));
    lvwRem->setItem(row, 4, Cell(OneLine(reminder.RemMsg), reminder.RemMsg));
}

void TfrmRemind::btnSetClick() {
    if (!InputIsValid())
        return;
    const TRemInfo reminder = ReminderFromInput();
    // An edit is written back only while editedIndex_ is still inside the list; otherwise the
    // reminder is appended.
    if (mode_ == Mode::Edit && editedIndex_ >= 0 && editedIndex_ < reminders_.size()) {
        reminders_[editedIndex_] = reminder; // pending again, so an edited reminder fires
        FillRow(static_cast<int>(editedIndex_), reminder);
    } else {
        reminders_.append(reminder);
        LoadReminders();
    }
    emit RemindersChanged();
    // Ready for the next reminder in the same city, most often the user's next one.
    const int city = cboCity->currentIndex();
    btnClearClick();
    {
        // Example: with the fourth city chosen, the clear step picks the first city and proposes
        // its moment. The fourth city is then restored quietly, and its own moment is proposed
        // below.
        const QScopedValueRollback quiet(proposing_, true);
        cboCity->setCurrentIndex(city);
    }
    ProposeMomentIn(city);
}

void TfrmRemind::cboCityActivated(int index) {
    // activated fires only when the user picks a city. In Edit mode, changing the city keeps the
    // loaded date and time.
    if (mode_ == Mode::Add)
        ProposeMomentIn(index);
}

// A city proposes its own date and time, a little ahead: past midnight there the
// machine's date would already be yesterday, and a reminder for it would never come.
void TfrmRemind::ProposeMomentIn(int cityIndex) {
    // No city (-1) or an index past cities_ leaves the fields alone.
    if (cityIndex < 0 || std::size_t(cityIndex) >= cities_.size())
        return;
    const TDateTime moment =
        ProposedReminderMoment(CityLocalTime(cities_[std::size_t(cityIndex)], Now()));
    const CalendarDate date = DecodeDate(moment);
    const ClockTime time = DecodeTime(moment);
    // Set before both setters, so neither dateChanged nor timeChanged warns about a half-set
    // moment. It is rolled back when the function returns.
    const QScopedValueRollback quiet(proposing_, true);
    dtpDate->setDate(QDate(date.year, date.month, date.day));
    dtpTime->setTime(QTime(time.hour, time.minute));
    // Covers the case where neither value changed: then no signal fired, and an earlier warning
    // would otherwise stay visible.
    lblPassed->hide();
}

void TfrmRemind::ShowWhetherPassed() {
    const int index = cboCity->currentIndex();
    if (proposing_ || index < 0 || std::size_t(index) >= cities_.size()) {
        lblPassed->hide();
        return;
    }
    const TCityItem& city = cities_[std::size_t(index)];
    const TDateTime cityNow = CityLocalTime(city, Now());
    const QDate date = dtpDate->date();
    const QTime time = dtpTime->time();
    const TDateTime chosen = EncodeDate(date.year(), date.month(), date.day()) +
                             EncodeTime(time.hour(), time.minute(), 0);
    // Due for the whole chosen minute: passed once that minute is over.
    const bool passed = chosen + kOneMinute <= cityNow;
    lblPassed->setText(
        passed ? tr("This moment has already passed in %1, where it is now %2. "
                    "The reminder will not come unless you choose a later date or time.")
                     .arg(city.name,
                          FormatDateTime(QStringLiteral("dd mmmm yyyy, hh:mm AM/PM"), cityNow))
               : QString());
    lblPassed->setVisible(passed);
}

bool TfrmRemind::InputIsValid() {
    // Typed text that was never picked from the list is no city.
    if (cboCity->currentIndex() < 0 || cboCity->currentText().isEmpty() ||
        cboCity->currentText() != cboCity->itemText(cboCity->currentIndex())) {
        // Example: typing "Par" while the list still points at another item gives text that
        // differs from that item's text, so the input is refused.
        Warn(tr("Please select a city !"));
        return false;
    }
    // Whitespace-only text is refused here, though the stored message keeps the text untrimmed.
    if (edMsg->toPlainText().trimmed().isEmpty()) {
        Warn(tr("Please enter message text"));
        return false;
    }
    return true;
}

TRemInfo TfrmRemind::ReminderFromInput() const {
    const QDate date = dtpDate->date();
    const QTime time = dtpTime->time();
    TRemInfo reminder;
    reminder.RemDate = EncodeDate(date.year(), date.month(), date.day());
    reminder.RemTime = FormatRemTime(time.hour(), time.minute());
    // The list item's text is used, which InputIsValid has checked matches what is shown.
    reminder.RemCity = cboCity->itemText(cboCity->currentIndex());
    reminder.RemMsg = edMsg->toPlainText(); // as typed, leading blanks included
    reminder.PlaySound = ChosenSound(cboSound);
    reminder.iShown = 0;
    return reminder;
}

void TfrmRemind::btnModifyClick() {
    const int row = SelectedRow();
    if (row < 0)
        return;
    const TRemInfo& reminder = reminders_[row];
    dtpDate->setDate(ToQDate(reminder.RemDate));
    // A stored time that does not parse leaves the time field as it was.
    if (const auto time = ParseRemTime(reminder.RemTime))
        dtpTime->setTime(QTime(time->hour, time->minute));
    // The match is exact but ignores case. A city no longer in the list selects none, so Set
    // refuses until one is picked.
    cboCity->setCurrentIndex(cboCity->findText(reminder.RemCity, Qt::MatchFixedString));
    edMsg->setPlainText(reminder.RemMsg);
    SelectSound(cboSound, reminder.PlaySound);
    pcRem->setCurrentWidget(tsOne);
    mode_ = Mode::Edit;
    editedIndex_ = row;
    // The setters above each fired ShowWhetherPassed on a half-loaded moment; this call checks the
    // finished one.
    ShowWhetherPassed(); // the user's own moment: it may have passed meanwhile
}

void TfrmRemind::lvwRemDblClick() {
    // SelectedRow reads the selection, which whole-row selection has already moved to the clicked
    // row.
    btnModifyClick();
}

void TfrmRemind::btnDeleteClick() {
    const int row = SelectedRow();
    if (row < 0)
        return;
    // The list and the table lose the same row, so row numbers keep matching list indexes.
    reminders_.removeAt(row);
    lvwRem->removeRow(row);
    // Example: while index 4 is being edited, deleting row 2 makes editedIndex_ 3, which is still
    // the same reminder.
    if (row == editedIndex_) {
        mode_ = Mode::Add; // what was being edited is gone: "&Set Reminder" adds it anew
        editedIndex_ = -1;
    } else if (row < editedIndex_) {
        --editedIndex_;
    }
    emit RemindersChanged();
}

void TfrmRemind::btnClearClick() {
    // The machine's clock, used only until a city's own moment is proposed.
    const TDateTime now = Now();
    const CalendarDate date = DecodeDate(now);
    const ClockTime time = DecodeTime(now);
    {
        const QScopedValueRollback quiet(proposing_, true);
        dtpDate->setDate(QDate(date.year, date.month, date.day));
        dtpTime->setTime(QTime(time.hour, time.minute, time.second));
        cboCity->setCurrentIndex(cboCity->count() > 0 ? 0 : -1);
    }
    // Runs after the quiet block ends; ProposeMomentIn sets its own guard. With no cities, the
    // machine's moment stays.
    ProposeMomentIn(cboCity->currentIndex());
    lblPassed->hide();
    edMsg->clear();
    SelectSound(cboSound, DefaultSound());
    mode_ = Mode::Add;
    editedIndex_ = -1;
}

void TfrmRemind::btnSoundClick() {
    const QString file = QFileDialog::getOpenFileName(
        this, tr("Open"), ProgramFolder() + QStringLiteral("sounds"), tr("Wave Files (*.wav)"));
    // A cancelled dialog returns an empty name and leaves the choice unchanged.
    if (!file.isEmpty())
        SelectSound(cboSound, QDir::toNativeSeparators(file));
}

void TfrmRemind::btnPlayClick() {
    // Nothing plays when the chosen sound is blank.
    if (!ChosenSound(cboSound).trimmed().isEmpty())
        PlayWaveFile(ChosenSound(cboSound));
}

void TfrmRemind::btnCancelClick() {
    // Nothing is rolled back: every change has already been made to the owner's list and
    // announced.
    reject();
}

int TfrmRemind::SelectedRow() const {
    const QModelIndexList rows = lvwRem->selectionModel()->selectedRows();
    // A selected row beyond the list counts as no selection.
    if (rows.isEmpty() || rows.first().row() >= reminders_.size())
        return -1;
    return rows.first().row();
}

void TfrmRemind::Warn(const QString& text) {
    QMessageBox::warning(this, tr("Validation"), text);
}
