#include "desktopclocks.h"

#include "analogskin.h"
#include "clockfiles.h"
#include "clockmessages.h"
#include "clockzone.h"
#include "digitalskin.h"
#include "folders.h"
#include "settingsvalues.h"
#include "untAClockSetting.h"
#include "untAnaClock.h"
#include "untDClock.h"
#include "untDClockSetting.h"
#include "windowplacement.h"

#include <QFile>
#include <QWidget>

namespace {
constexpr int kPositionSaveDelayMs = 1000;
} // namespace

ClockFolders ClockFolders::Standard() {
    return {CityDataFolder(), ProgramFolder()};
}

DesktopClocks::DesktopClocks(QWidget* mainWindow, ClockFolders folders)
    : QObject(mainWindow), mainWindow_(mainWindow), folders_(std::move(folders)) {
    positionSave_.setSingleShot(true);
    positionSave_.setInterval(kPositionSaveDelayMs);
    connect(&positionSave_, &QTimer::timeout, this, &DesktopClocks::SaveAll);
}

DesktopClocks::~DesktopClocks() {
    mainWindow_ = nullptr; // it may be on its way out already
    if (positionSave_.isActive())
        SaveAll();
    for (const QPointer<QWidget>& dialog : dialogs_)
        delete dialog.data();
    for (TAClockInfo* entry : aclocks_)
        delete entry->frmsrc;
    for (TDClockInfo* entry : dclocks_)
        delete entry->frmsrc;
    qDeleteAll(aclocks_);
    qDeleteAll(dclocks_);
}

void DesktopClocks::LoadAndShow() {
    LoadAClockList();
    ShowAClocks();
    LoadDClockList();
    ShowDClocks();
}

bool DesktopClocks::ReportUnreadableFile(const QString& path, const QString& kind,
                                         const QString& error, std::size_t kept, bool unread) {
    const QString copy = path + QStringLiteral(".damaged");
    bool copied = false;
    if (!unread) { // an unread file may be a pipe: copying it could block forever
        QFile::remove(copy);
        copied = QFile::copy(path, copy);
    }
    QString text = QStringLiteral("The %1 clock file \"%2\" could not be read completely: %3.\n"
                                  "%4 clock(s) were read from it.")
                       .arg(kind, path, error)
                       .arg(kept);
    if (copied) {
        text += QStringLiteral("\nThe file as it was is kept as \"%1\".").arg(copy);
    } else {
        text += QStringLiteral("\nThe file is left as it was: changes to these clocks are not "
                               "saved in this session.");
    }
    ShowClockMessage(mainWindow_, ClockMessageKind::Error, QStringLiteral("Error"), text);
    return !copied;
}

namespace {

// The city file is read only when a clock file predates the zones.
template <class Entry> void FillZonesFromCityFile(std::span<Entry> clocks) {
    if (AnyZoneMissing(std::span<const Entry>(clocks)))
        FillMissingZones(clocks, LoadCityData().cities);
}

} // namespace

void DesktopClocks::LoadAClockList() {
    const QString path = AClockFilePath(folders_.data);
    ClockListContents<TAClockInfo> contents = ::LoadAClockList(path);
    analogFileKept_ = false;
    if (!contents.error.isEmpty())
        analogFileKept_ = ReportUnreadableFile(path, QStringLiteral("analog"), contents.error,
                                               contents.clocks.size(), contents.unread);
    FillZonesFromCityFile(std::span(contents.clocks));
    for (const TAClockInfo& clock : contents.clocks)
        aclocks_.append(new TAClockInfo(clock));
}

void DesktopClocks::LoadDClockList() {
    const QString path = DClockFilePath(folders_.data);
    ClockListContents<TDClockInfo> contents = ::LoadDClockList(path);
    digitalFileKept_ = false;
    if (!contents.error.isEmpty())
        digitalFileKept_ = ReportUnreadableFile(path, QStringLiteral("digital"), contents.error,
                                                contents.clocks.size(), contents.unread);
    FillZonesFromCityFile(std::span(contents.clocks));
    for (const TDClockInfo& clock : contents.clocks)
        dclocks_.append(new TDClockInfo(clock));
}

TfrmAnaClock* DesktopClocks::CreateAnalogWindow(TAClockInfo* entry) {
    auto* window = new TfrmAnaClock(folders_.program);
    window->Configure(*entry);
    window->SetClockList(&aclocks_);
    entry->frmsrc = window;
    window->SetClockData();
    window->SetTheme();
    window->SetStartClock(true);
    connect(window, &TfrmAnaClock::Changed, this, &DesktopClocks::SaveAClockList);
    connect(window, &TfrmAnaClock::Removed, this, &DesktopClocks::SaveAClockList);
    connect(window, &TfrmAnaClock::Moved, &positionSave_, qOverload<>(&QTimer::start));
    return window;
}

TfrmDClock* DesktopClocks::CreateDigitalWindow(TDClockInfo* entry) {
    auto* window = new TfrmDClock(folders_.program);
    window->Configure(*entry);
    window->SetClockList(&dclocks_);
    entry->frmsrc = window;
    connect(window, &TfrmDClock::Changed, this, &DesktopClocks::SaveDClockList);
    connect(window, &TfrmDClock::Removed, this, &DesktopClocks::SaveDClockList);
    connect(window, &TfrmDClock::Moved, &positionSave_, qOverload<>(&QTimer::start));
    return window;
}

