/*
 * Keeps the analog and digital desktop clocks: one ClockGroup per kind holds the windows, the
 * file, its load and save functions and the hide state. LoadAndShow reads each file, reports
 * damage or clocks left unopened, fills missing zones and builds each window through AddClock,
 * which connects its signals back here. A change or removal writes that kind's file at once; each
 * move restarts a one-second timer that writes both. City table edits push new zones into the
 * clocks, and the destructor writes once more when a save is pending or failed or a window has
 * moved.
 */
#include "desktopclocks.h"

#include "analogskin.h"
#include "citytable.h"
#include "citytables.h"
#include "clockcascade.h"
#include "clockmessages.h"
#include "clockzone.h"
#include "compositorwatch.h"
#include "digitalskin.h"
#include "folders.h"
#include "savenotice.h"
#include "settingsvalues.h"
#include "untAClockSetting.h"
#include "untAnaClock.h"
#include "untDClock.h"
#include "untDClockSetting.h"
#include "windowplacement.h"

#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// Every move restarts the single-shot timer, so a drag writes the files once, a second after the
// last move.
constexpr int kPositionSaveDelayMs = 1000;

// The city file is read only when a clock file predates the zones.
template <class Entry> void FillZonesFromCityFile(std::span<Entry> clocks) {
    // Only a clock with an empty zone makes the city file be read.
    if (AnyZoneMissing(std::span<const Entry>(clocks)))
        FillMissingZones(clocks, LoadCityData().cities);
}

// What a window needs before it first shows.
void Prepare(TfrmAnaClock& window) {
    window.SetClockData();
    window.SetTheme();
    window.SetStartClock(true);
}
// The digital window needs no step before it shows.
void Prepare(TfrmDClock&) {}

ClockSetupDialog* ChangeDialog(DesktopClocks& clocks, QWidget* parent, TfrmAnaClock* clock) {
    return new TfrmAClockSetting(clocks, parent, clock);
}
ClockSetupDialog* ChangeDialog(DesktopClocks& clocks, QWidget* parent, TfrmDClock* clock) {
    return new TfrmDClockSetting(clocks, parent, clock);
}

// The free area (without panels and docks) of the screen the user works on: the one the
// mouse is on, else the main window's.
QRect NewClockArea(const QWidget* mainWindow) {
    // screenAt gives null when the cursor is on no screen; the main window's screen and then the
    // primary one follow.
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen && mainWindow)
        screen = mainWindow->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // An empty rectangle when no screen exists, which makes NewClockPosition use the default
    // position.
    return screen ? screen->availableGeometry() : QRect();
}

// Where the clocks of `list` other than `added` stand.
template <class Info, class Window>
void AddPositions(const ClockList<Info, Window>& list, const QWidget& added,
                  std::vector<QPoint>& positions) {
    for (const auto& entry : list) {
        if (entry->frmsrc.get() == &added)
            continue;
        // Asked of the window system first so a clock just dragged counts where it stands.
        SyncPositionWithWindowSystem(entry->frmsrc.get());
        positions.push_back(entry->frmsrc->pos());
    }
}

} // namespace

ClockFolders ClockFolders::Standard() {
    return {CityDataFolder(), ProgramFolder()};
}

DesktopClocks::DesktopClocks(QWidget* mainWindow, ClockFolders folders,
                             std::unique_ptr<CompositorWatch> compositor)
    : QObject(mainWindow), mainWindow_(mainWindow),
      folders_(std::move(folders)), analog_{QStringLiteral("analog"), AClockFilePath(folders_.data),
                                            Settings::ShowAClocks, ::LoadAClockList,
                                            ::SaveAClockList},
      digital_{QStringLiteral("digital"), DClockFilePath(folders_.data), Settings::ShowDClocks,
               ::LoadDClockList, ::SaveDClockList} {
    positionSave_.setSingleShot(true);
    positionSave_.setInterval(kPositionSaveDelayMs);
    connect(&positionSave_, &QTimer::timeout, this, &DesktopClocks::SaveAll);
    // Without a watch passed in, the session's own is made.
    compositor_ = compositor ? std::move(compositor) : MakeCompositorWatch();
    // A change to the city tables may change a city's zone or rule; both kinds of clocks follow
    // it.
    connect(&CityTables::Instance(), &CityTables::changed, this, [this] {
        FollowCityZones(analog_);
        FollowCityZones(digital_);
    });
}

