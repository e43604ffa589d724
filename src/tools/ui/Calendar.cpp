/*
 * Runs the year-at-a-glance dialog: a head row with arrow buttons and a year box, above a
 * CalendarView that draws the months. Every change of year, by arrow or by typing, sets year_ and
 * then calls RefreshCal. RefreshCal updates the box text and enables each arrow only when
 * SteppedYear allows that step. It then hands the year and today to the view and emits Refreshed.
 * The first show reads the saved window position and takes today and the year from the clock.
 * Closing the dialog by any route goes through done, which writes the position back.
 */
#include "Calendar.h"
#include "fixedsize.h"

#include "calendarlayout.h"
#include "calendarview.h"
#include "clock.h"
#include "settingsui.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// The height of the head strip; the view starts directly below it.
constexpr int kHeadHeight = 46;

QToolButton* MakeArrowButton(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRaise(true);
    button->setFixedSize(32, 32);
    return button;
}

bool IsAsciiLetter(const QString& text) {
    if (text.size() != 1)
        return false;
    const QChar c = text[0];
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

} // namespace

TWCCalendar::TWCCalendar(QWidget* parent) : QDialog(parent) {
    BuildControls();
}

void TWCCalendar::BuildControls() {
    setWindowTitle(tr("Calendar - Year at a glance"));
    KeepFixedSize(this, {643, 522});
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);

    pnlHead = new QWidget(this);
    pnlHead->setGeometry(0, 0, width(), kHeadHeight);
    btnLeft = MakeArrowButton(Qt::LeftArrow, pnlHead);
    btnRight = MakeArrowButton(Qt::RightArrow, pnlHead);
    // This text stands only until RefreshCal writes the current year on the first show.
    lbYear = new QLineEdit(QStringLiteral("2010"), pnlHead);
    // Typed years are limited to four characters; eventFilter drops letters.
    lbYear->setMaxLength(4);
    lbYear->setAlignment(Qt::AlignCenter);
    lbYear->setFixedWidth(80);
    QFont yearFont(QStringLiteral("Arial"));
    yearFont.setPixelSize(21);
    yearFont.setBold(true);
    lbYear->setFont(yearFont);
    lbYear->installEventFilter(this);
    auto* head = new QHBoxLayout(pnlHead);
    // The two stretches keep the arrows and the year box centred in the head.
    head->addStretch();
    head->addWidget(btnLeft);
    head->addWidget(lbYear);
    head->addWidget(btnRight);
    head->addStretch();

    PaintBox1 = new CalendarView(this);
    PaintBox1->setGeometry(0, kHeadHeight, 642, 438);
    btnCancel = new QPushButton(tr("Close"), this);
    btnCancel->adjustSize();
    // The button sits 12 pixels from the right edge, centred in the strip below the view. At 522
    // high, with a 46 head and a 438 view, that strip is 38 pixels.
    btnCancel->move(width() - btnCancel->width() - 12,
                    kHeadHeight + PaintBox1->height() +
                        (height() - kHeadHeight - PaintBox1->height() - btnCancel->height()) / 2);

    connect(btnLeft, &QToolButton::clicked, this, &TWCCalendar::LeftBtnClick);
    connect(btnRight, &QToolButton::clicked, this, &TWCCalendar::RightbtnClick);
    connect(lbYear, &QLineEdit::textEdited, this, &TWCCalendar::lbYearEdited);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::accept);
}

void TWCCalendar::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A show event arrives each time the dialog appears; the guard runs FormShow only the first
    // time, so a dialog shown again keeps the year the user chose.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TWCCalendar::FormShow() {
    ReadSetting(Settings::CalendarWindowPosition, this);
    const TDateTime now = Now();
    today_ = DayNumber(now);
    year_ = DecodeDate(now).year;
    RefreshCal();
}

void TWCCalendar::LeftBtnClick() {
    StepYear(-1);
}

void TWCCalendar::RightbtnClick() {
    StepYear(+1);
}

// Years the date functions cannot represent are refused: the year stays as it is.
void TWCCalendar::StepYear(int step) {
    if (const std::optional<int> year = SteppedYear(year_, step)) {
        year_ = *year;
        RefreshCal();
    }
}

// Letters are dropped as they are typed; everything else reaches the box.
bool TWCCalendar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lbYear && event->type() == QEvent::KeyPress)
        return IsAsciiLetter(static_cast<QKeyEvent*>(event)->text());
    return QDialog::eventFilter(watched, event);
}

// Every edit that leaves a year in the box shows that year at once.
void TWCCalendar::lbYearEdited(const QString& text) {
    if (const std::optional<int> year = TypedYear(text)) {
        year_ = *year;
        RefreshCal();
    }
}

void TWCCalendar::RefreshCal() {
    const QString text = QString::number(year_);
    // The text is set only when it differs, so the cursor is not disturbed while the user types.
    // setText does not emit textEdited, so this cannot loop back into lbYearEdited.
    if (lbYear->text() != text)
        lbYear->setText(text);
    btnLeft->setEnabled(SteppedYear(year_, -1).has_value());
    btnRight->setEnabled(SteppedYear(year_, +1).has_value());
    PaintBox1->ShowYear(year_, today_);
    // The signal is emitted after the view has the year, so listeners already see the new
    // ShownYear.
    emit Refreshed(year_);
}

void TWCCalendar::done(int result) {
    // accept, reject and Escape all end here, so the position is saved however the dialog closes.
    WriteSetting(Settings::CalendarWindowPosition, this);
    QDialog::done(result);
}
