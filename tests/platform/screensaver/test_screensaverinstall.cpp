// The screensaver commands of the main program on Linux: XScreenSaver's preferences in
// the test's own home, with an XScreenSaver that is installed or not (a stand-in on PATH).
#include "datafile.h"
#include "refusedfiles.h"
#include "screensaverinstall.h"
#include "sourcedir.h"
#include "xscreensaverprefs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// QDir::homePath follows the HOME set in initTestCase, so this is always inside the temporary
// home.
QString Preferences() {
    return QDir::homePath() + "/.xscreensaver";
}

// Enabling keeps the user's earlier preferences here; disabling puts them back from it.
QString Backup() {
    return Preferences() + ".tempora-backup";
}

QString ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString("<none>");
}

void Write(const QString& path, const QString& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

QString WrittenByXScreenSaver() {
    return ReadAll(SourcePath("/tests/saver/fixtures/xscreensaver-settings-6.06.txt"));
}

} // namespace

class TestScreenSaverInstall : public QObject {
    Q_OBJECT

    QTemporaryDir home_; // never the real user's preferences, however the test is run
    // withHost_ gets an executable named xscreensaver, withoutHost_ stays empty; path_ keeps the
    // real PATH for the end.
    QTemporaryDir withHost_;
    QTemporaryDir withoutHost_;
    QByteArray path_;