DesktopClocks::~DesktopClocks() {
    mainWindow_ = nullptr; // it may be on its way out already
    // A move the program has not heard of yet (the end came with the window manager's
    // news on its way) is found by asking where the windows stand.
    if (positionSave_.isActive() || analog_.saveFailed || digital_.saveFailed ||
        AnyClockMoved(analog_) || AnyClockMoved(digital_))
        SaveAll();
    // QPointer turns null for a dialog already closed and deleted, and deleting null does nothing.
    for (const QPointer<ClockSetupDialog>& dialog : dialogs_)
        delete dialog.data();
    // The clock lists free their windows.
}

void DesktopClocks::LoadAndShow() {
    // The signal goes out only when the kind has clocks; an empty file leaves the hide state as it
    // was.
    if (LoadAndShow(analog_))
        emit AnalogHiddenChanged(analog_.hidden);
    if (LoadAndShow(digital_))
        emit DigitalHiddenChanged(digital_.hidden);
}

template <class Info, class Window>
bool DesktopClocks::LoadAndShow(ClockGroup<Info, Window>& group) {
    ClockListContents<Info> contents = group.load(group.path, folders_.program);
    // True when the file must stay untouched, so Save never writes it this run.
    group.fileKept = ReportLoad(group, contents);
    group.unopened = std::move(contents.unopened);
    // Only the opened clocks are given zones here.
    FillZonesFromCityFile(std::span(contents.clocks));
    if (contents.clocks.empty())
        return false;
    // Any value but 1 hides the clocks.
    const bool show = ReadSetting(group.showSetting) == 1;
    // Each clock gets its window even when hidden; only show() follows the setting.
    for (const Info& clock : contents.clocks) {
        Window* window = AddClock(group, clock);
        // The last clock of the file becomes the one new clocks step away from.
        lastOpened_ = window;
        if (show)
            window->show();
    }
    group.hidden = !show;
    return true;
}

namespace {

QString UnopenedText(const QString& kind, const QString& path, std::size_t clocks,
                     std::size_t unopened) {
    return QStringLiteral("The %1 clock file \"%2\" holds %3 clocks. Tempora opens the first %4; "
                          "the other %5 are not opened and stay in the file.")
        .arg(kind, path)
        .arg(clocks)
        .arg(kMaxOpenClocks)
        .arg(unopened);
}

} // namespace

template <class Info, class Window>
bool DesktopClocks::ReportLoad(const ClockGroup<Info, Window>& group,
                               const ClockListContents<Info>& contents) {
    // Counts the opened and unopened clocks both: 5 opened and 3 unopened give 8 in the message.
    const std::size_t clocks = contents.clocks.size() + contents.unopened.size();
    const QString unopened =
        contents.unopened.empty()
            ? QString()
            : UnopenedText(group.kind, group.path, clocks, contents.unopened.size());
    if (contents.error.isEmpty()) {
        if (!unopened.isEmpty()) {
            ShowClockMessage(mainWindow_, ClockMessageKind::Information,
                             QStringLiteral("Information"), unopened);
        }
        return false;
    }
    const QString copy = group.path + QStringLiteral(".damaged");
    bool copied = false;
    if (!contents.unread) { // an unread file may be a pipe: copying it could block forever
        // QFile::copy does not overwrite, so an older damaged copy is removed first.
        QFile::remove(copy);
        copied = QFile::copy(group.path, copy);
    }
    QString text = QStringLiteral("The %1 clock file \"%2\" could not be read completely: %3.\n"
                                  "%4 clock(s) were read from it.")
                       .arg(group.kind, group.path, contents.error)
                       .arg(clocks);
    if (copied) {
        text += QStringLiteral("\nThe file as it was is kept as \"%1\".").arg(copy);
    } else {
        text += QStringLiteral("\nThe file is left as it was: changes to these clocks are not "
                               "saved in this session.");
    }
    if (!unopened.isEmpty())
        text += u'\n' + unopened;
    ShowClockMessage(mainWindow_, ClockMessageKind::Error, QStringLiteral("Error"), text);
    // Without a copy the file is kept as it is for the whole session; with one, Save may write it.
    return !copied;
}

