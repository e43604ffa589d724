// `tempora --render` end to end: the real program, the shipped map images and cities,
// no display.
#include "datetime.h"
#include "projection.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString Program() {
    return QCoreApplication::applicationDirPath() + "/tempora";
}

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run Tempora(const QStringList& arguments, const QString& program = Program()) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY"); // no display at all: the program must manage by itself
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Whether any pixel in the box around (x, y) is near white: label text.
bool WhiteTextNear(const QImage& image, int x, int y, int radius) {
    for (int yy = std::max(0, y - radius); yy < std::min(image.height(), y + radius); ++yy)
        for (int xx = std::max(0, x - radius); xx < std::min(image.width(), x + radius); ++xx)
            if (QColor(image.pixel(xx, yy)).lightness() > 235)
                return true;
    return false;
}

} // namespace

class TestRenderCommand : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void helpListsTheOptions() {
        const Run run = Tempora({"--help"});
        QCOMPARE(run.exitCode, 0);
        for (const char* option : {"--render", "--size", "--utc", "--view", "--cities", "--times"})
            QVERIFY2(run.out.contains(option), option);
    }

    // `--times`: one line a city, tab-separated name, local time, offset and zone.
    void timesPrintsEachCity() {
        const Run run = Tempora({"--times", "--utc", "2027-11-07T12:00", "--cities",
                                 "New York, New York;Sydney, Australia;Kathmandu"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out, QString("New York, New York\t2027-11-07 07:00\t-05:00\tAmerica/New_York\n"
                                  "Sydney, Australia\t2027-11-07 23:00\t+11:00\tAustralia/Sydney\n"
                                  "Kathmandu, Nepal\t2027-11-07 17:45\t+05:45\tAsia/Kathmandu\n"));
    }

    void timesWithoutCitiesListsTheWholeFile() {
        const Run run = Tempora({"--times"});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        QVERIFY(lines.size() > 1000);
        static const QRegularExpression form(
            "^[^\t]+\t\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d\t[+-]\\d\\d:\\d\\d\t[A-Za-z_/+-]+$");
        for (const QString& line : lines)
            QVERIFY2(form.match(line).hasMatch(), qPrintable(line));
    }

    void timesRefusesBadInput_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown city")
            << QStringList{"--times", "--cities", "Atlantis"} << "unknown city: Atlantis";
        QTest::newRow("bad --utc")
            << QStringList{"--times", "--utc", "2027-02-30T10:00"} << "--utc must be";
        QTest::newRow("--utc with a zone")
            << QStringList{"--times", "--utc", "2027-02-03T10:00+02:00"} << "--utc must be";
        QTest::newRow("stray word") << QStringList{"--times", "now"} << "unexpected argument";
    }
    void timesRefusesBadInput() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run run = Tempora(arguments);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.startsWith(message), qPrintable(run.err));
        QCOMPARE(run.err.count('\n'), 1);
    }

    void badArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no file") << QStringList{"--render"};
        QTest::newRow("no size") << QStringList{"--render", "x.png"};
        QTest::newRow("bad size") << QStringList{"--render", "x.png", "--size", "800by400"};
        QTest::newRow("zero size") << QStringList{"--render", "x.png", "--size", "0x400"};
        QTest::newRow("bad moment")
            << QStringList{"--render", "x.png", "--size", "80x40", "--utc", "noon"};
        QTest::newRow("bad view") << QStringList{"--render", "x.png",  "--size",
                                                 "80x40",    "--view", "3"};
        QTest::newRow("unknown option")
            << QStringList{"--render", "x.png", "--size", "80x40", "--frob"};
        QTest::newRow("stray argument")
            << QStringList{"--render", "x.png", "--size", "80x40", "extra"};
    }
    void badArguments() {
        QFETCH(QStringList, arguments);
        const Run run = Tempora(arguments);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.err.trimmed().count('\n'), 0);
        QVERIFY(!run.err.trimmed().isEmpty());
        QVERIFY(!QFile::exists("x.png"));
    }

    // Noon UTC at the June solstice: day over Europe and Africa, night over the Pacific
    // and Australia, and both cities labelled.
    void solsticeNoon() {
        const QString file = dir_.filePath("map.png");
        const Run run =
            Tempora({"--render", file, "--size", "1920x960", "--utc", "2026-06-21T12:00",
                     "--cities", "London, England;Sydney, Australia"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const QImage map(file);
        QCOMPARE(map.size(), QSize(1920, 960));
        const MapGeometry g = MapGeometry::For(1920, 960, MapView::Europe);
        const auto lightness = [&](double lat, double lon) {
            return QColor(map.pixel(g.LonToX(lon), g.LatToY(lat))).lightness();
        };
        QVERIFY(lightness(15, -20) > 100);  // Sahara, 20 E
        QVERIFY(lightness(-20, -25) > 60);  // southern Africa
        QVERIFY(lightness(0, 170) < 50);    // Pacific, 170 W
        QVERIFY(lightness(-25, -135) < 60); // central Australia, 135 E
        QVERIFY(WhiteTextNear(map, g.LonToX(0), g.LatToY(51), 40));
        QVERIFY(WhiteTextNear(map, g.LonToX(-151), g.LatToY(-34), 40));
    }

    void viewsShiftTheContinents() {
        const QString europe = dir_.filePath("v0.png");
        const QString america = dir_.filePath("v1.png");
        for (const auto& [file, view] : {std::pair{europe, "0"}, std::pair{america, "1"}})
            QCOMPARE(Tempora({"--render", file, "--size", "800x400", "--utc", "2026-06-21T12:00",
                              "--view", view, "--cities", ""})
                         .exitCode,
                     0);
        const QImage v0(europe), v1(america);
        // The Sahara sits at 20 E: a quarter of the width further right in view 1.
        const MapGeometry g0 = MapGeometry::For(800, 400, MapView::Europe);
        const MapGeometry g1 = MapGeometry::For(800, 400, MapView::America);
        QCOMPARE(g1.LonToX(-20), g0.LonToX(-20) + 200);
        QVERIFY(qAbs(QColor(v0.pixel(g0.LonToX(-20), g0.LatToY(20))).lightness() -
                     QColor(v1.pixel(g1.LonToX(-20), g1.LatToY(20))).lightness()) < 30);
        QVERIFY(QColor(v1.pixel(g0.LonToX(-20), g0.LatToY(20))).lightness() <
                QColor(v0.pixel(g0.LonToX(-20), g0.LatToY(20))).lightness() - 30);
    }

    void bitmapWhenAskedFor() {
        const QString file = dir_.filePath("map.bmp");
        QCOMPARE(Tempora({"--render", file, "--size", "400x200"}).exitCode, 0);
        QFile bmp(file);
        QVERIFY(bmp.open(QIODevice::ReadOnly));
        QCOMPARE(bmp.read(2), QByteArray("BM"));
    }

    void missingDayImageIsFatal() {
        // A program folder with the cities but no map images.
        QTemporaryDir folder;
        const QString copy = folder.filePath("tempora");
        QVERIFY(QFile::copy(Program(), copy));
        QFile::setPermissions(copy, QFile::permissions(Program()));
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/citydata.dat",
                            folder.filePath("citydata.dat")));
        const Run run = Tempora({"--render", dir_.filePath("none.png"), "--size", "400x200"}, copy);
        QVERIFY(run.exitCode != 0);
        QVERIFY2(run.err.contains("This application has failed to start because " +
                                  folder.filePath("day.jpg") + " could not be loaded."),
                 qPrintable(run.err));
        QVERIFY(!QFile::exists(dir_.filePath("none.png")));
    }
};

QTEST_GUILESS_MAIN(TestRenderCommand)
#include "test_rendercommand.moc"
