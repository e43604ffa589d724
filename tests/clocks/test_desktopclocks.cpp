/*
 * Drives DesktopClocks end to end against real clock files in a temporary folder. Each test writes
 * analog and digital clock files, builds a DesktopClocks over the data and program folders, calls
 * LoadAndShow, and then checks the windows, messages, settings and file bytes that result.
 * initTestCase writes the test skins once, and init wipes the data folder, sets both show settings
 * to 1 and installs a fresh FakeClock, so each test starts with no files and a fixed time.
 * Messages are caught with MessageCatcher or SaveFailureCatcher, and files are read back through
 * LoadAClockList/LoadDClockList or as raw bytes.
 */
#include "citytable.h"
#include "clockfiles.h"
#include "clocktestsupport.h"
#include "datafile.h"
#include "dateformat.h"
#include "datelocale.h"
#include "desktopclocks.h"
#include "fakeclock.h"
#include "savefailures.h"
#include "settingsvalues.h"
#include "testskins.h"
#include "untAnaClock.h"
#include "untDClock.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

#include <sys/stat.h>

class TestDesktopClocks : public QObject {
    Q_OBJECT
private:
    // Lives for the whole test case and holds the skins under folder_ and, per test, the data
    // folder.
    QTemporaryDir dir_;
    // The program folder the skins are written to, ending in a slash so that file names can be
    // appended directly.
    QString folder_;
    // Reset by init for each test; a few tests point it elsewhere, and they must do so before
    // calling Clocks(), AFile() or DFile(), which all read it.
    QString data_;
    // Recreated by init for each test and dropped by cleanup, so every test starts from the same
    // moment, whose time of day is 12:00:30.
    std::unique_ptr<FakeClock> clock_;

    // Builds a new instance each call from the current data_ and folder_, so a test can destroy
    // one and build another over the same files to act as a restart.
    std::unique_ptr<DesktopClocks> Clocks() {
        return std::make_unique<DesktopClocks>(nullptr, ClockFolders{data_, folder_});
    }
    QString AFile() const { return AClockFilePath(data_); }
    QString DFile() const { return DClockFilePath(data_); }