template <class Info, class Window>
Window* DesktopClocks::AddClock(ClockGroup<Info, Window>& group, const Info& clock) {
    auto window = std::make_unique<Window>(folders_.program);
    window->Configure(clock);
    // Starts with the current compositing state and then follows each change through the
    // connection below.
    window->SetComposited(compositor_->Composited());
    Prepare(*window);
    Window* added = window.get();
    connect(compositor_.get(), &CompositorWatch::CompositedChanged, added,
            &DesktopClockWindow::SetComposited);
    group.list.Add(clock, std::move(window)); // the list follows the window first
    // The lambda holds the group by reference; the group is a member of this object, so it lives
    // as long as the connection's receiver.
    const auto save = [this, &group] { Save(group); };
    connect(added, &Window::Changed, this, save);
    connect(added, &Window::RemoveRequested, this, save);
    // qOverload picks the argument-free start(), which restarts a running timer.
    connect(added, &Window::Moved, &positionSave_, qOverload<>(&QTimer::start));
    // A change request opens or raises the dialog for this very window.
    connect(added, &Window::ChangeRequested, this, [this, added] { OpenChange(added); });
    return added;
}

QStringList DesktopClocks::MissingSkinFiles() const {
    QStringList missing;
    for (const QString& path :
         {AnalogIniPath(folders_.program), DigitalIniPath(folders_.program)}) {
        if (!QFile::exists(path))
            missing.append(path);
    }
    return missing;
}

bool DesktopClocks::HasAnalogClock(const QString& cityname) const {
    return analog_.list.HasCity(cityname);
}

bool DesktopClocks::HasDigitalClock(const QString& cityname) const {
    return digital_.list.HasCity(cityname);
}

QPoint DesktopClocks::NewClockPosition(const QWidget& added, QSize size, QPoint first) const {
    std::vector<QPoint> taken;
    AddPositions(analog_.list, added, taken);
    AddPositions(digital_.list, added, taken);
    // lastOpened_ is null when that clock has been closed; then no last position is passed.
    const std::optional<QPoint> last =
        lastOpened_ ? std::optional<QPoint>(lastOpened_->pos()) : std::nullopt;
    const QRect area = NewClockArea(mainWindow_);
    // With no known screen area the clock opens at `first`.
    return area.isEmpty() ? first : CascadePosition(area, size, first, last, taken);
}

TfrmAnaClock* DesktopClocks::AddAnalogClock(const TAClockInfo& clock) {
    TfrmAnaClock* window = AddClock(analog_, clock);
    // The position is worked out after AddClock, so the added window is already listed and must be
    // left out of the taken places.
    window->move(NewClockPosition(*window, window->size(), TfrmAnaClock::kDefaultPosition));
    lastOpened_ = window;
    window->show();
    // Saved at once so a new clock is in the file even if no later change comes.
    Save(analog_);
    return window;
}

TfrmDClock* DesktopClocks::AddDigitalClock(const TDClockInfo& clock) {
    TfrmDClock* window = AddClock(digital_, clock);
    // The digital clock is placed by its ExpectedSize() rather than its current size.
    window->move(NewClockPosition(*window, window->ExpectedSize(), TfrmDClock::kDefaultPosition));
    lastOpened_ = window;
    window->show();
    Save(digital_);
    return window;
}

template <class Dialog> void DesktopClocks::OpenSetup() {
    // Dialogs closed since the last call are dropped from the list first.
    dialogs_.removeIf([](const QPointer<ClockSetupDialog>& closed) { return closed.isNull(); });
    auto* dialog = new Dialog(*this, mainWindow_);
    dialogs_.append(dialog);
    dialog->show();
}

