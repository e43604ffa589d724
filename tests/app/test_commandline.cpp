// The command-line modes' arguments: what each asks for, and the one line that says why
// arguments cannot be carried out.
#include "commandline.h"

#include <QTest>

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // Each row's arguments must be refused with exactly the given problem text; every size fault
    // shares one message.
    void renderProblems_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("problem");
        const QString size = QStringLiteral("--size must be WIDTHxHEIGHT, each 2 to 16384 pixels");
        // An empty file name after --render counts as no file at all.
        QTest::newRow("no file") << QStringList{"--render", "", "--size", "4x4"}
                                 << "--render needs the name of the file to write";
        QTest::newRow("no size") << QStringList{"--render", "a.png"} << size;
        // A width of 1 is below the lower bound of 2 pixels.
        QTest::newRow("1 pixel wide") << QStringList{"--render", "a.png", "--size", "1x4"} << size;
        // 16385 is one past the largest size, while aRenderRequestCarriesEveryChoice accepts
        // exactly 16384.
        QTest::newRow("past the largest")
            << QStringList{"--render", "a.png", "--size", "16385x2"} << size;
        // A leading plus sign is refused, even though +4 reads as the number 4.
        QTest::newRow("signed") << QStringList{"--render", "a.png", "--size", "+4x4"} << size;
        // --utc takes a plain date and time: a trailing Z or an offset such as +02 is refused, and
        // so is 2026-02-30, a day February does not have.
        QTest::newRow("utc with a zone")
            << QStringList{"--render", "a.png", "--size", "4x4", "--utc", "2026-06-21T12:00Z"}
            << "--utc must be a date and time like 2026-06-21T12:00";
        QTest::newRow("utc with an offset")
            << QStringList{"--render", "a.png", "--size", "4x4", "--utc", "2026-06-21T12:00+02"}
            << "--utc must be a date and time like 2026-06-21T12:00";
        QTest::newRow("no such day")
            << QStringList{"--render", "a.png", "--size", "4x4", "--utc", "2026-02-30T12:00"}
            << "--utc must be a date and time like 2026-06-21T12:00";
        QTest::newRow("view 3") << QStringList{"--render", "a.png", "--size", "4x4", "--view", "3"}
                                << "--view must be 0, 1 or 2";
        // An argument that belongs to no option is reported by name.
        QTest::newRow("positional") << QStringList{"--render", "a.png", "--size", "4x4", "extra"}
                                    << "unexpected argument: extra";
        // An unknown option is reported with its name quoted and without its leading dashes.
        QTest::newRow("unknown option")
            << QStringList{"--render", "a.png", "--size", "4x4", "--colour"}
            << "Unknown option 'colour'.";
    }
    void renderProblems() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, problem);
        // The program's name comes first, as argv[0] would, so the parser finds the row's
        // arguments where real ones stand.
        const ParsedCommand<RenderRequest> parsed =
            ParseRenderCommand(QStringList{"tempora"} + arguments);
        // A refusal carries no request, only the exact problem.
        QVERIFY(!parsed.request);
        QCOMPARE(parsed.problem, problem);
    }

    void aRenderRequestCarriesEveryChoice() {
        // The --render=file form is accepted as well as a separate value, and 16384x2 sits exactly
        // on the upper width and lower height bounds.
        const ParsedCommand<RenderRequest> parsed = ParseRenderCommand(
            {"tempora", "--render=out.bmp", "--size", "16384x2", "--utc", "2026-06-21T12:00:30",
             "--view", "2", "--cities", " Paris, France ;;Tokyo, Japan;"});
        QVERIFY(parsed.request);
        QCOMPARE(parsed.request->file, QString("out.bmp"));
        QCOMPARE(parsed.request->width, 16384);
        QCOMPARE(parsed.request->height, 2);
        // 2026-06-21 is day 20625 after 1970-01-01; 20625 × 86400 = 1782000000 s, and 12:00:30
        // adds 43230 s, giving 1782043230000 ms.
        QCOMPARE(parsed.request->utcMsecs, std::optional<qint64>(1782043230000));
        QCOMPARE(parsed.request->view, std::optional<int>(2));
        // Splitting on ';' gives " Paris, France ", "", "Tokyo, Japan" and "": the names are
        // trimmed and the empty pieces dropped.
        QCOMPARE(parsed.request->cities,
                 std::optional(QStringList{"Paris, France", "Tokyo, Japan"}));
    }

    void helpWinsOverMissingArguments() {
        // --help is answered with help text alone, even though --render and --size are both
        // absent, and no problem is reported.
        const ParsedCommand<RenderRequest> parsed = ParseRenderCommand({"tempora", "--help"});
        QVERIFY(!parsed.request);
        QVERIFY(parsed.problem.isEmpty());
        QVERIFY(parsed.help.contains("--render <file>"));
    }

    void timesRequests_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QList<qint64>>("moments"); // none: now
        QTest::addColumn<QStringList>("cities");
        QTest::newRow("every city now")
            << QStringList{"--times"} << true << QList<qint64>{} << QStringList{};
        // 2027-11-07T12:00 is 21129 days after the epoch plus 43200 s: 21129 × 86400 + 43200 =
        // 1825588800 s.
        QTest::newRow("a moment and two cities")
            << QStringList{"--times", "--utc", "2027-11-07T12:00", "--cities", "New York;Sydney"}
            << true << QList<qint64>{1825588800000} << QStringList{"New York", "Sydney"};
        // Repeated --utc values are kept in the order given, duplicates included, and the epoch
        // itself gives 0.
        QTest::newRow("several moments keep their order")
            << QStringList{"--times",          "--utc", "2027-11-07T12:00", "--utc",
                           "1970-01-01T00:00", "--utc", "2027-11-07T12:00"}
            << true << QList<qint64>{1825588800000, 0, 1825588800000} << QStringList{};
        QTest::newRow("bad moment") << QStringList{"--times", "--utc", "tomorrow"} << false
                                    << QList<qint64>{} << QStringList{};
        // A single moment in month 13 refuses the whole request, good moments and all.
        QTest::newRow("one bad moment among good ones")
            << QStringList{"--times", "--utc", "2027-11-07T12:00", "--utc", "2027-13-01T00:00"}
            << false << QList<qint64>{} << QStringList{};
        QTest::newRow("positional")
            << QStringList{"--times", "Paris"} << false << QList<qint64>{} << QStringList{};
    }
    void timesRequests() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, accepted);
        QFETCH(QList<qint64>, moments);
        QFETCH(QStringList, cities);
        const ParsedCommand<TimesRequest> parsed =
            ParseTimesCommand(QStringList{"tempora"} + arguments);
        // Acceptance is checked both ways: a request and an empty problem together, or neither.
        QCOMPARE(parsed.request.has_value(), accepted);
        QCOMPARE(parsed.problem.isEmpty(), accepted);
        if (!accepted)
            return;
        // The moments are copied into a QList so that QCOMPARE compares like types with the row.
        QCOMPARE(QList<qint64>(parsed.request->moments.begin(), parsed.request->moments.end()),
                 moments);
        // A missing city list counts as empty, the same as a row that names no cities.
        QCOMPARE(parsed.request->cities.value_or(QStringList{}), cities);
    }

    void sunArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("julianDay"); // 0: none given
        QTest::addColumn<QStringList>("cities");
        // Julian day numbers from QDate's own epoch, checked by hand: 2026-06-21 is 2461213.
        QTest::newRow("today, every city") << QStringList{"--sun"} << true << 0 << QStringList{};
        QTest::newRow("a date and cities")
            << QStringList{"--sun", "--date", "2026-06-21", "--cities", "Oslo; Tromso"} << true
            << 2461213 << QStringList{"Oslo", "Tromso"};
        QTest::newRow("no such day")
            << QStringList{"--sun", "--date", "2026-02-30"} << false << 0 << QStringList{};
        QTest::newRow("not a date")
            << QStringList{"--sun", "--date", "21.6.2026"} << false << 0 << QStringList{};
        QTest::newRow("date without its value")
            << QStringList{"--sun", "--date"} << false << 0 << QStringList{};
        QTest::newRow("a stray argument")
            << QStringList{"--sun", "Oslo"} << false << 0 << QStringList{};
    }
    void sunArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, accepted);
        QFETCH(int, julianDay);
        QFETCH(QStringList, cities);
        const ParsedCommand<SunRequest> parsed =
            ParseSunCommand(QStringList{"tempora"} + arguments);
        QCOMPARE(parsed.request.has_value(), accepted);
        QCOMPARE(parsed.problem.isEmpty(), accepted);
        if (!accepted)
            return;
        // Without --date the day is unset, read as 0 here to match the rows that give none.
        QCOMPARE(parsed.request->julianDay.value_or(0), julianDay);
        QCOMPARE(parsed.request->cities.value_or(QStringList{}), cities);
    }
};

// QTEST_GUILESS_MAIN is enough, since parsing shows no windows.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
