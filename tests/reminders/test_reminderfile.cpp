/*
 * Tests the reminder file's writer and reader: the exact bytes from RemindersFileText,
 * SaveReminders putting them on disk, LoadReminders turning a file back into a list with counts of
 * bad dates and undated items, a read error and an unread flag, and KeepCopyOfReminderFile.
 * Expected bytes are built by hand from kBom, kDeclaration and ReminderLines, with CRLF line ends
 * and eight lines per reminder. Round trips write through Write or SaveReminders into one
 * temporary folder and read the result back. The last case kills a helper process again and again
 * during saves to show the file is replaced whole.
 */
#include "reminderfile.h"
#include "xmltextrows.h"

#include "clock.h"
#include "fakeclock.h"
#include "reminderfixtures.h"

#include "datafile.h"
#include "refusedfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The UTF-8 byte order mark, which opens every file the writer produces.
const QByteArray kBom = "\xEF\xBB\xBF";
const QByteArray kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>";

QByteArray ReminderLines(const QByteArray& date, const QByteArray& time, const QByteArray& city,
                         const QByteArray& message, const QByteArray& shown = "0") {
    // The eight CRLF-ended lines of one reminder, with remplay left empty; cases that need a sound
    // replace the empty remplay element in the result.
    return "<reminder>\r\n<remdate>" + date + "</remdate>\r\n<remtime>" + time +
           "</remtime>\r\n<remcity>" + city + "</remcity>\r\n<remmsg>" + message +
           "</remmsg>\r\n<remplay></remplay>\r\n<remshow>" + shown +
           "</remshow>\r\n</reminder>\r\n";
}

QByteArray FileOf(const QByteArray& reminderLines) {
    // Wraps the reminder lines in the mark, the declaration and the reminders root, each on its
    // own CRLF line, so an empty list gives exactly three lines.
    return kBom + kDeclaration + "\r\n<reminders>\r\n" + reminderLines + "</reminders>\r\n";
}

} // namespace

class TestReminderFile : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Writes the raw bytes into the temporary folder, truncating any earlier file of that name,
    // and returns the path. A failure to open aborts the run, since no case can go on without its
    // fixture.
    QString Write(const QByteArray& content, const QString& name = "reminders.dat") {
        const QString path = dir_.filePath(name);
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly))
            qFatal("cannot write fixture");
        out.write(content);
        return path;
    }
    // Gives empty bytes when the file cannot be opened, which the comparisons that follow then
    // catch.
    static QByteArray Read(const QString& path) {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly))
            return {};
        return in.readAll();
    }