template <class Window> void DesktopClocks::OpenChange(Window* clock) {
    dialogs_.removeIf([](const QPointer<ClockSetupDialog>& closed) { return closed.isNull(); });
    for (const QPointer<ClockSetupDialog>& open : dialogs_) {
        // One dialog per clock: a second request brings the open one forward.
        if (open->EditedClock() == clock) {
            open->raise();
            open->activateWindow();
            return;
        }
    }
    // The overload for the window's type picks the analog or digital dialog.
    ClockSetupDialog* dialog = ChangeDialog(*this, mainWindow_, clock);
    dialogs_.append(dialog);
    dialog->show();
}

void DesktopClocks::OpenAnalogSetup() {
    OpenSetup<TfrmAClockSetting>();
}

void DesktopClocks::OpenDigitalSetup() {
    OpenSetup<TfrmDClockSetting>();
}

template <class Info, class Window>
void DesktopClocks::HideShowAll(ClockGroup<Info, Window>& group) {
    // With no clocks the hide state and setting stay; the public wrappers still emit, so a toggled
    // menu item is set back.
    if (group.list.isEmpty()) {
        ShowClockMessage(mainWindow_, ClockMessageKind::Information, QStringLiteral("Information"),
                         QStringLiteral("Please add at least one %1 clock on the desktop first !")
                             .arg(group.kind));
        return;
    }
    const bool hide = !group.hidden;
    for (const auto& entry : group.list) {
        SyncPositionWithWindowSystem(entry->frmsrc.get()); // a hidden clock keeps this place
        entry->frmsrc->setVisible(!hide);
    }
    // 1 for shown and 0 for hidden, the values LoadAndShow reads back.
    WriteSetting(group.showSetting, hide ? 0 : 1);
    group.hidden = hide;
}

void DesktopClocks::HideShowAllAnalog() {
    HideShowAll(analog_);
    emit AnalogHiddenChanged(analog_.hidden);
}

void DesktopClocks::HideShowAllDigital() {
    HideShowAll(digital_);
    emit DigitalHiddenChanged(digital_.hidden);
}

template <class Info, class Window>
bool DesktopClocks::AnyClockMoved(ClockGroup<Info, Window>& group) {
    bool moved = false;
    for (const auto& entry : group.list) {
        SyncPositionWithWindowSystem(entry->frmsrc.get());
        // Every window is synced, even after a moved one is found; only the comparison is skipped.
        moved = moved || entry->x != entry->frmsrc->x() || entry->y != entry->frmsrc->y();
    }
    return moved;
}

// A clock keeps its city's zone in its file; when the city's zone or rule is edited, the
// clock takes the new one (and its file is written) so that its next second is right.
template <class Info, class Window>
void DesktopClocks::FollowCityZones(ClockGroup<Info, Window>& group) {
    for (const auto& entry : group.list) {
        // Clocks whose city is no longer in the table keep the zone they have.
        const TCityItem* city = CityNamed(CityTable(), entry->cityname);
        if (city == nullptr || SameZone(ZoneOf(*entry), *city))
            continue;
        // The window's settings are copied, given the new zone and handed back whole.
        Info clock = entry->frmsrc->Settings();
        SetZone(clock, *city);
        entry->frmsrc->ChangeSettings(clock);
    }
}

template <class Info, class Window> void DesktopClocks::Save(ClockGroup<Info, Window>& group) {
    // Entries take the windows' positions even when the file is not to be written.
    for (const auto& entry : group.list) {
        SyncPositionWithWindowSystem(entry->frmsrc.get());
        entry->x = entry->frmsrc->x();
        entry->y = entry->frmsrc->y();
    }
    if (group.fileKept) // said when it was loaded
        return;
    const QString error =
        group.save(group.path, group.list.Records(), folders_.program, group.unopened);
    // A failed save is remembered so the destructor tries again.
    group.saveFailed = !error.isEmpty();
    Report(error);
}

void DesktopClocks::SaveAll() {
    // Stopping the timer keeps a waiting move save from writing the same positions again.
    positionSave_.stop();
    Save(analog_);
    Save(digital_);
}

void DesktopClocks::Report(const QString& error) {
    ReportSaveOutcome(QStringLiteral("The desktop clocks"), error);
}