    // PATH becomes this one folder, so looking up xscreensaver finds it only when installed is
    // true.
    void HostInstalled(bool installed) {
        qputenv("PATH", (installed ? withHost_ : withoutHost_).path().toUtf8());
    }

private slots:
    void initTestCase() {
        // HOME is set before anything reads the preferences; the check confirms Qt takes it up.
        qputenv("HOME", home_.path().toUtf8());
        QCOMPARE(QDir::homePath(), home_.path());
        path_ = qgetenv("PATH");
        // A shell script named xscreensaver, executable for its owner, so a PATH search in
        // withHost_ finds a program.
        QFile stand(withHost_.filePath("xscreensaver"));
        QVERIFY(stand.open(QIODevice::WriteOnly));
        stand.write("#!/bin/sh\n");
        stand.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Each test starts with no preferences and no backup, no session type left from the Wayland
    // test, and xscreensaver on PATH.
    void init() {
        QFile::remove(Preferences());
        QFile::remove(Backup());
        qunsetenv("XDG_SESSION_TYPE");
        HostInstalled(true);
    }

    void cleanupTestCase() {
        // PATH is put back, since HostInstalled replaced it for the whole process.
        qputenv("PATH", path_);
        QFile::remove(Preferences());
        QFile::remove(Backup());
    }

    void theProgramIsBesideTheMainProgram() {
        // The screensaver program is expected in the test binary's own folder, and must be
        // executable.
        QCOMPARE(ScreenSaverProgramPath(), QCoreApplication::applicationDirPath() + "/temporasave");
        QVERIFY(QFileInfo(ScreenSaverProgramPath()).isExecutable());
    }

    void withoutXScreenSaverNothingChanges() {
        Write(Preferences(), "mode: random\n");
        // With xscreensaver off PATH, enabling fails before the user's file is backed up or
        // changed.
        HostInstalled(false);
        const ScreenSaverResult result = EnableScreenSaver();
        QVERIFY(!result.ok);
        QVERIFY2(result.message.startsWith("No supported screensaver host was found."),
                 qPrintable(result.message));
        QCOMPARE(ReadAll(Preferences()), QString("mode: random\n"));
        QVERIFY(!QFile::exists(Backup()));
    }

    void aUserWithoutPreferences() {
        const ScreenSaverResult enabled = EnableScreenSaver();
        QVERIFY2(enabled.ok, qPrintable(enabled.message));
        const QString text = ReadAll(Preferences());
        QVERIFY(DisplayModeSelected(text, "temporasave"));
        // The new file lists exactly one mode: the quoted name, a tab, the program path and
        // --root.
        QCOMPARE(DisplayModes(text),
                 QStringList{"\"Lumeno Ruriv Avivo\"\t" + ScreenSaverProgramPath() + " --root"});
        QCOMPARE(ReadAll(Backup()), QString()); // there was nothing: an empty copy
        QVERIFY(DisableScreenSaver().ok);
        // The backup was empty, so disabling removes the preferences instead of leaving an empty
        // file.
        QVERIFY(!QFile::exists(Preferences()));
    }

    // Enabled twice, the copy is still the user's own file, and disabling gives it back.
    void theUsersFileComesBack() {
        Write(Preferences(), WrittenByXScreenSaver());
        QVERIFY(EnableScreenSaver().ok);
        // The second enable must not replace the backup with the already edited file, as the next
        // check shows.
        QVERIFY(EnableScreenSaver().ok);
        QCOMPARE(ReadAll(Backup()), WrittenByXScreenSaver());
        QVERIFY(DisplayModeSelected(ReadAll(Preferences()), "temporasave"));
        QVERIFY(DisableScreenSaver().ok);
        QCOMPARE(ReadAll(Preferences()), WrittenByXScreenSaver());
    }

    // Once enabled, XScreenSaver's absence does not keep the user from going back.
    void disablingNeedsNoXScreenSaver() {
        Write(Preferences(), WrittenByXScreenSaver());
        QVERIFY(EnableScreenSaver().ok);
        // Disabling works from the backup alone, so xscreensaver is not looked up again.
        HostInstalled(false);
        QVERIFY(DisableScreenSaver().ok);
        QCOMPARE(ReadAll(Preferences()), WrittenByXScreenSaver());
    }

    void disablingWithoutPreferencesCreatesNothing() {
        QVERIFY(DisableScreenSaver().ok);
        QVERIFY(!QFile::exists(Preferences()));
    }

    void theFileKeepsItsPermissions() {
        Write(Preferences(), WrittenByXScreenSaver());
        // Owner-only read and write are set first; enabling must keep them on the file it writes.
        QFile::setPermissions(Preferences(), QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(EnableScreenSaver().ok);
        // Read and write for the user (0x600), nothing for the group and others.
        QCOMPARE(int(QFile::permissions(Preferences()) & 0x0777), 0x600);
    }

    // Preferences kept elsewhere (a dotfiles folder) stay a link; the file linked to changes.
    void aLinkStaysALink() {
        const QString real = QDir::homePath() + "/dotfiles-xscreensaver";
        Write(real, WrittenByXScreenSaver());
        // The preferences are a symbolic link to a file in the home; the edit must go into the
        // file linked to.
        QVERIFY(QFile::link(real, Preferences()));
        QVERIFY(EnableScreenSaver().ok);
        QVERIFY(QFileInfo(Preferences()).isSymLink());
        QVERIFY(DisplayModeSelected(ReadAll(real), "temporasave"));
        QVERIFY(DisableScreenSaver().ok);
        QCOMPARE(ReadAll(real), WrittenByXScreenSaver());
        // init removes only the preferences and the backup, so the linked file is removed here.
        QFile::remove(real);
    }

    // The preferences were read whole whatever stood in their place: a pipe blocked the
    // program, a device streamed into memory. What must not be read is reported, and
    // nothing is written.
    void preferencesThatMustNotBeReadAreLeftAlone_data() { AddRefusedFileRows(); }
    void preferencesThatMustNotBeReadAreLeftAlone() {
        QFETCH(QString, what);
        // The row's kind of entry is made at the preferences path; before records its type and
        // size for the checks below.
        QVERIFY(MakeRefusedFile(Preferences(), what, kSmallFileLimit));
        const QFileInfo before(Preferences());
        const ScreenSaverResult enabled = EnableScreenSaver();
        const ScreenSaverResult disabled = DisableScreenSaver();
        // Enabling and disabling must both refuse, with a message that begins with the preferences
        // path.
        for (const ScreenSaverResult& result : {enabled, disabled}) {
            QVERIFY(!result.ok);
            QVERIFY2(result.message.startsWith(
                         "Tempora could not read the XScreenSaver settings: " + Preferences()),
                     qPrintable(result.message));
        }
        QVERIFY(!QFile::exists(Backup()));
        const QFileInfo after(Preferences());
        QCOMPARE(after.isFile(), before.isFile());
        QCOMPARE(after.isDir(), before.isDir());
        QCOMPARE(after.size(), before.size());
        // A folder there would not go with init's QFile::remove, so it is removed here for the
        // tests after.
        if (after.isDir())
            QVERIFY(QDir().rmdir(Preferences()));
    }

    void waylandSessionsAreTold() {
        // On Wayland enabling still succeeds, but the message tells the user it needs an X11
        // session.
        qputenv("XDG_SESSION_TYPE", "wayland");
        const ScreenSaverResult result = EnableScreenSaver();
        QVERIFY(result.ok);
        QVERIFY2(result.message.contains("X11 session"), qPrintable(result.message));
    }

    void entries_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("entry");
        QTest::newRow("plain") << "/usr/bin/temporasave"
                               << "\"Name\"\t/usr/bin/temporasave --root";
        // A blank or a dollar sign puts the path in single quotes; a single quote, backslash, line
        // break or empty path gives an empty entry, meaning refused.
        QTest::newRow("blank quoted") << "/opt/My Clock/temporasave"
                                      << "\"Name\"\t'/opt/My Clock/temporasave' --root";
        QTest::newRow("dollar quoted") << "/opt/$HOME/temporasave"
                                       << "\"Name\"\t'/opt/$HOME/temporasave' --root";
        QTest::newRow("quote refused") << "/opt/it's/temporasave"
                                       << "";
        QTest::newRow("backslash refused") << "/opt/a\\nb/temporasave"
                                           << "";
        QTest::newRow("line break refused") << "/opt/a\nb/temporasave"
                                            << "";
        QTest::newRow("empty refused") << ""
                                       << "";
    }
    void entries() {
        QFETCH(QString, path);
        QFETCH(QString, entry);
        QCOMPARE(DisplayModeEntry("Name", path), entry);
        // Every entry made must name the program again, so the mode can be found later by its
        // program name.
        if (!entry.isEmpty())
            QCOMPARE(EntryProgram(entry), QString("temporasave"));
    }
};

QTEST_GUILESS_MAIN(TestScreenSaverInstall)
#include "test_screensaverinstall.moc"