private slots:
    void anEmptyListIsThreeLines() {
        QCOMPARE(RemindersFileText({}),
                 kBom + kDeclaration + "\r\n<reminders>\r\n</reminders>\r\n");
    }

    void eachReminderIsEightLines() {
        TRemInfo fired = Reminder("Tokyo, Japan", 2011, 3, 5, "09:05 PM", "Call home");
        // 0.75 of a day is 18:00, yet the expected line still reads 05.03.2011: the writer keeps
        // only the date, as day.month.year.
        fired.RemDate += 0.75; // a time of day in the date is not written
        fired.PlaySound = "/usr/share/tempora/sounds/chime.wav";
        fired.iShown = 1;
        const TRemInfo pending = Reminder("Paris, France", 2024, 12, 31, "12:15 AM", "Toast");
        QCOMPARE(RemindersFileText({fired, pending}),
                 FileOf(ReminderLines("05.03.2011", "09:05 PM", "Tokyo, Japan", "Call home", "1")
                            .replace("<remplay></remplay>",
                                     "<remplay>/usr/share/tempora/sounds/chime.wav</remplay>") +
                        ReminderLines("31.12.2024", "12:15 AM", "Paris, France", "Toast")));
    }

    void textsComeBackUnchanged_data() {
        QTest::addColumn<QString>("message");
        QTest::newRow("ampersand") << "Fish & chips";
        QTest::newRow("less than") << "a < b";
        QTest::newRow("markup") << "<b>bold</b> & <i>";
        QTest::newRow("greater than, CDATA end") << "x > y ]]>";
        QTest::newRow("line break") << "first line\nsecond line";
        QTest::newRow("empty lines") << "a\n\n\nb\n";
        QTest::newRow("leading blanks") << "   indented";
        QTest::newRow("entity text") << "&amp; &lt; &#65;";
        QTest::newRow("quotes") << "\"double\" and 'single'";
        QTest::newRow("not ASCII") << "Ürümqi — 東京 😀";
        QTest::newRow("tab") << "a\tb";
        QTest::newRow("starts with U+FEFF") << QStringLiteral("\uFEFFnote");
    }
    void textsComeBackUnchanged() {
        QFETCH(QString, message);
        // The city, the message and the sound all carry markup characters, so every text field is
        // escaped on the way out and must be unescaped on the way back.
        TRemInfo reminder = Reminder("Tokyo & <Japan>", 2011, 3, 5, "09:05 PM", message);
        reminder.PlaySound = "/tmp/a&b<c>.wav";
        const QString path = dir_.filePath("texts.dat");
        QVERIFY(SaveReminders(path, {reminder}).isEmpty());
        const ReminderLoadResult loaded = LoadReminders(path);
        // Complete() is false after a bad date, an undated item or a refused file, so a clean
        // round trip must report it true.
        QVERIFY(loaded.Complete());
        QCOMPARE(loaded.reminders, TRemList{reminder});
    }

    // The editor now gives a new reminder a shipped sound unless "No sound" is chosen,
    // and the list shows whether each one fired: both live in the elements every reader
    // has known ("remplay" empty for no sound, "remshow"), so older programs read the new
    // files and the new one reads theirs, with nothing added to the layout.
    void soundsAndStatesKeepTheLayoutBothWays_data() {
        QTest::addColumn<QString>("sound");
        QTest::addColumn<int>("shown");
        QTest::newRow("no sound, pending") << "" << 0;
        QTest::newRow("shipped sound, fired") << "/opt/tempora/share/tempora/sounds/bell.wav" << 1;
        QTest::newRow("Windows path, pending")
            << R"(C:\Program Files\Tempora\sounds\bell.wav)" << 0;
        QTest::newRow("own file with blanks, fired") << "/home/me/My Sounds/gong.wav" << 1;
    }
    void soundsAndStatesKeepTheLayoutBothWays() {
        QFETCH(QString, sound);
        QFETCH(int, shown);
        TRemInfo reminder = Reminder("Tokyo, Japan", 2026, 12, 14, "09:05 PM", "Call");
        reminder.PlaySound = sound;
        reminder.iShown = shown;
        // The expected bytes put the sound into remplay as plain UTF-8 and the shown state into
        // remshow as its decimal digits, so no new element appears.
        const QByteArray bytes = FileOf(
            ReminderLines("14.12.2026", "09:05 PM", "Tokyo, Japan", "Call",
                          QByteArray::number(shown))
                .replace("<remplay></remplay>", "<remplay>" + sound.toUtf8() + "</remplay>"));
        QCOMPARE(RemindersFileText({reminder}), bytes);
        // Reading the hand-built bytes rather than the writer's own output checks the reader
        // independently of the writer.
        const ReminderLoadResult loaded = LoadReminders(Write(bytes, "layout.dat"));
        QVERIFY(loaded.Complete());
        QCOMPARE(loaded.reminders, TRemList{reminder});
    }

    void markupIsWrittenAsEntities() {
        const QByteArray text =
            RemindersFileText({Reminder("A", 2011, 3, 5, "09:05 PM", "x & <y> z")});
        // All three markup characters become entities, ">" included.
        QVERIFY(text.contains("<remmsg>x &amp; &lt;y&gt; z</remmsg>"));
    }

    // The exact bytes of a text in the file, for texts that carry markup, quotes,
    // line breaks, characters outside ASCII and characters XML cannot hold.
    void textsAreWrittenByteForByte_data() {
        // AddXmlTextRows declares the text, written and readBack columns with its shared rows.
        // This row adds two line feeds, each written as CRLF and read back as LF.
        AddXmlTextRows();
        QTest::newRow("two line feeds")
            << "a\n\nb" << QByteArray("a\r\n\r\nb") << QString("a\n\nb");
    }
    void textsAreWrittenByteForByte() {
        QFETCH(QString, text);
        QFETCH(QByteArray, written);
        QFETCH(QString, readBack);
        // The same text goes into the city, the time, the message and the sound, so one comparison
        // checks the bytes of all four fields.
        TRemInfo reminder = Reminder(text, 2011, 3, 5, text, text);
        reminder.PlaySound = text;
        QCOMPARE(RemindersFileText({reminder}),
                 FileOf(ReminderLines("05.03.2011", written, written, written)
                            .replace("<remplay></remplay>", "<remplay>" + written + "</remplay>")));
        // And every text comes back as it was, but for what XML cannot hold and its
        // own line ends.
        const ReminderLoadResult loaded =
            LoadReminders(Write(RemindersFileText({reminder}), "bytes.dat"));
        QVERIFY(loaded.Complete());
        QCOMPARE(loaded.reminders.first().RemMsg, readBack);
    }

    void everyLineEndsInCrLfInsideMessagesToo() {
        const QByteArray text = RemindersFileText(
            {Reminder("A", 2011, 3, 5, "09:05 PM", "unix\nwindows\r\nold mac\rend")});
        // Counting LF, CR and CRLF equally shows that every line break, inside messages too, is
        // written as CRLF. A lone LF, a CRLF and a lone CR all come out the same, with no stray CR
        // or LF left.
        QVERIFY(text.endsWith("\r\n"));
        QCOMPARE(text.count("\n"), text.count("\r\n"));
        QCOMPARE(text.count("\r"), text.count("\r\n"));
        QVERIFY(text.contains("<remmsg>unix\r\nwindows\r\nold mac\r\nend</remmsg>"));
        const QString path = Write(text, "crlf.dat");
        // Each break comes back as LF, so the message's original CRLF and lone CR are not kept.
        QCOMPARE(LoadReminders(path).reminders.first().RemMsg, "unix\nwindows\nold mac\nend");
    }

    void controlCharactersThatXmlCannotHoldAreLeftOut() {
        const QString path = dir_.filePath("control.dat");
        QVERIFY(
            SaveReminders(path, {Reminder("A", 2011, 3, 5, "09:05 PM", "bell\x07 end")}).isEmpty());
        const ReminderLoadResult loaded = LoadReminders(path);
        QVERIFY(loaded.Complete());
        // The BEL character cannot appear in XML 1.0, so the save drops it and keeps the rest,
        // "bell" followed by the space that came after it.
        QCOMPARE(loaded.reminders.first().RemMsg, "bell end");
    }

    void aMissingFileIsAnEmptyListWithoutComplaint() {
        // A missing file is not an error: the list is empty and Complete() stays true.
        const ReminderLoadResult loaded = LoadReminders(dir_.filePath("none.dat"));
        QVERIFY(loaded.reminders.isEmpty());
        QVERIFY(loaded.Complete());
    }

    void readsAnyRootAndElementNamesAndIgnoresLayout() {
        // The root and item names are free, and elements may come in any order amid whitespace,
        // comments and unknown elements. Names must match exactly, so <RemMsg> is ignored and the
        // later <remmsg> gives the message.
        const QString path =
            Write("<list>\n  <item>\n    <remdate>05.03.2011</remdate>\n"
                  "    <remcity>Tokyo, Japan</remcity><remtime>09:05 PM</remtime>\n"
                  "    <colour>blue</colour><RemMsg>wrong case</RemMsg>\n"
                  "    <remmsg>hello</remmsg><remshow>1</remshow>\n  </item>\n"
                  "  <!-- a note -->\n"
                  "  <entry><remdate>06.03.2011</remdate></entry>\n</list>\n",
                  "layout.dat");
        const ReminderLoadResult loaded = LoadReminders(path);
        QVERIFY(loaded.Complete());
        QCOMPARE(loaded.reminders.size(), 2);
        TRemInfo first = Reminder("Tokyo, Japan", 2011, 3, 5, "09:05 PM", "hello");
        first.iShown = 1;
        QCOMPARE(loaded.reminders[0], first);
        // The item that holds only a date still becomes a reminder, with its texts empty.
        QCOMPARE(loaded.reminders[1], Reminder("", 2011, 3, 6, "", ""));
    }

    void aBadDateKeepsTheOthersAndLeavesAZeroDateEntry() {
        const QString path =
            Write(FileOf(ReminderLines("05.03.2011", "09:05 PM", "Tokyo, Japan", "one") +
                         ReminderLines("2011-03-05", "10:00 AM", "Paris, France", "two") +
                         ReminderLines("07.03.2011", "11:00 PM", "New York, USA", "three")),
                  "baddate.dat");
        const ReminderLoadResult loaded = LoadReminders(path);
        // The ISO-style date counts in badDates but keeps its place as a default TRemInfo, so its
        // neighbours keep their positions. That alone makes Complete() false, with readError still
        // empty.
        QCOMPARE(loaded.badDates, 1);
        QVERIFY(loaded.readError.isEmpty());
        QVERIFY(!loaded.Complete());
        QCOMPARE(loaded.reminders.size(), 3);
        QCOMPARE(loaded.reminders[0], Reminder("Tokyo, Japan", 2011, 3, 5, "09:05 PM", "one"));
        QCOMPARE(loaded.reminders[1], TRemInfo{});
        QCOMPARE(loaded.reminders[2], Reminder("New York, USA", 2011, 3, 7, "11:00 PM", "three"));
    }

    void aShownValueThatIsNoNumberIsPending() {
        const QString path =
            Write(FileOf(ReminderLines("05.03.2011", "09:05 PM", "Tokyo, Japan", "one", "yes")),
                  "shown.dat");
        // A remshow that is no number reads as 0, pending.
        QCOMPARE(LoadReminders(path).reminders.first().iShown, 0);
    }

    void anElementWithoutDateIsLeftOutAndReported() {
        const QString path = Write("<reminders><reminder><remmsg>no date</remmsg></reminder>"
                                   "<reminder><remdate>05.03.2011</remdate></reminder></reminders>",
                                   "undated.dat");
        const ReminderLoadResult loaded = LoadReminders(path);
        // An item with no remdate is dropped and counted in undated, unlike a bad date, which
        // leaves a placeholder.
        QCOMPARE(loaded.undated, 1);
        QVERIFY(!loaded.Complete());
        QCOMPARE(loaded.reminders.size(), 1);
        QCOMPARE(loaded.reminders.first().RemDate, EncodeDate(2011, 3, 5));
    }

    void aTruncatedFileKeepsWhatCameBeforeTheFault() {
        const QByteArray whole =
            FileOf(ReminderLines("05.03.2011", "09:05 PM", "Tokyo, Japan", "one") +
                   ReminderLines("06.03.2011", "10:00 AM", "Paris, France", "two"));
        // Cuts the file just before the second reminder's time, leaving its elements open. The
        // read error must name the file, and at least the first whole reminder must survive;
        // whether the partial second one is kept is left open.
        const QString path = Write(whole.left(whole.indexOf("<remtime>10:00")), "truncated.dat");
        const ReminderLoadResult loaded = LoadReminders(path);
        QVERIFY(!loaded.readError.isEmpty());
        QVERIFY(loaded.readError.contains("truncated.dat"));
        QVERIFY(loaded.reminders.size() >= 1);
        QCOMPARE(loaded.reminders.first(), Reminder("Tokyo, Japan", 2011, 3, 5, "09:05 PM", "one"));
    }

    // A NUL byte once ended the reading there: every reminder after it was dropped, and
    // the rewritten file lost them. Now only the reminder holding it is lost.
    void aNulByteCostsOnlyItsOwnReminder() {
        // QByteArray("t\0wo", 4) keeps the NUL inside the second message; the reminders on both
        // sides of it must still load, with a read error that names the file and unread left
        // false.
        const QByteArray whole = FileOf(
            ReminderLines("05.03.2011", "09:05 PM", "Tokyo, Japan", "one") +
            ReminderLines("06.03.2011", "10:00 AM", "Paris, France", QByteArray("t\0wo", 4)) +
            ReminderLines("07.03.2011", "11:00 AM", "Lima, Peru", "three") +
            ReminderLines("08.03.2011", "12:00 PM", "Oslo, Norway", "four"));
        const ReminderLoadResult loaded = LoadReminders(Write(whole, "nul.dat"));
        QVERIFY(loaded.readError.contains("nul.dat"));
        QVERIFY(!loaded.unread);
        QCOMPARE(loaded.reminders.first(), Reminder("Tokyo, Japan", 2011, 3, 5, "09:05 PM", "one"));
        // Counting from the end shows that both reminders after the NUL survive, whatever becomes
        // of the one that holds it.
        QCOMPARE(loaded.reminders.at(loaded.reminders.size() - 2),
                 Reminder("Lima, Peru", 2011, 3, 7, "11:00 AM", "three"));
        QCOMPARE(loaded.reminders.last(), Reminder("Oslo, Norway", 2011, 3, 8, "12:00 PM", "four"));
    }

    void aFileThatMustNotBeReadIsUnread_data() { AddRefusedFileRows(); }
    // Each row makes, through MakeRefusedFile with kDataFileLimit, a file the loader must not
    // read. The result is unread, empty and not Complete, and the error names the path in native
    // separators.
    void aFileThatMustNotBeReadIsUnread() {
        QFETCH(QString, what);
        const QString path = dir_.filePath("refused-" + what + ".dat");
        QVERIFY(MakeRefusedFile(path, what, kDataFileLimit));
        const ReminderLoadResult loaded = LoadReminders(path);
        QVERIFY(loaded.unread);
        QVERIFY(loaded.reminders.isEmpty());
        QVERIFY2(loaded.readError.contains(QDir::toNativeSeparators(path)),
                 qPrintable(loaded.readError));
        QVERIFY(!loaded.Complete());
    }

    void notXmlAtAllIsAReadError() {
        // Bytes that are not XML at all give a read error and no reminders.
        const ReminderLoadResult loaded = LoadReminders(Write("\x01\x02 garbage", "garbage.dat"));
        QVERIFY(!loaded.readError.isEmpty());
        QVERIFY(loaded.reminders.isEmpty());
    }

    void readsAFileWithoutByteOrderMark() {
        QByteArray text = RemindersFileText({Reminder("Tokyo, Japan", 2011, 3, 5, "09:05 PM")});
        // Without the mark and with LF line ends the file reads the same, so neither one is
        // required on input.
        text.remove(0, kBom.size());
        text.replace("\r\n", "\n");
        QCOMPARE(LoadReminders(Write(text, "nobom.dat")).reminders,
                 TRemList{Reminder("Tokyo, Japan", 2011, 3, 5, "09:05 PM")});
    }

    void savingCreatesTheFolderAndReplacesTheFile() {
        const QString path = dir_.filePath("new/folder/reminders.dat");
        QVERIFY(SaveReminders(path, {Reminder("A", 2011, 3, 5, "09:05 PM")}).isEmpty());
        // The second save, of an empty list, replaces the first. The listing, hidden files
        // included, then holds only reminders.dat, so nothing is left beside it.
        QVERIFY(SaveReminders(path, {}).isEmpty());
        QCOMPARE(Read(path), RemindersFileText({}));
        QCOMPARE(QDir(dir_.filePath("new/folder")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"reminders.dat"});
    }

    void aSaveThatCannotWriteSaysSo() {
        const QString path = dir_.filePath("occupied");
        QVERIFY(QDir().mkpath(path)); // a folder where the file should go
        // A folder sits at the target path, so the save fails, and its message must name that
        // path.
        const QString error = SaveReminders(path, {});
        QVERIFY(!error.isEmpty());
        QVERIFY(error.contains("occupied"));
    }

    void aCopyOfAnUnreadFileKeepsItsBytes() {
        // The copy's name adds ".unread-" and the clock's moment as year, month and day, then
        // hours, minutes and seconds: 13 December 2026 10:15:00 gives 20261213-101500.
        FakeClock clock(Utc(2026, 12, 13, 10, 15, 0));
        const QString path = Write("<reminders><broken", "keep.dat");
        const QString first = KeepCopyOfReminderFile(path);
        const QString second = KeepCopyOfReminderFile(path);
        QCOMPARE(first, path + ".unread-20261213-101500");
        QVERIFY(!second.isEmpty());
        // A second copy in the same second must get a different name, and the two copies and the
        // original all keep the same bytes.
        QVERIFY(second != first);
        QCOMPARE(Read(first), QByteArray("<reminders><broken"));
        QCOMPARE(Read(second), QByteArray("<reminders><broken"));
        QCOMPARE(Read(path), QByteArray("<reminders><broken"));
    }

    // Kills a process while it saves, again and again: the file is always one whole
    // generation, never a mixture or a part.
    void aSaveKilledHalfwayLeavesTheOldFileIntact() {
        const QString helper = QCoreApplication::applicationDirPath() + "/reminder_save_helper";
        const QString path = dir_.filePath("killed.dat");
        constexpr int kCount = 20000;
        // 20000 reminders make each save long enough for a kill to land inside it.
        TRemList original(kCount, Reminder("Tokyo, Japan", 2011, 3, 5, "09:05 PM", "generation 0"));
        QVERIFY(SaveReminders(path, original).isEmpty());

        int killedMidSave = 0;
        for (int attempt = 0; attempt < 40 && killedMidSave < 5; ++attempt) {
            QProcess process;
            // The helper prints "begin N" and "end N" around each save. Waiting for its first
            // output means it has begun saving, and the random wait of 5 to 59 ms then varies
            // where the kill lands.
            process.start(helper, {path, QString::number(kCount)});
            QVERIFY(process.waitForStarted());
            QVERIFY(process.waitForReadyRead(10000));
            QTest::qWait(QRandomGenerator::global()->bounded(5, 60));
            process.kill();
            QVERIFY(process.waitForFinished(10000));

            const QStringList lines = QString::fromLatin1(process.readAllStandardOutput())
                                          .split('\n', Qt::SkipEmptyParts);
            QVERIFY(!lines.isEmpty());
            // A last line that reads "begin" means the process died inside a save; only those
            // attempts count towards the five needed.
            if (lines.last().startsWith("begin"))
                ++killedMidSave;

            const ReminderLoadResult loaded = LoadReminders(path);
            // Whatever the moment of the kill, the file must read completely, hold all 20000
            // reminders and carry one generation. section(' ', 1, 1) takes the number after
            // "generation", which must be the same in every message.
            QVERIFY2(loaded.Complete(), qPrintable(loaded.readError));
            QCOMPARE(loaded.reminders.size(), kCount);
            const QString generation = loaded.reminders.first().RemMsg.section(' ', 1, 1);
            for (const TRemInfo& reminder : loaded.reminders)
                QCOMPARE(reminder.RemMsg.section(' ', 1, 1), generation);
        }
        // With at most 40 attempts, failing to land five kills inside a save fails the test rather
        // than letting it pass unproven.
        QVERIFY2(killedMidSave >= 5, "no kill landed inside a save");
    }
};

QTEST_GUILESS_MAIN(TestReminderFile)
#include "test_reminderfile.moc"