void DesktopClocks::ShowAClocks() {
    if (aclocks_.isEmpty())
        return;
    const bool show = ReadSetting(Settings::ShowAClocks) == 1;
    for (TAClockInfo* entry : aclocks_) {
        TfrmAnaClock* window = CreateAnalogWindow(entry);
        if (show)
            window->show();
    }
    SetAnalogHidden(!show);
}

void DesktopClocks::ShowDClocks() {
    if (dclocks_.isEmpty())
        return;
    const bool show = ReadSetting(Settings::ShowDClocks) == 1;
    for (TDClockInfo* entry : dclocks_) {
        TfrmDClock* window = CreateDigitalWindow(entry);
        if (show)
            window->show();
    }
    SetDigitalHidden(!show);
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
    return std::any_of(aclocks_.begin(), aclocks_.end(),
                       [&](const TAClockInfo* entry) { return entry->cityname == cityname; });
}

bool DesktopClocks::HasDigitalClock(const QString& cityname) const {
    return std::any_of(dclocks_.begin(), dclocks_.end(),
                       [&](const TDClockInfo* entry) { return entry->cityname == cityname; });
}

TfrmAnaClock* DesktopClocks::AddAnalogClock(const TAClockInfo& clock) {
    auto* entry = new TAClockInfo(clock);
    aclocks_.append(entry);
    TfrmAnaClock* window = CreateAnalogWindow(entry);
    window->show();
    SaveAClockList();
    return window;
}

TfrmDClock* DesktopClocks::AddDigitalClock(const TDClockInfo& clock) {
    auto* entry = new TDClockInfo(clock);
    dclocks_.append(entry);
    TfrmDClock* window = CreateDigitalWindow(entry);
    window->show();
    SaveDClockList();
    return window;
}

void DesktopClocks::OpenAnalogSetup() {
    dialogs_.removeIf([](const QPointer<QWidget>& closed) { return closed.isNull(); });
    auto* dialog = new TfrmAClockSetting(*this, mainWindow_);
    dialogs_.append(dialog);
    dialog->show();
}

void DesktopClocks::OpenDigitalSetup() {
    dialogs_.removeIf([](const QPointer<QWidget>& closed) { return closed.isNull(); });
    auto* dialog = new TfrmDClockSetting(*this, mainWindow_);
    dialogs_.append(dialog);
    dialog->show();
}

void DesktopClocks::HideShowAllAnalog() {
    if (aclocks_.isEmpty()) {
        ShowClockMessage(
            mainWindow_, ClockMessageKind::Information, QStringLiteral("Information"),
            QStringLiteral("Please add at least one analog clock on the desktop first !"));
    } else {
        const bool hide = !analogHidden_;
        for (TAClockInfo* entry : aclocks_) {
            SyncPositionWithWindowSystem(entry->frmsrc); // a hidden clock keeps this place
            entry->frmsrc->setVisible(!hide);
        }
        WriteSetting(Settings::ShowAClocks, hide ? 0 : 1);
        analogHidden_ = hide;
    }
    emit AnalogHiddenChanged(analogHidden_);
}

void DesktopClocks::HideShowAllDigital() {
    if (dclocks_.isEmpty()) {
        ShowClockMessage(
            mainWindow_, ClockMessageKind::Information, QStringLiteral("Information"),
            QStringLiteral("Please add at least one digital clock on the desktop first !"));
    } else {
        const bool hide = !digitalHidden_;
        for (TDClockInfo* entry : dclocks_) {
            SyncPositionWithWindowSystem(entry->frmsrc);
            entry->frmsrc->setVisible(!hide);
        }
        WriteSetting(Settings::ShowDClocks, hide ? 0 : 1);
        digitalHidden_ = hide;
    }
    emit DigitalHiddenChanged(digitalHidden_);
}

void DesktopClocks::SetAnalogHidden(bool hidden) {
    analogHidden_ = hidden;
    emit AnalogHiddenChanged(hidden);
}

void DesktopClocks::SetDigitalHidden(bool hidden) {
    digitalHidden_ = hidden;
    emit DigitalHiddenChanged(hidden);
}

void DesktopClocks::SaveAClockList() {
    for (TAClockInfo* entry : aclocks_) {
        SyncPositionWithWindowSystem(entry->frmsrc);
        entry->x = entry->frmsrc->x();
        entry->y = entry->frmsrc->y();
    }
    if (!analogFileKept_) // said when it was loaded
        Report(::SaveAClockList(AClockFilePath(folders_.data), aclocks_));
}

void DesktopClocks::SaveDClockList() {
    for (TDClockInfo* entry : dclocks_) {
        SyncPositionWithWindowSystem(entry->frmsrc);
        entry->x = entry->frmsrc->x();
        entry->y = entry->frmsrc->y();
    }
    if (!digitalFileKept_) // said when it was loaded
        Report(::SaveDClockList(DClockFilePath(folders_.data), dclocks_));
}

void DesktopClocks::SaveAll() {
    positionSave_.stop();
    SaveAClockList();
    SaveDClockList();
}

void DesktopClocks::Report(const QString& error) {
    // One message until saving works again, not one per change.
    if (error.isEmpty()) {
        saveErrorShown_ = false;
        return;
    }
    if (saveErrorShown_)
        return;
    saveErrorShown_ = true;
    ShowClockMessage(mainWindow_, ClockMessageKind::Error, QStringLiteral("Error"),
                     QStringLiteral("The desktop clocks could not be saved.\n%1").arg(error));
}
