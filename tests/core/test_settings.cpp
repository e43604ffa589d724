// The settings store on its real Linux backend: an INI file in the test's own config
// folder.
#include "filesizelimit.h"
#include "savenotice.h"
#include "settings.h"
#include "settingsblobs.h"
#include "settingsvalues.h"

#include <QDir>
#include <QFileInfo>

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestSettings : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> config_;

    // The INI file that the store keeps under XDG_CONFIG_HOME.
    QString StoreFile() const { return config_->path() + "/Quilvar/Ruriv Avivo 1.0.conf"; }

private slots:
    void init() {
        config_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", config_->path().toUtf8());
        // Defaults depend on the running program. Each test starts as the main program, even after
        // a row has switched to the screen saver.
        SetRunningProgram(Program::Main);
    }

    void roundTripOfEveryKind() {
        // Semicolons, double quotes and an equals sign test the escaping of INI values on the way
        // in and out.
        WriteRegString(SettingsKey, "Text", "Tokyo, Japan; \"quoted\" = ok");
        WriteRegInteger(SettingsKey, "Number", -42);
        // Lists of two, one and no strings are stored and read back separately. The one-item and
        // empty lists are the edge cases.
        WriteRegStrings(SettingsKey, "List", {"London, England", "Paris, France"});
        WriteRegStrings(SettingsKey, "One", {"Rome, Italy"});
        WriteRegStrings(SettingsKey, "None", {});
        // EncodeWindowPosBlob packs a window state and four numbers into bytes, which test the
        // binary kind.
        const QByteArray blob = EncodeWindowPosBlob({WindowState::Maximized, 1, 2, 3, 4});
        WriteRegBinary(SettingsKey, "Blob", blob);

        QCOMPARE(ReadRegString(SettingsKey, "Text", ""), QString("Tokyo, Japan; \"quoted\" = ok"));
        QCOMPARE(ReadRegInteger(SettingsKey, "Number", 0), -42);
        // The list starts with a stale entry, so the checks show that each read replaces its
        // contents instead of appending to them.
        QStringList list{"stale"};
        ReadRegStrings(SettingsKey, "List", list);
        QCOMPARE(list, QStringList({"London, England", "Paris, France"}));
        ReadRegStrings(SettingsKey, "One", list);
        QCOMPARE(list, QStringList({"Rome, Italy"}));
        ReadRegStrings(SettingsKey, "None", list);
        QCOMPARE(list, QStringList());
        const BinaryValue read = ReadRegBinary(SettingsKey, "Blob");
        // The status tells a value that is present apart from one that is missing, independently
        // of the data.
        QCOMPARE(read.status, BinaryValue::Status::Present);
        QCOMPARE(read.data, blob);

        DeleteRegValue(SettingsKey, "Number");
        // After a value is deleted, reading it gives the caller's default.
        QCOMPARE(ReadRegInteger(SettingsKey, "Number", 7), 7);
    }

    // The store's keys map to INI groups: SettingsKey is the Settings group and DesktopKey is
    // "Control Panel/Desktop". A value under one key cannot be read through the other.
    void storeIsTheConfigFileGroupSettings() {
        WriteRegInteger(SettingsKey, "Window Size", 5);
        WriteRegString(DesktopKey, "Wallpaper", "/home/me/beach.jpg");
        QSettings file(StoreFile(), QSettings::IniFormat);
        QCOMPARE(file.value("Settings/Window Size").toInt(), 5);
        QCOMPARE(file.value("Control Panel/Desktop/Wallpaper").toString(),
                 QString("/home/me/beach.jpg"));
        QCOMPARE(ReadRegString(SettingsKey, "Wallpaper", "none"), QString("none"));
    }

    // Reads from an empty store return defaults without creating the file.
    void readingNeverCreatesTheStore() {
        QCOMPARE(ReadRegInteger(SettingsKey, "Show Tips", 1), 1);
        QStringList list;
        ReadRegStrings(SettingsKey, "Display Cities", list);
        QVERIFY(!QFile::exists(StoreFile()));
    }

    void emptyStoreGivesEveryDefault_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("mainDefault");
        QTest::addColumn<int>("saverDefault");
        // Lists every integer setting with its default for the main program and for the screen
        // saver. Only Desktop Remove on Exit differs between the two, 1 against 0.
        const QList<std::tuple<const char*, int, int>> expected = {
            {"Close to tray", 0, 0},
            {"ShowPopup", 0, 0},
            {"Minimized", 0, 0},
            {"Hot Key 1", 0, 0},
            {"Hot Key 2", 0, 0},
            {"Hot Key 3", 0, 0},
            {"Hot Key 4", 0, 0},
            {"Hot Key 5", 0, 0},
            {"Show Balloon", 0, 0},
            {"Show Date", 0, 0},
            {"Show Tips", 1, 1},
            {"Show UTC", 0, 0},
            {"Map View", 0, 0},
            {"Show Shadow", 1, 1},
            {"Show Date Line", 0, 0},
            {"Desktop Wallpaper", 0, 0},
            {"Desktop Full Height", 0, 0},
            {"Desktop Show Times", 1, 1},
            {"Letterbox Map", 0, 0},
            {"Desktop Remove on Exit", 1, 0},
            {"Desktop Date/Time Position", 0, 0},
            {"Window Size", 3, 3},
            {"Theme", 1, 1},
            {"CurMonitor", 0, 0},
            {"SetScreenSave", 0, 0},
            {"ShowMiniTrayTip", 0, 0},
            {"Tray Icon Time", 0, 0},
            {"showaclocks", 1, 1},
            {"showdclocks", 1, 1},
            {"Confirm Clock Removal", 1, 1},
            {"Search Type", 0, 0}};
        // Fails if kIntegers and this table differ in size, so a setting cannot be added without a
        // row here.
        QCOMPARE(static_cast<qsizetype>(Settings::kIntegers.size()), expected.size());
        for (const auto& [name, mainDefault, saverDefault] : expected)
            QTest::newRow(name) << QString(name) << mainDefault << saverDefault;
    }
    void emptyStoreGivesEveryDefault() {
        QFETCH(QString, name);
        QFETCH(int, mainDefault);
        QFETCH(int, saverDefault);
        // Finds the setting by the name stored in kIntegers. The QVERIFY below catches a name
        // missing from the table.
        const auto setting = std::find_if(Settings::kIntegers.begin(), Settings::kIntegers.end(),
                                          [&](const IntegerSetting& s) { return name == s.name; });
        QVERIFY(setting != Settings::kIntegers.end());
        QCOMPARE(ReadSetting(*setting), mainDefault);
        // Switches the program after the first read, within the same empty store. init switches it
        // back for the next row.
        SetRunningProgram(Program::ScreenSaver);
        QCOMPARE(ReadSetting(*setting), saverDefault);
    }

    void emptyStoreTextDefaults() {
        QCOMPARE(ReadSetting(Settings::MapTimeFormat), QString("hh:mm AM/PM"));
        QCOMPARE(ReadSetting(Settings::OldWall), QString());
        QCOMPARE(ReadSetting(Settings::DisplayCities), QStringList());
        QCOMPARE(ReadSetting(Settings::BalloonCities), QStringList());
    }

    // Only a stored 1 reads as on. Other values such as 2 and -1 read as off, not as any non-zero
    // value.
    void onlyOneCountsAsOn_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("on");
        QTest::newRow("1") << 1 << true;
        QTest::newRow("2") << 2 << false;
        QTest::newRow("-1") << -1 << false;
        QTest::newRow("0") << 0 << false;
    }
    void onlyOneCountsAsOn() {
        QFETCH(int, stored);
        QFETCH(bool, on);
        WriteSetting(Settings::ShowTips, stored);
        QCOMPARE(ReadFlag(Settings::ShowTips), on);
    }

    // A list the registry could not hold past an empty string reads the same here.
    void listStopsAtFirstEmptyString() {
        WriteRegStrings(SettingsKey, "List", {"a", "", "b"});
        QStringList list;
        ReadRegStrings(SettingsKey, "List", list);
        // The entry after the empty string is lost as well, not only the empty string.
        QCOMPARE(list, QStringList{"a"});
    }

    // Reading never throws: the list reads as empty and the problem is reported
    // (test_settingskinds covers every kind).
    void listOfAnotherKindReadsAsEmpty() {
        // Two raw bytes are stored where a string list is expected.
        WriteRegBinary(SettingsKey, "List", QByteArray("\x01\x02", 2));
        QStringList list{"stale"};
        ReadRegStrings(SettingsKey, "List", list);
        // The stale entry is cleared: the list reads as empty.
        QVERIFY(list.isEmpty());
    }

    void unreadableStoreWriteIsAnError() {
        // A plain file named like the store's folder stops the folder, and so the store file, from
        // being created.
        QFile blocker(config_->path() + "/Quilvar");
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        try {
            WriteRegStrings(SettingsKey, "List", {"x"});
            QFAIL("no error raised");
        } catch (const SettingsError& error) {
            // Only a failed string-list write raises SettingsError, with this message.
            QCOMPARE(error.Message(), QString("Error writing strings to registry"));
        }
        WriteRegInteger(SettingsKey, "Number", 1); // other writes quietly do nothing
        // The read gives the default 9, which shows that the integer write stored nothing.
        QCOMPARE(ReadRegInteger(SettingsKey, "Number", 9), 9);
    }

    // Writing what the store holds already leaves the file alone (each write replaces it
    // under a lock, with a sync); another value replaces it.
    void aValueAlreadyStoredIsNotWrittenAgain_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("number") << 0;
        QTest::newRow("text") << 1;
        QTest::newRow("list") << 2;
        QTest::newRow("list of one") << 3;
        QTest::newRow("empty list") << 4;
        QTest::newRow("binary") << 5;
    }
    void aValueAlreadyStoredIsNotWrittenAgain() {
        QFETCH(int, kind);
        // Writes one value of the row's kind, made from the given integer. For the empty list, 1
        // writes an empty list and 2 a one-item list, so the empty list is tested both as the
        // unchanged value and as the replaced one.
        const auto write = [kind](int value) {
            const QString text = QString::number(value);
            switch (kind) {
            case 0:
                return WriteRegInteger(SettingsKey, "Value", value);
            case 1:
                return WriteRegString(SettingsKey, "Value", text);
            case 2:
                return WriteRegStrings(SettingsKey, "Value", {text, "Lima, Peru"});
            case 3:
                return WriteRegStrings(SettingsKey, "Value", {text});
            case 4:
                return WriteRegStrings(SettingsKey, "Value",
                                       value == 1 ? QStringList() : QStringList{text});
            default:
                return WriteRegBinary(SettingsKey, "Value", text.toLatin1());
            }
        };
        // Every write makes a new file: another inode, another change time.
        const auto fileId = [this] {
            // A missing store file gives an empty id.
            struct stat info {};
            if (::stat(QFile::encodeName(StoreFile()).constData(), &info) != 0)
                return QString();
            // The id combines the inode with the change time in seconds and nanoseconds. A file
            // replaced by a new one gets a different id, so an unchanged id shows that no write
            // took place.
            return QStringLiteral("%1 %2.%3")
                .arg(info.st_ino)
                .arg(info.st_ctim.tv_sec)
                .arg(info.st_ctim.tv_nsec);
        };
        write(1);
        const auto first = fileId();
        // The 20 ms pause would give a rewritten file a different change time even where
        // timestamps are coarse.
        QTest::qWait(20);
        write(1);
        QCOMPARE(fileId(), first);
        write(2);
        QVERIFY(fileId() != first);
    }

    // The system refuses the new file part way (here its size limit, as a full disk
    // would): the old file stays whole, the failure is told once, and what failed is
    // tried again with the next change and at the end.
    void aWriteCutShortKeepsTheOldFile() {
        // The first write creates the file. Its bytes are kept to compare with after the failed
        // writes.
        WriteRegString(SettingsKey, "Kept", "before");
        QFile file(StoreFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        QStringList told;
        // Collects each message that the store reports for a failed save.
        SetSaveFailureReporter([&told](const QString& message) { told << message; });

        {
            // FileSizeLimit sets a 4096-byte limit on file size until the end of its scope. A file
            // holding the 10000-character value cannot fit under it. IsSet confirms that the limit
            // took effect.
            const FileSizeLimit limit(4096);
            QVERIFY(limit.IsSet());
            WriteRegString(SettingsKey, "Large", QString(10000, 'x'));
            // This write fails under the limit too, but the check below expects only one message
            // for both failures.
            WriteRegString(SettingsKey, "Kept", "during");
        }
        // The reporter is removed before the checks, so later writes cannot add messages to the
        // list.
        SetSaveFailureReporter(nullptr);

        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QCOMPARE(told.size(), 1);
        // The message must name the store file. QVERIFY2 prints the message if the check fails.
        QVERIFY2(told.first().contains("Ruriv Avivo 1.0.conf"), qPrintable(told.first()));
        // The folder holds only the store file, so no partly written replacement file is left
        // behind.
        QCOMPARE(QDir(QFileInfo(StoreFile()).absolutePath()).entryList(QDir::Files),
                 QStringList{"Ruriv Avivo 1.0.conf"});
        // Reads come from the file, which still holds the value from before the failed writes.
        QCOMPARE(ReadRegString(SettingsKey, "Kept", ""), QString("before"));

        // Retries every write that failed, now without the size limit. Both the large value and
        // the second value of Kept land in the file.
        WriteUnsavedSettings(); // with room again, at the end
        QCOMPARE(ReadRegString(SettingsKey, "Kept", ""), QString("during"));
        QCOMPARE(ReadRegString(SettingsKey, "Large", ""), QString(10000, 'x'));
    }

    // The main program and the screen saver write at the same moment: nothing is lost,
    // and each sees what the other wrote.
    void twoProcessesWritingAtOnce() {
        // The helper is expected next to the test binary. It inherits this process's environment,
        // including XDG_CONFIG_HOME, so it writes the same store file.
        const QString writer = QCoreApplication::applicationDirPath() + "/settings_writer";
        QProcess other;
        // The arguments give the helper's key prefix and count. The checks below expect it to
        // write Other0 to Other59, each with its own index as the value.
        other.start(writer, {"Other", "60"});
        QVERIFY(other.waitForStarted());
        for (int i = 0; i < 60; ++i)
            WriteRegInteger(SettingsKey, "Mine" + QString::number(i), i);
        // The helper gets up to 60 seconds to finish and must exit with code 0.
        QVERIFY(other.waitForFinished(60000));
        QCOMPARE(other.exitCode(), 0);
        // Every key from both processes must be in the store. If one write replaced the whole file
        // with a copy that lacked the other's key, this check would fail.
        for (int i = 0; i < 60; ++i) {
            QCOMPARE(ReadRegInteger(SettingsKey, "Mine" + QString::number(i), -1), i);
            QCOMPARE(ReadRegInteger(SettingsKey, "Other" + QString::number(i), -1), i);
        }
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
