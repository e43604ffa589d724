// The command-line modes' arguments: what each asks for, and the one line that says why
// arguments cannot be carried out.
#include "commandline.h"

#include <QTest>

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void renderProblems_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("problem");
        const QString size = QStringLiteral("--size must be WIDTHxHEIGHT, each 2 to 16384 pixels");
        QTest::newRow("no file") << QStringList{"--render", "", "--size", "4x4"}
                                 << "--render needs the name of the file to write";
        QTest::newRow("no size") << QStringList{"--render", "a.png"} << size;
        QTest::newRow("1 pixel wide") << QStringList{"--render", "a.png", "--size", "1x4"} << size;
        QTest::newRow("past the largest")
            << QStringList{"--render", "a.png", "--size", "16385x2"} << size;
        QTest::newRow("signed") << QStringList{"--render", "a.png", "--size", "+4x4"} << size;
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
        QTest::newRow("positional") << QStringList{"--render", "a.png", "--size", "4x4", "extra"}
                                    << "unexpected argument: extra";
        QTest::newRow("unknown option")
            << QStringList{"--render", "a.png", "--size", "4x4", "--colour"}
            << "Unknown option 'colour'.";
    }
    void renderProblems() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, problem);
        const ParsedCommand<RenderRequest> parsed =
            ParseRenderCommand(QStringList{"tempora"} + arguments);
        QVERIFY(!parsed.request);
        QCOMPARE(parsed.problem, problem);
    }

    void aRenderRequestCarriesEveryChoice() {
        const ParsedCommand<RenderRequest> parsed = ParseRenderCommand(
            {"tempora", "--render=out.bmp", "--size", "16384x2", "--utc", "2026-06-21T12:00:30",
             "--view", "2", "--cities", " Paris, France ;;Tokyo, Japan;"});
        QVERIFY(parsed.request);
        QCOMPARE(parsed.request->file, QString("out.bmp"));
        QCOMPARE(parsed.request->width, 16384);
        QCOMPARE(parsed.request->height, 2);
        QCOMPARE(parsed.request->utcMsecs, std::optional<qint64>(1782043230000));
        QCOMPARE(parsed.request->view, std::optional<int>(2));
        QCOMPARE(parsed.request->cities,
                 std::optional(QStringList{"Paris, France", "Tokyo, Japan"}));
    }

    void helpWinsOverMissingArguments() {
        const ParsedCommand<RenderRequest> parsed = ParseRenderCommand({"tempora", "--help"});
        QVERIFY(!parsed.request);
        QVERIFY(parsed.problem.isEmpty());
        QVERIFY(parsed.help.contains("--render <file>"));
    }

    void timesRequests_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<qint64>("utcMsecs"); // -1: now
        QTest::addColumn<QStringList>("cities");
        QTest::newRow("every city now")
            << QStringList{"--times"} << true << qint64(-1) << QStringList{};
        QTest::newRow("a moment and two cities")
            << QStringList{"--times", "--utc", "2027-11-07T12:00", "--cities", "New York;Sydney"}
            << true << qint64(1825588800000) << QStringList{"New York", "Sydney"};
        QTest::newRow("bad moment")
            << QStringList{"--times", "--utc", "tomorrow"} << false << qint64(-1) << QStringList{};
        QTest::newRow("positional")
            << QStringList{"--times", "Paris"} << false << qint64(-1) << QStringList{};
    }
    void timesRequests() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, accepted);
        QFETCH(qint64, utcMsecs);
        QFETCH(QStringList, cities);
        const ParsedCommand<TimesRequest> parsed =
            ParseTimesCommand(QStringList{"tempora"} + arguments);
        QCOMPARE(parsed.request.has_value(), accepted);
        QCOMPARE(parsed.problem.isEmpty(), accepted);
        if (!accepted)
            return;
        QCOMPARE(parsed.request->utcMsecs.value_or(-1), utcMsecs);
        QCOMPARE(parsed.request->cities.value_or(QStringList{}), cities);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
