// `tempora --render` end to end: the real program, the shipped map images and cities,
// no display.
#include "datetime.h"
#include "projection.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

QString Program() {
    return QCoreApplication::applicationDirPath() + "/tempora";
}

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// `timeZone`, when given, is the machine's time zone for the run.
Run Tempora(const QStringList& arguments, const QString& program = Program(),
            const QString& timeZone = {}) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY"); // no display at all: the program must manage by itself
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    if (!timeZone.isEmpty())
        env.insert("TZ", timeZone);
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

// What stands at a path, as stat sees it without following a link: the kind of node and,
// for a device, which one. Equal before and after means the node was left alone.
struct Node {
    mode_t type = 0;
    dev_t device = 0;
    friend bool operator==(const Node&, const Node&) = default;
};

Node NodeAt(const QString& path) {
    struct stat info {};
    if (lstat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {mode_t(info.st_mode & S_IFMT), S_ISCHR(info.st_mode) ? info.st_rdev : dev_t(0)};
}

// A character device to write onto. As root (as in CI) a node of our own, like /dev/full,
// in the test's folder: a fault would replace only that. Others cannot make one, and
// cannot replace /dev/full either, so it serves.
QString CharacterDevice(const QString& folder) {
    if (geteuid() != 0)
        return QStringLiteral("/dev/full");
    const QString path = folder + QStringLiteral("/full");
    if (mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        return {};
    return path;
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

    // Names typed without accents, or only a part of a name, find the one city they fit.
    void timesFindsCitiesAsTyped() {
        const Run run = Tempora({"--times", "--utc", "2027-11-07T12:00", "--cities",
                                 "sao paulo;REYKJAVIK, iceland;Bogot"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out,
                 QString("São Paulo, Brazil\t2027-11-07 09:00\t-03:00\tAmerica/Sao_Paulo\n"
                         "Reykjavík, Iceland\t2027-11-07 12:00\t+00:00\tAtlantic/Reykjavik\n"
                         "Bogotá, Colombia\t2027-11-07 07:00\t-05:00\tAmerica/Bogota\n"));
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
        QTest::newRow("ambiguous city") << QStringList{"--times", "--cities", "Paris;sburg"}
                                        << "ambiguous city: sburg could be ";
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
        QTest::newRow("ambiguous city")
            << QStringList{"--render", "x.png", "--size", "80x40", "--cities", "sburg"};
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

    // --render replaced a device node (/dev/full, any character device) or a pipe with
    // a regular file and said nothing. Whatever is not a regular file is refused before
    // anything is drawn, and stays as it was.
    void renderRefusesATargetThatIsNoRegularFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("character device") << "device";
        QTest::newRow("link to a character device") << "device link";
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to a FIFO") << "fifo link";
        QTest::newRow("folder") << "folder";
    }
    void renderRefusesATargetThatIsNoRegularFile() {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        QString node = folder.filePath("node");
        if (kind.startsWith("device")) {
            node = CharacterDevice(folder.path());
            QVERIFY2(!node.isEmpty(), "cannot make a character device");
        } else if (kind.startsWith("fifo")) {
            QCOMPARE(mkfifo(QFile::encodeName(node).constData(), 0600), 0);
        } else {
            QVERIFY(QDir().mkdir(node));
        }
        QString target = node;
        if (kind.endsWith("link")) {
            target = folder.filePath("link.bmp"); // the bitmap's way is refused as well
            QVERIFY(QFile::link(node, target));
        }
        const Node before = NodeAt(node);
        const QStringList inFolder = QDir(folder.path()).entryList(QDir::AllEntries | QDir::System);
        const Run run = Tempora({"--render", target, "--size", "40x20"});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err, "cannot write " + target + ": it is not a regular file\n");
        QVERIFY(NodeAt(node) == before);
        QVERIFY(NodeAt(target).type == (kind.endsWith("link") ? S_IFLNK : before.type));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System), inFolder);
    }

    // The system refuses the picture part way (its file size limit here, as a full disk
    // would): the command fails with the system's reason and the old file stays whole.
    void aPictureCutShortFailsWithTheReason_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("PNG") << "map.png";
        QTest::newRow("BMP") << "map.bmp";
    }
    void aPictureCutShortFailsWithTheReason() {
        QFETCH(QString, name);
        const QString file = dir_.filePath(name);
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old picture");
        old.close();
        // The limit's signal ignored, the write fails as it would on a full disk.
        const Run run = Tempora({"--fsize=4096", "env", "--ignore-signal=XFSZ", Program(),
                                 "--render", file, "--size", "400x200"},
                                QStandardPaths::findExecutable("prlimit"));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("cannot write " + file + ": ") &&
                     run.err.contains("File too large"),
                 qPrintable(run.err));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("the old picture"));
        QCOMPARE(QDir(dir_.path()).entryList({name + "*"}, QDir::Files), QStringList{name});
    }

    // A date of a five-digit year (or before year 1) once came out as "10000-01-01",
    // breaking the column. Every date shown must be in years 1 to 9999: each city's, and
    // on the map also the one in this computer's time zone.
    void datesOutsideYears1To9999AreRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("timeZone");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output"); // stderr's line, or how stdout starts
        const QString map = dir_.filePath("years.png");
        QTest::newRow("times, east of UTC on the last day")
            << QStringList{"--times", "--utc", "9999-12-31T23:59", "--cities", "Tokyo, Japan"}
            << "UTC" << 2
            << "--utc 9999-12-31T23:59 is a date outside the years 1 to 9999 in Tokyo, Japan, "
               "which cannot be shown\n";
        QTest::newRow("times, west of UTC on the first day")
            << QStringList{"--times", "--utc", "0001-01-01T00:00", "--cities", "New York, New York"}
            << "UTC" << 2
            << "--utc 0001-01-01T00:00 is a date outside the years 1 to 9999 in New York, New "
               "York, which cannot be shown\n";
        QTest::newRow("times, one moment of two outside")
            << QStringList{"--times",
                           "--utc",
                           "2027-11-07T12:00",
                           "--utc",
                           "9999-12-31T23:59",
                           "--cities",
                           "New York, New York;Tokyo, Japan"}
            << "UTC" << 2
            << "--utc 9999-12-31T23:59 is a date outside the years 1 to 9999 in Tokyo";
        QTest::newRow("times, west of UTC on the last day")
            << QStringList{"--times", "--utc", "9999-12-31T23:59", "--cities", "New York, New York"}
            << "UTC" << 0 << "New York, New York\t9999-12-31 18:59\t-05:00\tAmerica/New_York\n";
        QTest::newRow("times, east of UTC on the first day")
            << QStringList{"--times", "--utc", "0001-01-01T00:00", "--cities", "Tokyo, Japan"}
            << "UTC" << 0 << "Tokyo, Japan\t0001-01-01 09:";
        QTest::newRow("render, a city east of UTC on the last day")
            << QStringList{"--render",         map,        "--size",      "40x20", "--utc",
                           "9999-12-31T23:59", "--cities", "Tokyo, Japan"}
            << "UTC" << 2
            << "--utc 9999-12-31T23:59 is a date outside the years 1 to 9999 in Tokyo";
        QTest::newRow("render, a city west of UTC on the first day")
            << QStringList{"--render", map,
                           "--size",   "40x20",
                           "--utc",    "0001-01-01T00:00",
                           "--cities", "New York, New York"}
            << "UTC" << 2 << "--utc 0001-01-01T00:00 is a date outside the years 1 to 9999 in New";
        QTest::newRow("render, this computer east of UTC on the last day")
            << QStringList{"--render",         map,        "--size", "40x20", "--utc",
                           "9999-12-31T23:59", "--cities", ""}
            << "Asia/Tokyo" << 2
            << "--utc 9999-12-31T23:59 is a date outside the years 1 to 9999 in this "
               "computer's time zone, which cannot be shown\n";
        QTest::newRow("render, inside the years") << QStringList{"--render", map,
                                                                 "--size",   "40x20",
                                                                 "--utc",    "9999-12-31T23:59",
                                                                 "--cities", "New York, New York"}
                                                  << "UTC" << 0 << "";
    }
    void datesOutsideYears1To9999AreRefused() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, timeZone);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        const QString map = dir_.filePath("years.png");
        QFile::remove(map);
        const Run run = Tempora(arguments, Program(), timeZone);
        QCOMPARE(run.exitCode, exitCode);
        if (exitCode == 0) {
            QCOMPARE(run.err, QString());
            QVERIFY2(output.isEmpty() ? run.out.isEmpty() : run.out.startsWith(output),
                     qPrintable(run.out));
        } else {
            QCOMPARE(run.out, QString());
            QVERIFY2(run.err.startsWith(output), qPrintable(run.err));
            QCOMPARE(run.err.count('\n'), 1);
        }
        QCOMPARE(QFile::exists(map), arguments.first() == "--render" && exitCode == 0);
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
