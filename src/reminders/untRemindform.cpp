// The editor's controls and their layout.

#include "citypicker.h"
#include "fixedsize.h"
#include "soundchoice.h"
#include "timefield.h"
#include "untRemind.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// Wider than the 551 pixels it was designed with: the status column and a whole long
// date leave the message room enough.
constexpr int kClientWidth = 640;
constexpr int kClientHeight = 369;
constexpr int kHeaderIconSize = 32;
// "Remind On" and "Status" take the width of their texts; "Message" the rest.
constexpr int kColumnWidths[] = {110, 70, 170, 60, 200};
// Must match the five entries of kColumnWidths and the five header labels, because the width loop
// indexes the array by column.
constexpr int kColumnCount = 5;

QPushButton* MakeButton(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false); // Enter in a field never presses a button by surprise
    return button;
}

// Returns the control with the type it was passed, so a new control can be named inside its
// assignment.
template <typename Control> Control* Named(Control* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

} // namespace

// The hints give a frame with only a title and a close button. Both pages are built before
// ConnectHandlers, which needs every control pointer. FormCreate runs last because btnClearClick
// uses those controls.
TfrmRemind::TfrmRemind(TRemList& reminders, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      reminders_(reminders) {
    setObjectName(QStringLiteral("frmRemind"));
    KeepFixedSize(this, {kClientWidth, kClientHeight});

    pcRem = Named(new QTabWidget(this), "pcRem");
    // Both pages are created without a parent; addTab places them in the tab widget. Building each
    // page also sets the member pointers to its controls.
    tsAll = Named(MakeAllPage(), "tsAll");
    tsOne = Named(MakeOnePage(), "tsOne");
    pcRem->addTab(tsAll, tr("All Reminders"));
    pcRem->addTab(tsOne, tr("Add or Edit a Reminder"));
    // The dialog opens on the add/edit page, not on the table.
    pcRem->setCurrentWidget(tsOne);

    btnCancel = MakeButton(tr("Close"), "btnCancel", this);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnCancel);

    // From top to bottom: header, then the tabs, which take any extra height, then the
    // right-aligned Close button.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeHeader());
    layout->addWidget(pcRem, 1);
    layout->addLayout(bottom);

    ConnectHandlers();
    FormCreate();
}

QWidget* TfrmRemind::MakeHeader() {
    auto* header = new QWidget(this);
    auto* picture = new QLabel(header);
    // The style's standard detailed-view icon, drawn at 32 by 32 pixels.
    picture->setPixmap(style()
                           ->standardIcon(QStyle::SP_FileDialogDetailedView)
                           .pixmap(kHeaderIconSize, kHeaderIconSize));
    auto* title = new QLabel(tr("Create and Manage Reminders"), header);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(picture);
    row->addWidget(title, 1);
    return header;
}

QWidget* TfrmRemind::MakeAllPage() {
    auto* page = new QWidget;
    lvwRem = Named(new QTableWidget(0, kColumnCount, page), "lvwRem");
    lvwRem->setHorizontalHeaderLabels(
        {tr("Remind On"), tr("Time"), tr("City"), tr("Status"), tr("Message")});
    // Columns 0 and 3 then size to their contents and column 4 fills the rest, so the widths given
    // here hold for the time and city columns.
    for (int column = 0; column < kColumnCount; ++column)
        lvwRem->setColumnWidth(column, kColumnWidths[column]);
    // A long month name ("14 December 2026") is never cut.
    QHeaderView* header = lvwRem->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(4, QHeaderView::Stretch);
    lvwRem->verticalHeader()->hide();
    lvwRem->setShowGrid(true);
    // Single whole-row selection: SelectedRow reads only the first selected row.
    lvwRem->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwRem->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells cannot be edited; reminders change only through the add/edit page.
    lvwRem->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Together with OneLine, each message stays on one line in its cell.
    lvwRem->setWordWrap(false);
    // The selection stays visible when the table loses the focus to a button.
    QPalette palette = lvwRem->palette();
    // The inactive group takes the active group's highlight colours.
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    lvwRem->setPalette(palette);

    btnModify = MakeButton(tr("&Edit"), "btnModify", page);
    btnDelete = MakeButton(tr("&Delete"), "btnDelete", page);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnModify);
    buttons->addWidget(btnDelete);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(lvwRem, 1);
    layout->addLayout(buttons);
    return page;
}