    // The save functions return an empty string on success and an error text otherwise, so the
    // comparison with QString() fails the test with that text.
    void WriteAnalog(QList<TAClockInfo> clocks) {
        QCOMPARE(SaveAnalogClocks(AFile(), std::move(clocks)), QString());
    }
    void WriteDigital(QList<TDClockInfo> clocks) {
        QCOMPARE(SaveDigitalClocks(DFile(), std::move(clocks)), QString());
    }
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    // Creates the parent folders first, because the data folder is removed before each test.
    static void Write(const QString& path, const QByteArray& bytes) {
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    // Starts from the default analog clock for folder_ and changes only the city and the position.
    TAClockInfo Analog(const QString& city, int x, int y) {
        TAClockInfo clock = AnalogClock(folder_);
        clock.cityname = city;
        clock.x = x;
        clock.y = y;
        return clock;
    }

private slots:
    // Uses the English date locale so that formatted times and message texts match the literal
    // strings in the tests.
    void initTestCase() {
        SetCurrentDateLocale(DateLocale::English());
        QVERIFY(dir_.isValid());
        folder_ = dir_.path() + u'/';
        TestSkins::Write(folder_);
        // Remove without the question, which test_clockmenus asks.
        WriteSetting(Settings::ConfirmClockRemoval, 0);
    }
    void init() {
        // The data folder lies inside the temporary folder and is removed recursively, so no file
        // from an earlier test is loaded.
        data_ = folder_ + QStringLiteral("data/");
        QDir(data_).removeRecursively();
        WriteSetting(Settings::ShowAClocks, 1);
        WriteSetting(Settings::ShowDClocks, 1);
        // The fake time is fixed, so a clock's shown time depends only on its zone offset.
        clock_ = std::make_unique<FakeClock>(EncodeDate(2024, 1, 15) + EncodeTime(12, 0, 30));
    }
    void cleanup() { clock_.reset(); }

    // A city given a zone in the City and Time Zone Manager: its clocks of both kinds show
    // the zone's time from their next second (New York is five hours behind UTC in
    // January) and keep it in their files; a clock of another city is left alone.
    void aClockTakesItsCitysEditedZone() {
        // Both kinds of clock for Gotham, plus a Tokyo clock that the city edit must leave
        // unchanged.
        TAClockInfo gotham = Analog("Gotham, New York", 300, 200);
        WriteAnalog({gotham, Analog("Tokyo, Japan", 40, 50)});
        TDClockInfo digital = DigitalClock(folder_);
        digital.cityname = gotham.cityname;
        WriteDigital({digital});
        auto clocks = Clocks();
        clocks->LoadAndShow();
        TCityItem city;
        city.name = gotham.cityname;
        // The offset is in days: -5/24 of a day is five hours behind, so 12:00:30 becomes
        // 07:00:30.
        city.tzd = -5.0 / 24;
        city.zone = "America/New_York";
        // Setting the table is what applies the new zone to the open clocks and to their files; no
        // call on clocks follows it.
        SetCityTable({city});

        // Both window kinds are read through DesktopClockWindow so that one loop checks their
        // shown time the same way.
        for (const DesktopClockWindow* window :
             {static_cast<DesktopClockWindow*>(clocks->AClockList()[0]->frmsrc.get()),
              static_cast<DesktopClockWindow*>(clocks->DClockList()[0]->frmsrc.get())})
            QCOMPARE(FormatDateTime("hh:nn:ss", window->GetTime()), QString("07:00:30"));
        const auto analog = LoadAClockList(AFile(), folder_).clocks;
        QCOMPARE(analog.at(0).zone, QString("America/New_York"));
        // The Tokyo clock must keep the default zone and offset of a new analog clock.
        QCOMPARE(analog.at(1).zone, AnalogClock(folder_).zone);
        QCOMPARE(analog.at(1).tzd, AnalogClock(folder_).tzd);
        QCOMPARE(LoadDClockList(DFile(), folder_).clocks.at(0).zone, QString("America/New_York"));
        // Clears the city table so that later tests do not inherit the Gotham zone.
        SetCityTable({});
    }

    void loadsAndShowsEveryClockWhereItWas() {
        WriteAnalog({Analog("Tokyo, Japan", 300, 200), Analog("Lima, Peru", 40, 50)});
        WriteDigital({DigitalClock(folder_)});
        auto clocks = Clocks();
        // The spy is attached before LoadAndShow, so it also records the emission that loading
        // makes.
        QSignalSpy analogHidden(clocks.get(), &DesktopClocks::AnalogHiddenChanged);
        clocks->LoadAndShow();
        QCOMPARE(clocks->AClockList().size(), 2);
        QCOMPARE(clocks->DClockList().size(), 1);
        const TfrmAnaClock* lima = clocks->AClockList()[1]->frmsrc.get();
        QVERIFY(lima->isVisible());
        QCOMPARE(lima->pos(), QPoint(40, 50));
        // The size 200 by 200 comes from the clock's default configuration, since Analog() changes
        // only the city and position.
        QCOMPARE(lima->size(), QSize(200, 200));
        QVERIFY(lima->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(clocks->DClockList()[0]->frmsrc->isVisible());
        // The digital clock keeps the position of its default configuration, 320 by 240.
        QCOMPARE(clocks->DClockList()[0]->frmsrc->pos(), QPoint(320, 240));
        QVERIFY(!clocks->AnalogClocksHidden());
        // Loading reports the analog hidden state exactly once, as not hidden.
        QCOMPARE(analogHidden.count(), 1);
        QCOMPARE(analogHidden.first().first().toBool(), false);
    }

    void showaclocks2StartsHidden() {
        // A show setting of 2 is expected to load the analog clocks hidden while the digital ones
        // still show.
        WriteSetting(Settings::ShowAClocks, 2);
        WriteAnalog({Analog("Tokyo, Japan", 300, 200)});
        WriteDigital({DigitalClock(folder_)});
        auto clocks = Clocks();
        clocks->LoadAndShow();
        QVERIFY(!clocks->AClockList()[0]->frmsrc->isVisible());
        QVERIFY(clocks->AnalogClocksHidden());
        QVERIFY(clocks->DClockList()[0]->frmsrc->isVisible());
        QVERIFY(!clocks->DigitalClocksHidden());
        // Hidden clocks keep running and are saved like the others.
        clocks->SaveAll();
        // The saved file must still hold the hidden clock at its loaded position.
        QCOMPARE(LoadAClockList(AFile()).clocks.size(), std::size_t(1));
        QCOMPARE(LoadAClockList(AFile()).clocks[0].x, 300);
    }

    void alpha100ChecksNoOpacityItem() {
        TAClockInfo clock = Analog("Tokyo, Japan", 300, 200);
        clock.AlphaValue = 100;
        WriteAnalog({clock});
        auto clocks = Clocks();
        clocks->LoadAndShow();
        const TfrmAnaClock* window = clocks->AClockList()[0]->frmsrc.get();
        // An alpha of 100 gives a window opacity of 100/255; rounding back to 0..255 confirms it
        // survived loading.
        QCOMPARE(qRound(window->windowOpacity() * 255), 100);
        // The test expects that no opacity item is checked for a stored alpha of 100.
        for (const QAction* item : window->Menu().opacityItems)
            QVERIFY(!item->isChecked());
    }

    void aMalformedFileKeepsTheOtherFilesClocks() {
        MessageCatcher messages;
        WriteAnalog({Analog("Tokyo, Japan", 300, 200), Analog("Lima, Peru", 40, 50)});
        QFile file(AFile());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // Chops everything from the last "<tzd>" to the end, which cuts the second clock's entry
        // in the middle while the first entry stays whole.
        bytes.chop(bytes.size() - bytes.lastIndexOf("<tzd>")); // the second is cut short
        // Truncates first, so the shorter content is not followed by the tail of the old file.
        file.resize(0);
        file.write(bytes);
        file.close();
        WriteDigital({DigitalClock(folder_)});

        auto clocks = Clocks();
        clocks->LoadAndShow();
        QCOMPARE(clocks->DClockList().size(), 1);
        QVERIFY(clocks->DClockList()[0]->frmsrc->isVisible());
        // Only the complete first clock (Tokyo) is loaded from the damaged file; the digital file
        // is unaffected.
        QCOMPARE(clocks->AClockList().size(), 1);
        QCOMPARE(clocks->AClockList()[0]->cityname, QStringLiteral("Tokyo, Japan"));
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].kind, ClockMessageKind::Error);
        QVERIFY(messages.messages[0].text.contains(AFile()));
        // The message must name both the damaged file and a copy with ".damaged" appended, and the
        // copy must hold the cut bytes exactly.
        const QString copy = AFile() + QStringLiteral(".damaged");
        QVERIFY(messages.messages[0].text.contains(copy));
        QFile kept(copy);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), bytes);
    }

    // A file we could not read (here: over the size limit, or a pipe that would block)
    // was once replaced at exit by the empty list we held: every clock lost.
    void anUnreadFileIsNeverReplaced_data() {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("over the size limit") << false;
        QTest::newRow("a pipe") << true;
    }
    void anUnreadFileIsNeverReplaced() {
        // The pipe row creates a named pipe at the analog file path, which a plain read would
        // block on; the other row makes a file too large to read.
        QFETCH(bool, pipe);
        MessageCatcher messages;
        QVERIFY(QDir().mkpath(data_));
        if (pipe) {
            // mkfifo returns 0 on success; the pipe is readable and writable only by its owner.
            QCOMPARE(mkfifo(QFile::encodeName(AFile()).constData(), 0600), 0);
        } else {
            WriteAnalog({Analog("Tokyo, Japan", 300, 200)});
            QFile file(AFile());
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Growing the file one byte past kDataFileLimit pads it with zeros after the saved
            // clock.
            QVERIFY(file.resize(kDataFileLimit + 1)); // the clock, then zeros
        }
        // Taken before loading so the size can be compared after the save at the end.
        const QFileInfo before(AFile());
        WriteDigital({DigitalClock(folder_)});
        {
            auto clocks = Clocks();
            clocks->LoadAndShow();
            QCOMPARE(clocks->AClockList().size(), 0);
            QCOMPARE(clocks->DClockList().size(), 1);
            QCOMPARE(messages.messages.size(), 1);
            QVERIFY(messages.messages[0].text.contains(AFile()));
            QVERIFY(messages.messages[0].text.contains("left as it was"));
            // With no analog clocks loaded, this save must still leave the unread file alone.
            clocks->SaveAll();
        }
        const QFileInfo after(AFile());
        // The pipe must remain a pipe and not be replaced by a regular file; the large file must
        // remain a file of the same size.
        QCOMPARE(after.isFile(), !pipe);
        QCOMPARE(after.size(), before.size());
        // No ".damaged" copy is made, since the file was never read and judged damaged.
        QVERIFY(!QFile::exists(AFile() + QStringLiteral(".damaged")));
        QCOMPARE(messages.messages.size(), 1); // saving says nothing more
    }

    void hideAllWithNoClocksOnlyInforms() {
        MessageCatcher messages;
        // An unusual value, so the later read can show whether the setting was written.
        WriteSetting(Settings::ShowAClocks, 7);
        auto clocks = Clocks();
        clocks->LoadAndShow();
        // The spy starts after loading, so the single emission it sees comes from the hide call.
        QSignalSpy hidden(clocks.get(), &DesktopClocks::AnalogHiddenChanged);
        clocks->HideShowAllAnalog();
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].caption, QStringLiteral("Information"));
        QCOMPARE(messages.messages[0].text,
                 QStringLiteral("Please add at least one analog clock on the desktop first !"));
        QCOMPARE(ReadSetting(Settings::ShowAClocks), 7); // not written
        // With no clocks, hiding emits once with false: the analog clocks still count as not
        // hidden.
        QCOMPARE(hidden.count(), 1);
        QCOMPARE(hidden.first().first().toBool(), false);
        clocks->HideShowAllDigital();
        // The second message belongs to the digital call; both calls only inform.
        QCOMPARE(messages.messages[1].text,
                 QStringLiteral("Please add at least one digital clock on the desktop first !"));
    }

    void hideAllAndShowAllAgain() {
        WriteAnalog({Analog("Tokyo, Japan", 300, 200)});
        WriteDigital({DigitalClock(folder_)});
        auto clocks = Clocks();
        clocks->LoadAndShow();
        clocks->HideShowAllAnalog();
        QVERIFY(clocks->AnalogClocksHidden());
        QVERIFY(!clocks->AClockList()[0]->frmsrc->isVisible());
        // Hiding all writes 0 to the show setting, and showing all again writes 1.
        QCOMPARE(ReadSetting(Settings::ShowAClocks), 0);
        clocks->HideShowAllAnalog();
        QVERIFY(clocks->AClockList()[0]->frmsrc->isVisible());
        QCOMPARE(ReadSetting(Settings::ShowAClocks), 1);
        clocks->HideShowAllDigital();
        QVERIFY(!clocks->DClockList()[0]->frmsrc->isVisible());
        QCOMPARE(ReadSetting(Settings::ShowDClocks), 0);
        QVERIFY(clocks->DigitalClocksHidden());
    }

    void aClockAddedWhileHiddenIsShown() {
        WriteSetting(Settings::ShowAClocks, 0);
        WriteAnalog({Analog("Tokyo, Japan", 300, 200)});
        auto clocks = Clocks();
        clocks->LoadAndShow();
        QVERIFY(clocks->AnalogClocksHidden());
        // A clock added while its group is hidden is shown, but the group stays marked hidden.
        TfrmAnaClock* added = clocks->AddAnalogClock(Analog("Lima, Peru", 193, 124));
        QVERIFY(added->isVisible());
        QVERIFY(clocks->AnalogClocksHidden());
    }

    void everyChangeIsSavedAtOnce() {
        WriteAnalog({Analog("Tokyo, Japan", 300, 200)});
        WriteDigital({DigitalClock(folder_)});
        auto clocks = Clocks();
        clocks->LoadAndShow();
        // The third opacity item is expected to store an alpha of 153 in the file at once, with no
        // SaveAll call.
        clocks->AClockList()[0]->frmsrc->Menu().opacityItems[2]->trigger();
        QCOMPARE(LoadAClockList(AFile()).clocks[0].AlphaValue, quint8(153));
        clocks->DClockList()[0]->frmsrc->Menu().miHideDate->trigger();
        QVERIFY(LoadDClockList(DFile()).clocks[0].HideDate);
        // Removing the only digital clock rewrites its file as an empty list.
        clocks->DClockList()[0]->frmsrc->Menu().miRemove->trigger();
        QCOMPARE(LoadDClockList(DFile()).clocks.size(), std::size_t(0));
    }

    void aMovedClockIsSavedWhereItCameToRest() {
        WriteAnalog({Analog("Tokyo, Japan", 300, 200)});
        auto clocks = Clocks();
        clocks->LoadAndShow();
        TfrmAnaClock* window = clocks->AClockList()[0]->frmsrc.get();
        // Dragging from (50,50) to (150,70) moves the window by (100,20), from (300,200) to
        // (400,220).
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(50, 50));
        QTest::mouseMove(window, QPoint(150, 70));
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(150, 70));
        QCOMPARE(window->pos(), QPoint(400, 220));
        // The saved position may be written after a delay, so the file is polled for up to three
        // seconds.
        QTRY_COMPARE_WITH_TIMEOUT(LoadAClockList(AFile()).clocks[0].x, 400, 3000);
        QCOMPARE(LoadAClockList(AFile()).clocks[0].y, 220);
        // A hidden clock is written where it was when hidden.
        clocks->HideShowAllAnalog();
        clocks->SaveAll();
        QCOMPARE(LoadAClockList(AFile()).clocks[0].x, 400);
    }

    void clocksComeBackAfterARestart() {
        auto first = Clocks();
        first->LoadAndShow();
        // Starts with no files; the window is moved after it is added, and SaveAll must record the
        // new position.
        TfrmAnaClock* window = first->AddAnalogClock(Analog("Tokyo, Japan", 193, 124));
        window->move(250, 260);
        const QPoint digitalAt = first->AddDigitalClock(DigitalClock(folder_))->pos();
        first->SaveAll();
        // Destroys the first instance before the second reads the files, like a restart.
        first.reset();

        auto second = Clocks();
        second->LoadAndShow();
        QCOMPARE(second->AClockList().size(), 1);
        QCOMPARE(second->AClockList()[0]->frmsrc->pos(), QPoint(250, 260));
        QCOMPARE(second->DClockList().size(), 1);
        QCOMPARE(second->DClockList()[0]->frmsrc->pos(), digitalAt);
    }

    void removedAndAddedAgainGoesToTheEnd() {
        WriteDigital({DigitalClock(folder_)});
        auto clocks = Clocks();
        clocks->LoadAndShow();
        TDClockInfo lima = DigitalClock(folder_);
        lima.cityname = QStringLiteral("Lima, Peru");
        clocks->AddDigitalClock(lima);
        // Removes the first clock (Tokyo), which leaves Lima at index 0.
        clocks->DClockList()[0]->frmsrc->Menu().miRemove->trigger();
        QVERIFY(!clocks->HasDigitalClock(QStringLiteral("Tokyo, Japan")));
        clocks->AddDigitalClock(DigitalClock(folder_));
        QCOMPARE(clocks->DClockList().size(), 2);
        // Tokyo added again is appended after Lima rather than put back in its old place.
        QCOMPARE(clocks->DClockList()[1]->cityname, QStringLiteral("Tokyo, Japan"));
    }

    void aClockSavedOffEveryScreenComesBackOnOne() {
        // The saved position is expected to lie off every screen of the test display, so loading
        // moves the window to kDefaultPosition.
        WriteAnalog({Analog("Tokyo, Japan", 5000, -3000)});
        auto clocks = Clocks();
        clocks->LoadAndShow();
        QCOMPARE(clocks->AClockList()[0]->frmsrc->pos(), TfrmAnaClock::kDefaultPosition);
    }

    void duplicateCitiesInAFileDoNotConfuseRemoval() {
        // Two entries share a city name and differ only in position.
        WriteAnalog({Analog("Tokyo, Japan", 10, 10), Analog("Tokyo, Japan", 300, 300)});
        auto clocks = Clocks();
        clocks->LoadAndShow();
        TfrmAnaClock* second = clocks->AClockList()[1]->frmsrc.get();
        // Removes the second window; the first, at (10,10), must be the one that stays.
        second->Menu().miRemove->trigger();
        QCOMPARE(clocks->AClockList().size(), 1);
        QCOMPARE(clocks->AClockList()[0]->frmsrc->pos(), QPoint(10, 10));
        // Saving after the removal must write exactly one clock, with no entry left over for the
        // removed window.
        clocks->SaveAll(); // no window left behind in the list
        QCOMPARE(LoadAClockList(AFile()).clocks.size(), std::size_t(1));
    }

    // 3,000 digital clocks once opened windows for a minute. The first ones open, the
    // message names the others, and they stay in the file through every save.
    void aFileOfThousandsOfClocksOpensTheFirst() {
        MessageCatcher messages;
        QList<TDClockInfo> many;
        // Each clock gets its own city name so that order and survivors can be checked by name.
        for (int i = 0; i < 3000; ++i) {
            many.append(DigitalClock(folder_));
            many.last().cityname = QStringLiteral("City %1").arg(i);
        }
        // SaveDClockList takes pointers, so the list points into many, which must outlive the
        // call.
        QList<TDClockInfo*> list;
        for (TDClockInfo& clock : many)
            list.append(&clock);
        QCOMPARE(SaveDClockList(DFile(), list, folder_), QString()); // as this version saves
        const QByteArray before = Read(DFile());
        auto clocks = Clocks();
        clocks->LoadAndShow();
        // Only kMaxOpenClocks windows open; since the message expects 3000 - 2936 opened, the test
        // passes only when that constant is 64.
        QCOMPARE(clocks->DClockList().size(), qsizetype(kMaxOpenClocks));
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].kind, ClockMessageKind::Information);
        QVERIFY2(messages.messages[0].text.contains("holds 3000 clocks") &&
                     messages.messages[0].text.contains("the other 2936 are not opened"),
                 qPrintable(messages.messages[0].text));
        clocks->SaveAll();
        // A save with no change must leave the bytes exactly as they were, unopened entries
        // included.
        QCOMPARE(Read(DFile()), before);

        TDClockInfo lima = DigitalClock(folder_);
        lima.cityname = QStringLiteral("Lima, Peru");
        clocks->AddDigitalClock(lima);
        // Adding Lima and removing City 0 keeps the total at 3000 - 1 + 1 = 3000.
        clocks->DClockList()[0]->frmsrc->Menu().miRemove->trigger();
        const auto after = LoadDClockList(DFile());
        QCOMPARE(after.clocks.size() + after.unopened.size(), std::size_t(3000));
        // City 1 now comes first among the opened clocks and Lima is last, while the unopened
        // entries keep their order, ending with City 2999.
        QCOMPARE(after.clocks[0].cityname, QStringLiteral("City 1"));
        QCOMPARE(after.clocks.back().cityname, QStringLiteral("Lima, Peru"));
        const ClockFileEntry& last = after.unopened.back();
        // Unopened entries are kept as raw elements, so the city is found by element name and
        // text.
        QVERIFY(std::any_of(last.begin(), last.end(), [](const ClockFileElement& element) {
            return element.name == "cityname" && element.text == QStringLiteral("City 2999");
        }));
    }

    // What is not a list of clocks was read as one blank clock and rewritten at once,
    // with no copy. It is kept as it was before the first save replaces it.
    void aFileThatIsNoListOfClocksIsKeptBeforeItIsRewritten_data() {
        QTest::addColumn<QByteArray>("bytes");
        // Depth of 200,000 nested elements, which the reader must reject as not a list of clocks
        // without failing otherwise.
        QTest::newRow("nested 200,000 deep")
            << QByteArray("<a>").repeated(200000) + QByteArray("</a>").repeated(200000);
        QTest::newRow("stray elements") << QByteArray("<aclocks><note>mine</note></aclocks>");
        QTest::newRow("another root") << QByteArray("<notes>mine</notes>");
    }
    void aFileThatIsNoListOfClocksIsKeptBeforeItIsRewritten() {
        QFETCH(QByteArray, bytes);
        MessageCatcher messages;
        Write(AFile(), bytes);
        auto clocks = Clocks();
        clocks->LoadAndShow();
        QCOMPARE(clocks->AClockList().size(), 0);
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].kind, ClockMessageKind::Error);
        QVERIFY2(messages.messages[0].text.contains("not a list of clocks"),
                 qPrintable(messages.messages[0].text));
        const QString copy = AFile() + QStringLiteral(".damaged");
        QVERIFY(messages.messages[0].text.contains(copy));
        // The copy must hold the original bytes before any save.
        QCOMPARE(Read(copy), bytes);
        // Adding a clock rewrites the file as a one-clock list.
        clocks->AddAnalogClock(Analog("Tokyo, Japan", 300, 200));
        QCOMPARE(LoadAClockList(AFile()).clocks.size(), std::size_t(1));
        // The copy must survive the rewrite unchanged.
        QCOMPARE(Read(copy), bytes);
    }

    // Clock files from before name each skin by the folder the program ran from. Moved or
    // installed anew, the program finds the skins by their file names, and from the next
    // save on names them so; a version that reads a skin's full path still finds it.
    void clocksKeepTheirSkinsWhenTheProgramMoves() {
        QTemporaryDir place;
        // Skins are written under before/, the clock files are saved naming them there, and
        // before/ is then renamed to after/ so the stored paths no longer exist.
        const QString before = place.filePath("before/");
        const QString after = place.filePath("after/");
        TestSkins::Write(before);
        data_ = place.filePath("data/");
        WriteAnalog({AnalogClock(before)});
        WriteDigital({DigitalClock(before)});
        QVERIFY(QDir().rename(before, after));

        auto clocks = std::make_unique<DesktopClocks>(nullptr, ClockFolders{data_, after});
        clocks->LoadAndShow();
        TfrmAnaClock* analog = clocks->AClockList()[0]->frmsrc.get();
        // The loaded theme path is resolved under the new program folder by the skin's file name.
        QCOMPARE(clocks->AClockList()[0]->ThemeFile, after + "askins/Blue Steel 1.png");
        // Sampling a pixel of the drawn window proves the skin was actually drawn, not merely
        // named.
        QVERIFY(Near(analog->grab().toImage().pixelColor(60, 140), TestSkins::kSteelFace));
        QVERIFY(Near(clocks->DClockList()[0]->frmsrc->grab().toImage().pixelColor(3, 75),
                     TestSkins::kSkyBlue));
        clocks->SaveAll();
        clocks.reset();
        // After saving, the files store only the skin file names.
        QVERIFY(Read(AFile()).contains("<themefile>Blue Steel 1.png</themefile>"));
        QVERIFY(Read(DFile()).contains("<themefile>Sky Blue.bmp</themefile>"));

        // Read as a version that takes the stored name as it is.
        TfrmAnaClock window(after);
        window.Configure(LoadAClockList(AFile()).clocks.at(0));
        window.SetClockData();
        window.SetTheme();
        window.SetStartClock(true);
        window.show();
        QVERIFY(Near(window.grab().toImage().pixelColor(60, 140), TestSkins::kSteelFace));
        TfrmDClock digital(after);
        digital.Configure(LoadDClockList(DFile()).clocks.at(0));
        digital.show();
        QVERIFY(Near(digital.grab().toImage().pixelColor(3, 75), TestSkins::kSkyBlue));
    }

    void missingSkinFiles() {
        auto clocks = Clocks();
        QVERIFY(clocks->MissingSkinFiles().isEmpty());
        // With the data folder as program folder no skins exist there, so both ini files are
        // reported missing, analog first.
        DesktopClocks bare(nullptr, ClockFolders{data_, data_});
        QCOMPARE(bare.MissingSkinFiles(),
                 (QStringList{data_ + "askins/aclock.ini", data_ + "dskins/dclock.ini"}));
    }

    void aSaveThatFailsIsReportedOnce() {
        SaveFailureCatcher messages;
        QDir().mkpath(folder_);
        // A regular file named "blocked" sits where the data folder must go, so creating the
        // folder and every save fail.
        QFile blocker(folder_ + QStringLiteral("blocked"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        data_ = folder_ + QStringLiteral("blocked/");
        auto clocks = Clocks();
        clocks->LoadAndShow();
        clocks->AddAnalogClock(Analog("Tokyo, Japan", 300, 200));
        // Adding the clock and each of the two toggles tries to save, yet only one failure message
        // may appear.
        clocks->AClockList()[0]->frmsrc->Menu().miHideAMPM->trigger();
        clocks->AClockList()[0]->frmsrc->Menu().miHideAMPM->trigger();
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY(messages.messages[0].contains("blocked"));
    }

    // A change that could not be saved is saved at the end when there is room again.
    void aFailedSaveIsTriedAgainAtTheEnd() {
        SaveFailureCatcher messages;
        QDir().mkpath(folder_);
        const QString blocked = folder_ + QStringLiteral("blocked");
        QFile blocker(blocked);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Same blocker as in the previous test, with the data folder placed under it.
        data_ = blocked + u'/';
        {
            auto clocks = Clocks();
            clocks->LoadAndShow();
            clocks->AddAnalogClock(Analog("Tokyo, Japan", 300, 200));
            QCOMPARE(messages.messages.size(), 1);
            // Removing the blocker while the clocks still exist lets the save made when they are
            // destroyed succeed.
            QVERIFY(QFile::remove(blocked));
        }
        // The clock added while saving failed is found in the file after the instance is gone.
        QCOMPARE(LoadAClockList(AFile()).clocks.size(), std::size_t(1));
    }
};

QTEST_MAIN(TestDesktopClocks)
#include "test_desktopclocks.moc"
