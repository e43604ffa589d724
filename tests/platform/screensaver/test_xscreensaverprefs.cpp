// Edits of ~/.xscreensaver: the display mode goes in and is selected with the fewest
// changed lines, and comes out again leaving the file as the user had it.
#include "sourcedir.h"
#include "xscreensaverprefs.h"

#include <QFile>
#include <QTest>

namespace {

const QString kProgram = QStringLiteral("temporasave");
const QString kEntry = QStringLiteral("\"Lumeno Ruriv Avivo\"\t/usr/bin/temporasave --root");

// The preferences as xscreensaver-settings 6.06 writes them (249 display modes).
QString WrittenByXScreenSaver() {
    QFile file(SourcePath("/tests/saver/fixtures/xscreensaver-settings-6.06.txt"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture missing");
    return QString::fromUtf8(file.readAll());
}

// The lines of `after` that are not in `before`, and the other way round.
QStringList Added(const QString& before, const QString& after) {
    QStringList added = after.split(u'\n');
    for (const QString& line : before.split(u'\n'))
        added.removeOne(line);
    return added;
}

QString ValueLine(const QString& text, const QString& name) {
    for (const QString& line : text.split(u'\n'))
        if (line.startsWith(name + u':'))
            return line.mid(name.size() + 1).trimmed();
    return QStringLiteral("<none>");
}

} // namespace

class TestXScreenSaverPrefs : public QObject {
    Q_OBJECT

private slots:
    void entryProgram_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("program");
        QTest::newRow("plain") << "maze --root"
                               << "maze";
        QTest::newRow("disabled GL") << "- GL: \t\t\t\tsuperquadrics --root"
                                     << "superquadrics";
        QTest::newRow("named") << "\"Lumeno Ruriv Avivo\"\t/usr/bin/temporasave --root"
                               << "temporasave";
        QTest::newRow("quoted path") << "'/opt/my clock/temporasave' --root"
                                     << "temporasave";
        QTest::newRow("disabled, named, visual")
            << "-  default-n: \"Name\" /a/b/xlyap -root -randomize"
            << "xlyap";
        QTest::newRow("bare program") << "qix"
                                      << "qix";
        QTest::newRow("nothing") << "  "
                                 << "";
        QTest::newRow("unclosed name") << "\"Broken /usr/bin/temporasave"
                                       << "";
    }
    void entryProgram() {
        QFETCH(QString, entry);
        QFETCH(QString, program);
        QCOMPARE(EntryProgram(entry), program);
    }

    void readsTheListXScreenSaverWrites() {
        const QStringList modes = DisplayModes(WrittenByXScreenSaver());
        QCOMPARE(modes.size(), 249);
        QCOMPARE(modes.first(), QString("maze --root"));
        QCOMPARE(EntryProgram(modes[1]), QString("superquadrics"));
        QVERIFY(modes[1].startsWith(u'-'));
        QCOMPARE(EntryProgram(modes.last()), QString("squirtorus"));
    }

    // Three lines change: the mode, the selection, and one line more in the list, last.
    void selectingChangesThreeLines() {
        const QString before = WrittenByXScreenSaver();
        const QString after = SelectDisplayMode(before, kProgram, kEntry);
        QCOMPARE(Added(before, after),
                 QStringList({"mode:\t\tone", "selected:\t249", "\t\t\t\t" + kEntry + "\t\\n\\"}));
        QCOMPARE(Added(after, before), QStringList({"mode:\t\trandom", "selected:\t-1"}));
        const QStringList modes = DisplayModes(after);
        QCOMPARE(modes.size(), 250);
        QCOMPARE(modes.last(), kEntry);
        QVERIFY(DisplayModeSelected(after, kProgram));
        // The values after the list are still values of their own.
        QCOMPARE(ValueLine(after, "pointerHysteresis"), QString("10"));
    }

    void selectingTwiceChangesNothingMore() {
        const QString once = SelectDisplayMode(WrittenByXScreenSaver(), kProgram, kEntry);
        QCOMPARE(SelectDisplayMode(once, kProgram, kEntry), once);
    }

    void deselectingGivesTheFileBack() {
        const QString before = WrittenByXScreenSaver();
        const QString after = SelectDisplayMode(before, kProgram, kEntry);
        QCOMPARE(DeselectDisplayMode(after, kProgram, before), before);
    }

    // The user picked another mode while ours was in the list: that choice stays, and an
    // index after ours moves up with the entries.
    void deselectingKeepsTheUsersLaterChoice_data() {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("expected");
        QTest::newRow("before ours") << QString("0") << QString("0");
        QTest::newRow("after ours") << QString("3") << QString("2");
    }
    void deselectingKeepsTheUsersLaterChoice() {
        QFETCH(QString, selected);
        QFETCH(QString, expected);
        const QString text = "mode:\t\tone\nselected:\t" + selected +
                             "\nprograms:\t\\\n\t\tmaze --root\t\\n\\\n\t\t" + kEntry +
                             "\t\\n\\\n\t\tqix --root\t\\n\\\n\t\thelix --root\t\\n\\\n\n";
        const QString after = DeselectDisplayMode(text, kProgram, QString("mode: random\n"));
        QCOMPARE(ValueLine(after, "mode"), QString("one"));
        QCOMPARE(ValueLine(after, "selected"), expected);
        QCOMPARE(DisplayModes(after), QStringList({"maze --root", "qix --root", "helix --root"}));
    }

    // No file before: the file made holds only what XScreenSaver needs, and goes empty.
    void noFileBefore() {
        const QString made = SelectDisplayMode(QString(), kProgram, kEntry);
        QCOMPARE(made,
                 "mode:\t\tone\nselected:\t0\nprograms:\t\\\n\t\t\t\t" + kEntry + "\t\\n\\\n\n");
        QCOMPARE(DisplayModes(made), QStringList({kEntry}));
        QCOMPARE(DeselectDisplayMode(made, kProgram, QString()).trimmed(), QString());
    }

    // A copy of the earlier file that is lost: XScreenSaver's own defaults.
    void deselectingWithoutTheEarlierFile() {
        const QString after = SelectDisplayMode(WrittenByXScreenSaver(), kProgram, kEntry);
        const QString back = DeselectDisplayMode(after, kProgram, std::nullopt);
        QCOMPARE(ValueLine(back, "mode"), QString("random"));
        QCOMPARE(ValueLine(back, "selected"), QString("-1"));
        QCOMPARE(back, WrittenByXScreenSaver());
    }

    void deselectingWhatIsNotThereChangesNothing() {
        const QString text = WrittenByXScreenSaver();
        QCOMPARE(DeselectDisplayMode(text, kProgram, std::nullopt), text);
        QCOMPARE(DeselectDisplayMode(QString(), kProgram, std::nullopt), QString());
    }

    // An entry of an older installation (another folder, switched off) is taken over in
    // its place rather than added twice.
    void anOlderEntryIsTakenOver() {
        const QString text = "mode:\trandom\nprograms:\t\\\n  maze -root \\n\\\n"
                             "- \"Old\" /opt/old/temporasave -root \\n\\\n  qix -root \\n\\\n\n";
        const QString after = SelectDisplayMode(text, kProgram, kEntry);
        QCOMPARE(DisplayModes(after), QStringList({"maze -root", kEntry, "qix -root"}));
        QCOMPARE(ValueLine(after, "mode"), QString("one"));
        QCOMPARE(ValueLine(after, "selected"), QString("1"));
    }

    // Lists written by hand: on the "programs:" line itself, or ending without a
    // backslash right before the next value.
    void handWrittenLists_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("modes");
        QTest::newRow("one line") << "programs: maze -root\ntextMode: date\n"
                                  << QStringList{"maze -root"};
        QTest::newRow("last entry ends the list")
            << "programs: \\\n  maze -root \\n\\\n  qix -root \\n\ntextMode: date\n"
            << QStringList{"maze -root", "qix -root"};
        QTest::newRow("empty list") << "programs:\ntextMode: date\n" << QStringList{};
        QTest::newRow("no line break at the end")
            << "textMode: date\nprograms: \\\n  maze -root" << QStringList{"maze -root"};
        QTest::newRow("an entry going on over the blank line")
            << "programs: \\\n  maze \\\n  -root \\\n\ntextMode: date\n"
            << QStringList{"maze   -root"};
        QTest::newRow("commented list is no list") << "# programs: qix -root\ntextMode: date\n"
                                                   << QStringList{};
        // A file that ends in a line going on: our lines once became part of that value,
        // or of its last display mode, and XScreenSaver would not see our mode.
        QTest::newRow("a value going on at the end") << "timeout: 0:10:00 \\" << QStringList{};
        QTest::newRow("the list going on at the end")
            << "programs: \\\n  maze -root \\" << QStringList{"maze -root"};
        QTest::newRow("the list going on over blank lines at the end")
            << "programs: \\\n  maze -root \\\n  \\" << QStringList{"maze -root"};
    }
    void handWrittenLists() {
        QFETCH(QString, text);
        QFETCH(QStringList, modes);
        QCOMPARE(DisplayModes(text), modes);
        const QString after = SelectDisplayMode(text, kProgram, kEntry);
        QCOMPARE(DisplayModes(after), modes + QStringList{kEntry});
        QCOMPARE(ValueLine(after, "selected"), QString::number(modes.size()));
        if (text.contains("textMode"))
            QCOMPARE(ValueLine(after, "textMode"), QString("date"));
        // Back out: the same modes, the same other values, no selection of ours.
        const QString back = DeselectDisplayMode(after, kProgram, text);
        QCOMPARE(DisplayModes(back), modes);
        QVERIFY(!HasDisplayMode(back, kProgram));
        QCOMPARE(ValueLine(back, "mode"), QString("<none>"));
        QCOMPARE(ValueLine(back, "selected"), QString("<none>"));
        if (text.contains("textMode"))
            QCOMPARE(ValueLine(back, "textMode"), QString("date"));
    }

    // Missing mode and selection lines go next to the list, where XScreenSaver has them.
    void missingValuesGoBeforeTheList() {
        const QString text = "timeout: 0:10:00\nprograms: \\\n  maze -root \\n\\\n\n";
        const QString after = SelectDisplayMode(text, kProgram, kEntry);
        QVERIFY(after.startsWith("timeout: 0:10:00\nmode:\t\tone\nselected:\t1\nprograms: \\\n"));
    }

    // An entry of ours on a line with another (written by hand) is left in place, and
    // the selection still goes back.
    void anEntrySharingItsLineStays() {
        const QString text = "mode: one\nselected: 1\nprograms: maze -root \\n " + kEntry + "\n";
        const QString back = DeselectDisplayMode(text, kProgram, QString("mode: blank\n"));
        QCOMPARE(ValueLine(back, "mode"), QString("blank"));
        QCOMPARE(ValueLine(back, "selected"), QString("<none>"));
        QCOMPARE(DisplayModes(back), DisplayModes(text));
    }
};

QTEST_GUILESS_MAIN(TestXScreenSaverPrefs)
#include "test_xscreensaverprefs.moc"