QWidget* TfrmRemind::MakeOnePage() {
    auto* page = new QWidget;
    dtpDate = Named(new QDateEdit(page), "dtpDate");
    // The current locale's long date format, which can spell out the month.
    dtpDate->setDisplayFormat(QLocale().dateFormat(QLocale::LongFormat));
    dtpDate->setCalendarPopup(true);
    dtpDate->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed); // never cut the long date
    dtpTime = Named(new TimeField(page), "dtpTime");
    cboCity = Named(new QComboBox(page), "cboCity");
    AttachCitySearch(cboCity);
    edMsg = Named(new QPlainTextEdit(page), "edMsg");
    // Tab moves the focus onward instead of typing a tab into the message.
    edMsg->setTabChangesFocus(true);
    cboSound = Named(new QComboBox(page), "cboSound");
    FillSoundChoice(cboSound);
    btnSound = MakeButton(tr("&Browse"), "btnSound", page);
    btnPlay = MakeButton(tr("Play"), "btnPlay", page);
    btnSet = MakeButton(tr("&Set Reminder"), "btnSet", page);
    btnClear = MakeButton(tr("Clear &Contents"), "btnClear", page);
    lblPassed = Named(new QLabel(page), "lblPassed");
    lblPassed->setWordWrap(true);
    // Stays hidden until ShowWhetherPassed finds that the chosen moment is over.
    lblPassed->hide();

    auto* whenRow = new QHBoxLayout;
    whenRow->addWidget(dtpDate, 1);
    whenRow->addWidget(new QLabel(tr("When the time is"), page));
    whenRow->addWidget(dtpTime);
    auto* soundRow = new QHBoxLayout;
    soundRow->addWidget(cboSound, 1);
    soundRow->addWidget(btnSound);
    soundRow->addWidget(btnPlay);

    auto* form = new QFormLayout;
    form->addRow(tr("Remind me on"), whenRow);
    form->addRow(tr("in city "), cboCity);
    // The empty label puts the warning in the field column, right under the city.
    form->addRow(QString(), lblPassed);
    form->addRow(tr("Display Message"), edMsg);
    form->addRow(tr("Play Sound"), soundRow);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSet);
    buttons->addWidget(btnClear);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form, 1);
    layout->addLayout(buttons);
    return page;
}

// Both the date and the time edits, and any change of city, re-check whether the moment has
// passed.
void TfrmRemind::ConnectHandlers() {
    connect(btnSet, &QPushButton::clicked, this, &TfrmRemind::btnSetClick);
    connect(btnModify, &QPushButton::clicked, this, &TfrmRemind::btnModifyClick);
    connect(lvwRem, &QTableWidget::cellDoubleClicked, this, &TfrmRemind::lvwRemDblClick);
    connect(btnDelete, &QPushButton::clicked, this, &TfrmRemind::btnDeleteClick);
    connect(btnClear, &QPushButton::clicked, this, &TfrmRemind::btnClearClick);
    connect(btnSound, &QPushButton::clicked, this, &TfrmRemind::btnSoundClick);
    connect(btnPlay, &QPushButton::clicked, this, &TfrmRemind::btnPlayClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmRemind::btnCancelClick);
    // activated fires only for the user's picks and proposes a moment; currentIndexChanged, below,
    // also fires for the program's own changes, which proposing_ keeps quiet.
    connect(cboCity, &QComboBox::activated, this, &TfrmRemind::cboCityActivated);
    connect(cboCity, &QComboBox::currentIndexChanged, this, &TfrmRemind::ShowWhetherPassed);
    connect(dtpDate, &QDateEdit::dateChanged, this, &TfrmRemind::ShowWhetherPassed);
    connect(dtpTime, &QTimeEdit::timeChanged, this, &TfrmRemind::ShowWhetherPassed);
}
