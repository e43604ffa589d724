/*
 * Checks the code that writes, saves, loads and repairs lists of analog and digital clocks, along
 * with its single-value helpers FormatTzd, ParseFlag and ParseLowByte. Helpers build fully filled
 * sample clocks, split written bytes into lines, and write or read raw files inside a
 * QTemporaryDir, so each slot starts from bytes it controls. Most slots produce bytes with
 * AClockListBytes or DClockListBytes, or save with SaveAClockList or SaveDClockList, then load
 * them back. They then check the ClockListContents fields error, clocks, unopened and unread.
 * Damage cases edit the written bytes before loading, to pin down which entries the loader keeps
 * and when it reports a fault.
 */
#include "clockfiles.h"
#include "clockvalues.h"
#include "clockzone.h"
#include "xmltextrows.h"

#include "datafile.h"
#include "refusedfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every line the writers produce ends with these two bytes, and layout checks compare count('\n')
// with count(kCrLf) so that a bare line feed fails.
const QByteArray kCrLf = "\r\n";
// Prefix the writers put before the XML declaration, as emptyListIsThreeLines expects;
// analogEntryLayout checks that a written file starts with it.
const QByteArray kBom = "\xEF\xBB\xBF";

// Gives every field a value that differs from its default, so a field dropped on the way to the
// file and back shows up as a mismatch. Both names carry &, < and >, so escaping is exercised, and
// RoundImage is left empty to check that an empty element is written and read back.
TAClockInfo AnalogSample() {
    TAClockInfo clock;
    clock.ThemeFile = QStringLiteral("/opt/tempora/askins/Blue Steel 1.png");
    clock.SecondImage = QStringLiteral("second1");
    clock.RoundImage = QString();
    clock.HourImage = QStringLiteral("hour1");
    clock.MinuteImage = QStringLiteral("minute1");
    clock.TextColor = QStringLiteral("White");
    clock.TYCity = 60;
    clock.TYDate = 130;
    clock.TextSize = 12;
    clock.cityname = QStringLiteral("Mumbai, India & <Goa>");
    clock.zone = QStringLiteral("Asia/Kolkata");
    clock.shortcityname = QStringLiteral("A&B <c> d>e");
    clock.HideDate = true;
    clock.HideSeconds = false;
    clock.HideAMPM = true;
    // Offsets are kept in days: 5.5 hours / 24 = 0.22916666..., which the writer prints as
    // 0.229166666666667 (see analogEntryLayout).
    clock.tzd = 5.5 / 24.0;
    clock.dst = 1;
    clock.weekno = 5;
    clock.weekno1 = 4;
    clock.month = 3;
    clock.month1 = 10;
    clock.dayofweek = 7;
    clock.dayofweek1 = 6;
    // A negative position checks that signs survive; analogEntryLayout expects <formx>-12</formx>.
    clock.x = -12;
    clock.y = 345;
    clock.clockwidth = 150;
    clock.clockheight = 150;
    clock.clockrad = 75;
    clock.AlwaysTop = true;
    clock.AlphaValue = 153;
    return clock;
}

// A digital clock has no image, text or size fields. Its short name holds double quotes, which the
// writer leaves unescaped (see digitalEntryLayout).
TDClockInfo DigitalSample() {
    TDClockInfo clock;
    clock.ThemeFile = QStringLiteral("/opt/tempora/dskins/Fire Brick.bmp");
    clock.cityname = QStringLiteral("New York, USA");
    clock.zone = QStringLiteral("America/New_York");
    clock.shortcityname = QStringLiteral("NY <&> \"quoted\"");
    clock.HideDate = false;
    clock.HideSeconds = true;
    clock.HideAMPM = false;
    clock.tzd = -5.0 / 24.0;
    clock.dst = 1;
    clock.weekno = 2;
    clock.weekno1 = 1;
    clock.month = 3;
    clock.month1 = 11;
    clock.dayofweek = 7;
    clock.dayofweek1 = 7;
    clock.x = 640;
    clock.y = 12;
    clock.AlwaysTop = false;
    clock.AlphaValue = 204;
    return clock;
}

// Checks field by field. A failed QCOMPARE marks the test failed and returns from this helper
// only, so the calling slot goes on to its next check.
void CompareAnalog(const TAClockInfo& a, const TAClockInfo& b) {
    QCOMPARE(a.ThemeFile, b.ThemeFile);
    QCOMPARE(a.SecondImage, b.SecondImage);
    QCOMPARE(a.RoundImage, b.RoundImage);
    QCOMPARE(a.HourImage, b.HourImage);
    QCOMPARE(a.MinuteImage, b.MinuteImage);
    QCOMPARE(a.TextColor, b.TextColor);
    QCOMPARE(a.TYCity, b.TYCity);
    QCOMPARE(a.TYDate, b.TYDate);
    QCOMPARE(a.TextSize, b.TextSize);
    QCOMPARE(a.cityname, b.cityname);
    QCOMPARE(a.shortcityname, b.shortcityname);
    QCOMPARE(a.HideDate, b.HideDate);
    QCOMPARE(a.HideSeconds, b.HideSeconds);
    QCOMPARE(a.HideAMPM, b.HideAMPM);
    // A tolerance rather than equality, because the file holds 15 significant digits:
    // 0.229166666666667 differs from 5.5/24 by about 3e-16.
    QVERIFY(qAbs(a.tzd - b.tzd) < 1e-15);
    QCOMPARE(a.dst, b.dst);
    QCOMPARE(a.weekno, b.weekno);
    QCOMPARE(a.weekno1, b.weekno1);
    QCOMPARE(a.month, b.month);
    QCOMPARE(a.month1, b.month1);
    QCOMPARE(a.dayofweek, b.dayofweek);
    QCOMPARE(a.dayofweek1, b.dayofweek1);
    QCOMPARE(a.zone, b.zone);
    QCOMPARE(a.x, b.x);
    QCOMPARE(a.y, b.y);
    QCOMPARE(a.clockwidth, b.clockwidth);
    QCOMPARE(a.clockheight, b.clockheight);
    QCOMPARE(a.clockrad, b.clockrad);
    QCOMPARE(a.AlwaysTop, b.AlwaysTop);
    QCOMPARE(a.AlphaValue, b.AlphaValue);
}

// Splits on '\n' only, so each line keeps its trailing '\r', which is why the expected lines below
// end in "\r".
QList<QByteArray> Lines(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast(); // after the last line end
    return lines;
}

// The element names of the first entry, in file order.
QList<QByteArray> ElementNames(const QByteArray& bytes) {
    QList<QByteArray> names;
    const QList<QByteArray> lines = Lines(bytes);
    for (qsizetype i = 3; i < lines.size() - 2; ++i)
        names.append(lines[i].mid(1, lines[i].indexOf('>') - 1));
    return names;
}

// If opening fails, QVERIFY records the failure and returns before writing. The file is closed
// when the QFile goes out of scope.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// Creates any missing parent folders and an empty file. That is enough for the skin lookup in
// skinsAreFoundAfterAMove to find a skin by its name.
void Touch(const QString& path) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// The list holds addresses into the vector, so it is valid only while the vector lives and is not
// resized. The list writers and savers take clocks in this form.
template <class Entry> QList<Entry*> Pointers(std::vector<Entry>& clocks) {
    QList<Entry*> list;
    for (Entry& clock : clocks)
        list.append(&clock);
    return list;
}

// `count` clocks of one kind, each its own city, written as the program writes them.
template <class Entry>
QByteArray ManyClocks(int count, Entry sample,
                      QByteArray (*bytes)(const QList<Entry*>&, const QString&,
                                          const UnopenedClocks&)) {
    // Copies the sample count times, then names the copies "City 0", "City 1", and so on, so a
    // check can tell which clocks came back and in what order.
    std::vector<Entry> clocks(std::size_t(count), sample);
    for (int i = 0; i < count; ++i)
        clocks[std::size_t(i)].cityname = QStringLiteral("City %1").arg(i);
    // The empty program folder and empty unopened list mean every clock is written from the
    // vector, with theme paths left as they are.
    return bytes(Pointers(clocks), {}, {});
}

// Reads a file of `count` clocks, then saves what was opened with what was not: the file
// must come out as it went in, with the first kMaxOpenClocks opened.
template <class Entry>
void OpensTheFirstAndKeepsTheRest(
    int count, Entry sample, ClockListContents<Entry> (*load)(const QString&, const QString&),
    QByteArray (*bytes)(const QList<Entry*>&, const QString&, const UnopenedClocks&),
    QString (*save)(const QString&, const QList<Entry*>&, const QString&, const UnopenedClocks&)) {
    // The file name clocks.dat is not one the program uses; it works because the loader and saver
    // take the path they are given.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("clocks.dat"));
    const QByteArray original = ManyClocks(count, sample, bytes);
    WriteFile(path, original);
    auto read = load(path, {});
    QCOMPARE(read.error, QString());
    // Clocks past the limit are not opened. With count 3000, the limit's worth go to read.clocks
    // and the remaining 3000 minus the limit go to read.unopened.
    const std::size_t opened = std::min(std::size_t(count), kMaxOpenClocks);
    QCOMPARE(read.clocks.size(), opened);
    QCOMPARE(read.unopened.size(), std::size_t(count) - opened);
    // The last opened clock must be "City <opened - 1>", which shows that the opened clocks are
    // the first ones in file order.
    QCOMPARE(read.clocks.back().cityname, QStringLiteral("City %1").arg(opened - 1));
    // Saving the opened clocks together with the unopened ones must reproduce the original file
    // exactly, including line ends and escaping.
    QCOMPARE(save(path, Pointers(read.clocks), {}, read.unopened), QString());
    QCOMPARE(ReadFile(path), original);
}

} // namespace

// QtTest runs each private slot as a test. A slot named X_data adds rows, and X runs once per row,
// reading the columns with QFETCH.
class TestClockFiles : public QObject {
    Q_OBJECT
private slots:
    // The expected texts show the rules: at most 15 significant digits with trailing zeros
    // dropped, negative zero written as "0", small values in fixed point, and huge values in
    // exponent form.
    void formatTzd_data() {
        QTest::addColumn<double>("days");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTC+5:30") << 5.5 / 24.0 << "0.229166666666667";
        QTest::newRow("UTC-5") << -5.0 / 24.0 << "-0.208333333333333";
        QTest::newRow("UTC") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        // 1/24 = 0.041666..., and its 15 significant digits begin after the leading zeros, giving
        // 0.0416666666666667.
        QTest::newRow("UTC+1") << 1.0 / 24.0 << "0.0416666666666667";
        QTest::newRow("UTC+12") << 0.5 << "0.5";
        QTest::newRow("a whole day") << 1.0 << "1";
        QTest::newRow("UTC+13:45") << 13.75 / 24.0 << "0.572916666666667";
        // 1e-7 prints as 0.0000001 rather than switching to exponent form.
        QTest::newRow("tiny, still fixed-point") << 1e-7 << "0.0000001";
        // No offset at all, but never written as hundreds of digits.
        QTest::newRow("1e15") << 1e15 << "1e+15";
        QTest::newRow("-1e308") << -1e308 << "-1e+308";
    }
    void formatTzd() {
        QFETCH(double, days);
        QFETCH(QString, text);
        QCOMPARE(FormatTzd(days), text);
    }

    // Any integer other than 0 reads as true, "true" and "false" are accepted in any letter case,
    // and surrounding blanks are ignored. Empty text and other words read as false.
    void parseFlag_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("value");
        QTest::newRow("-1") << "-1" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("7") << "7" << true;
        QTest::newRow("True") << "True" << true;
        QTest::newRow("TRUE") << "TRUE" << true;
        QTest::newRow("false") << "false" << false;
        QTest::newRow("FaLsE") << "FaLsE" << false;
        QTest::newRow("blanks") << " -1 " << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("word") << "yes" << false;
    }
    void parseFlag() {
        QFETCH(QString, text);
        QFETCH(bool, value);
        QCOMPARE(ParseFlag(text), value);
    }

    // Only the low eight bits are kept: 300 = 256 + 44 gives 44, -1 gives 255, and text that is
    // not a number gives 0.
    void lowByte() {
        QCOMPARE(ParseLowByte(u"100"), quint8(100));
        QCOMPARE(ParseLowByte(u"300"), quint8(44));
        QCOMPARE(ParseLowByte(u"-1"), quint8(255));
        QCOMPARE(ParseLowByte(u"x"), quint8(0));
    }

    // An empty list is still a complete file: the prefix and declaration, then the root's start
    // and end tags, each on its own CRLF-terminated line. The root is aclocks for analog and
    // dclocks for digital.
    void emptyListIsThreeLines() {
        QCOMPARE(AClockListBytes({}), kBom + "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>" + kCrLf +
                                          "<aclocks>" + kCrLf + "</aclocks>" + kCrLf);
        QCOMPARE(DClockListBytes({}), kBom + "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>" + kCrLf +
                                          "<dclocks>" + kCrLf + "</dclocks>" + kCrLf);
    }

    // Pins the exact written form of one analog entry: element order, escaping, flag values and
    // line ends.
    void analogEntryLayout() {
        TAClockInfo clock = AnalogSample();
        const QByteArray bytes = AClockListBytes({&clock});
        QVERIFY(bytes.startsWith(kBom));
        QCOMPARE(bytes.count('\n'), bytes.count(kCrLf));
        const QList<QByteArray> lines = Lines(bytes);
        // 35 lines: declaration, root start and entry start, then 30 element lines, then entry end
        // and root end.
        QCOMPARE(lines.size(), 3 + 2 + 30);
        QCOMPARE(lines[2], QByteArray("<aclock>\r"));
        QCOMPARE(lines[3],
                 QByteArray("<themefile>/opt/tempora/askins/Blue Steel 1.png</themefile>\r"));
        // An empty text is written as a start and end tag pair, not as a self-closing element.
        QCOMPARE(lines[5], QByteArray("<roundimage></roundimage>\r"));
        // &, < and > in text are written as entities.
        QCOMPARE(lines[8], QByteArray("<cityname>Mumbai, India &amp; &lt;Goa&gt;</cityname>\r"));
        QCOMPARE(lines[10], QByteArray("<tzd>0.229166666666667</tzd>\r"));
        QCOMPARE(lines[18], QByteArray("<zone>Asia/Kolkata</zone>\r"));
        // true is written as -1 and false as 0. ParseFlag reads both back, since any nonzero
        // integer is true.
        QCOMPARE(lines[23], QByteArray("<hidedate>-1</hidedate>\r"));
        QCOMPARE(lines[24], QByteArray("<hideseconds>0</hideseconds>\r"));
        QCOMPARE(lines[26], QByteArray("<formx>-12</formx>\r"));
        QCOMPARE(lines[lines.size() - 2], QByteArray("</aclock>\r"));
        const QList<QByteArray> expected{
            "themefile",     "secondimage", "roundimage", "hourimage",   "minuteimage", "cityname",
            "shortcityname", "tzd",         "dst",        "weekno",      "weekno1",     "month",
            "month1",        "dayofweek",   "dayofweek1", "zone",        "tycity",      "tydate",
            "textcolor",     "textsize",    "hidedate",   "hideseconds", "hideampm",    "formx",
            "formy",         "alwaystop",   "alphavalue", "clockwidth",  "clockheight", "clockrad"};
        // The elements must appear in this order; readsAnyOrderAndSkipsUnknownElements shows that
        // reading does not depend on it.
        QCOMPARE(ElementNames(bytes), expected);
    }

    // A digital entry has 19 elements, with none of the image, text-colour, text-size or
    // clock-size elements of an analog one.
    void digitalEntryLayout() {
        TDClockInfo clock = DigitalSample();
        const QByteArray bytes = DClockListBytes({&clock});
        const QList<QByteArray> expected{"themefile", "cityname",    "shortcityname", "tzd",
                                         "dst",       "weekno",      "weekno1",       "month",
                                         "month1",    "dayofweek",   "dayofweek1",    "zone",
                                         "hidedate",  "hideseconds", "hideampm",      "formx",
                                         "formy",     "alwaystop",   "alphavalue"};
        QCOMPARE(ElementNames(bytes), expected);
        QVERIFY(bytes.contains("<tzd>-0.208333333333333</tzd>\r\n"));
        // Double quotes in text are written unescaped; only &, < and > are escaped.
        QVERIFY(bytes.contains("<shortcityname>NY &lt;&amp;&gt; \"quoted\"</shortcityname>\r\n"));
        QVERIFY(bytes.contains("<alwaystop>0</alwaystop>\r\n<alphavalue>204</alphavalue>\r\n"));
    }

    // The data subfolder does not exist yet, so a save that returns no error must have created it.
    void analogRoundTrip() {
        QTemporaryDir dir;
        const QString path = AClockFilePath(dir.path() + QStringLiteral("/data/"));
        TAClockInfo first = AnalogSample();
        TAClockInfo second = AnalogSample();
        second.cityname = QStringLiteral("Kathmandu, Nepal");
        second.tzd = 5.75 / 24.0;
        // The second clock differs in name, offset and round image, so swapped or merged entries
        // would fail CompareAnalog.
        second.RoundImage = QStringLiteral("cap");
        QCOMPARE(SaveAClockList(path, {&first, &second}), QString());
        const auto read = LoadAClockList(path);
        QCOMPARE(read.error, QString());
        QCOMPARE(read.clocks.size(), std::size_t(2));
        CompareAnalog(read.clocks[0], first);
        CompareAnalog(read.clocks[1], second);
    }

    // Round trip of one digital clock through the saver and loader, checking a selection of
    // fields.
    void digitalRoundTrip() {
        QTemporaryDir dir;
        const QString path = DClockFilePath(dir.path() + u'/');
        TDClockInfo clock = DigitalSample();
        clock.shortcityname.prepend(u'\uFEFF'); // a character of the name, not a byte-order mark
        // Leading the short name with U+FEFF checks that the reader strips only the prefix at the
        // start of the file, not the same character at the start of a value.
        QCOMPARE(SaveDClockList(path, {&clock}), QString());
        const auto read = LoadDClockList(path);
        QCOMPARE(read.error, QString());
        QCOMPARE(read.clocks.size(), std::size_t(1));
        const TDClockInfo& back = read.clocks[0];
        QCOMPARE(back.ThemeFile, clock.ThemeFile);
        QCOMPARE(back.cityname, clock.cityname);
        QCOMPARE(back.shortcityname, clock.shortcityname);
        QCOMPARE(back.HideSeconds, true);
        QVERIFY(qAbs(back.tzd - clock.tzd) < 1e-15);
        QCOMPARE(back.month1, 11);
        QCOMPARE(back.zone, clock.zone);
        QCOMPARE(back.x, 640);
        QCOMPARE(back.y, 12);
        QCOMPARE(back.AlwaysTop, false);
        QCOMPARE(back.AlphaValue, quint8(204));
    }

    // A file written before clocks kept a zone: each clock takes its city's zone from the
    // city file by name; a city without a zone, or not in the file, keeps its rule.
    void clockWithoutZoneTakesItsCitysZone() {
        // The first clock has no zone, but its name, New York, USA, is in the city list, so it
        // takes America/New_York. The second clock has no zone, and its matching city has none
        // either, so it stays empty. The third keeps America/Detroit even though its name also
        // matches New York.
        TDClockInfo old = DigitalSample();
        old.zone.clear();
        TDClockInfo ruleCity = DigitalSample();
        ruleCity.cityname = QStringLiteral("Atlantis, Sea");
        ruleCity.zone.clear();
        TDClockInfo kept = DigitalSample();
        kept.zone = QStringLiteral("America/Detroit");
        std::vector<TDClockInfo> clocks{old, ruleCity, kept};
        std::vector<TCityItem> cities(2);
        cities[0].name = QStringLiteral("Atlantis, Sea");
        cities[1].name = QStringLiteral("New York, USA");
        cities[1].zone = QStringLiteral("America/New_York");
        // The check is true because the first two clocks have empty zones.
        QVERIFY(AnyZoneMissing(std::span<const TDClockInfo>(clocks)));
        FillMissingZones(std::span(clocks), cities);
        QCOMPARE(clocks[0].zone, QStringLiteral("America/New_York"));
        QCOMPARE(clocks[1].zone, QString());
        QCOMPARE(clocks[2].zone, QStringLiteral("America/Detroit"));
    }

    // Hand-written input with no prefix, LF line ends and arbitrary root and entry names. The
    // elements are out of order, and colour is unknown to the reader.
    void readsAnyOrderAndSkipsUnknownElements() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("aclocks.dat"));
        WriteFile(path, "<?xml version=\"1.0\"?>\n<whatever><clock>"
                        "<colour>red</colour><alwaystop>TRUE</alwaystop><hidedate>false</hidedate>"
                        "<formy>7</formy><formx>5</formx><tzd>0.5</tzd><cityname>Old</cityname>"
                        "<cityname>Tokyo, Japan</cityname><alphavalue>300</alphavalue>"
                        "<hideampm>1</hideampm></clock></whatever>");
        const auto read = LoadAClockList(path);
        QCOMPARE(read.error, QString());
        QCOMPARE(read.clocks.size(), std::size_t(1));
        const TAClockInfo& clock = read.clocks[0];
        // cityname occurs twice, and the later value wins.
        QCOMPARE(clock.cityname, QStringLiteral("Tokyo, Japan"));
        QCOMPARE(clock.AlwaysTop, true);
        QCOMPARE(clock.HideDate, false);
        QCOMPARE(clock.HideAMPM, true);
        QCOMPARE(clock.x, 5);
        QCOMPARE(clock.y, 7);
        QCOMPARE(clock.tzd, 0.5);
        // 300 is reduced to its low byte: 300 - 256 = 44.
        QCOMPARE(clock.AlphaValue, quint8(44));
        QCOMPARE(clock.ThemeFile, QString()); // missing: empty
        // Elements absent from the entry leave their fields at their defaults: empty text and
        // zero.
        QCOMPARE(clock.clockwidth, 0);
    }

    // CityName and formX do not match cityname and formx, so they are skipped. The entry itself
    // still counts as one clock with default fields.
    void elementNamesAreCaseSensitive() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("dclocks.dat"));
        WriteFile(path,
                  "<dclocks><dclock><CityName>X</CityName><formX>3</formX></dclock></dclocks>");
        const auto read = LoadDClockList(path);
        QCOMPARE(read.clocks.size(), std::size_t(1));
        QCOMPARE(read.clocks[0].cityname, QString());
        QCOMPARE(read.clocks[0].x, 0);
    }

    // A missing file is an empty list, not a fault; an empty file, by contrast, is reported (see
    // garbageGivesNoClocksAndAnError).
    void missingFileIsNoClocksAndNoError() {
        QTemporaryDir dir;
        const auto read = LoadAClockList(dir.filePath(QStringLiteral("aclocks.dat")));
        QVERIFY(read.clocks.empty());
        QCOMPARE(read.error, QString());
    }

    // The file is cut just before the last <formy>, which lies inside the second entry. The loader
    // must keep the complete first entry, drop the partial second one and report an error.
    void brokenFileKeepsTheCompleteEntries() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("aclocks.dat"));
        TAClockInfo first = AnalogSample();
        TAClockInfo second = AnalogSample();
        second.cityname = QStringLiteral("Lima, Peru");
        QByteArray bytes = AClockListBytes({&first, &second});
        // chop removes size - index bytes, leaving exactly the bytes before that <formy>.
        bytes.chop(bytes.size() - bytes.lastIndexOf("<formy>")); // cut inside the second
        WriteFile(path, bytes);
        const auto read = LoadAClockList(path);
        QVERIFY(!read.error.isEmpty());
        QCOMPARE(read.clocks.size(), std::size_t(1));
        CompareAnalog(read.clocks[0], first);
    }

    // Only the root's end tag is removed. Both entries are complete, so both are kept, but the
    // missing end is still reported.
    void missingRootEndKeepsTheLastEntry() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("dclocks.dat"));
        TDClockInfo clock = DigitalSample();
        QByteArray bytes = DClockListBytes({&clock, &clock});
        bytes.chop(QByteArray("</dclocks>\r\n").size());
        WriteFile(path, bytes);
        const auto read = LoadDClockList(path);
        QVERIFY(!read.error.isEmpty());
        QCOMPARE(read.clocks.size(), std::size_t(2));
        QCOMPARE(read.clocks[1].cityname, clock.cityname);
    }

    // Text without markup gives no clocks and an error, and so does a zero-length file.
    void garbageGivesNoClocksAndAnError() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("aclocks.dat"));
        WriteFile(path, "this is not a clock file");
        const auto read = LoadAClockList(path);
        QVERIFY(read.clocks.empty());
        QVERIFY(!read.error.isEmpty());
        WriteFile(path, "");
        QVERIFY(!LoadAClockList(path).error.isEmpty());
    }

    // A NUL byte, a stray "<" or cut-off markup in one entry costs that entry only: the
    // entries before and after it are read, and the fault is reported.
    void aBadSpotCostsOnlyItsOwnEntry_data() {
        // Each row's bytes replace the text MIDDLE inside the second entry's cityname.
        QTest::addColumn<QByteArray>("bad");
        QTest::newRow("NUL byte") << QByteArray("Lima\0Peru", 9);
        QTest::newRow("stray markup") << QByteArray("Lima <Peru");
        // Closes cityname early and opens <x>. The cityname end tag that follows then does not
        // match, so the entry's markup is broken.
        QTest::newRow("unclosed element") << QByteArray("Lima</cityname><x>");
    }
    // Four entries are written with the bad bytes in the second. The loader must return the other
    // three in order, report an error, and leave unread false because the file was read.
    void aBadSpotCostsOnlyItsOwnEntry() {
        QFETCH(QByteArray, bad);
        TAClockInfo first = AnalogSample();
        TAClockInfo middle = AnalogSample();
        middle.cityname = QStringLiteral("MIDDLE");
        TAClockInfo third = AnalogSample();
        third.cityname = QStringLiteral("Lima, Peru");
        TAClockInfo fourth = AnalogSample();
        fourth.cityname = QStringLiteral("Oslo, Norway");
        QByteArray bytes = AClockListBytes({&first, &middle, &third, &fourth});
        bytes.replace("MIDDLE", bad);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("aclocks.dat"));
        WriteFile(path, bytes);
        const auto read = LoadAClockList(path);
        QVERIFY(!read.error.isEmpty());
        QVERIFY(!read.unread);
        QCOMPARE(read.clocks.size(), std::size_t(3));
        CompareAnalog(read.clocks[0], first);
        CompareAnalog(read.clocks[1], third);
        CompareAnalog(read.clocks[2], fourth);
    }

    // Every one of 3000 entries holds a NUL byte. The loader must work through all of them and
    // return no clocks and an error.
    void aBadSpotInEveryEntryStillEnds() {
        TDClockInfo clock = DigitalSample();
        std::vector<TDClockInfo> clocks(3000, clock);
        QList<TDClockInfo*> list;
        for (TDClockInfo& entry : clocks)
            list << &entry;
        QByteArray bytes = DClockListBytes(list);
        // The replace hits every entry, since each has a dst element.
        bytes.replace("<dst>", QByteArray("<dst>\0", 6));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("dclocks.dat"));
        WriteFile(path, bytes);
        const auto read = LoadDClockList(path);
        QVERIFY(!read.error.isEmpty());
        QVERIFY(read.clocks.empty()); // each entry holds a NUL byte
    }

    // Offsets past +-14 hours once reached the date arithmetic (undefined behaviour)
    // and came back as a 309-digit number.
    void anOffsetOutOfRangeReadsAsZeroAndIsReported_data() {
        QTest::addColumn<QByteArray>("offset");
        QTest::newRow("1e308 days") << QByteArray("1e308");
        QTest::newRow("1e15 days") << QByteArray("1e15");
        QTest::newRow("-15 hours") << QByteArray("-0.625");
    }
    // The odd clock's offset is replaced with an out-of-range value. It must read as 0 while the
    // other clock keeps its offset, and the error must name the odd clock's city.
    void anOffsetOutOfRangeReadsAsZeroAndIsReported() {
        QFETCH(QByteArray, offset);
        TDClockInfo good = DigitalSample();
        TDClockInfo odd = DigitalSample();
        odd.cityname = QStringLiteral("Odd");
        // 0.125 days is 3 hours. It is written as "0.125", a text the good clock's offset cannot
        // produce, so the replace below changes only the odd clock.
        odd.tzd = 0.125;
        QByteArray bytes = DClockListBytes({&good, &odd});
        bytes.replace("<tzd>0.125</tzd>", "<tzd>" + offset + "</tzd>");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("dclocks.dat"));
        WriteFile(path, bytes);
        const auto read = LoadDClockList(path);
        QCOMPARE(read.clocks.size(), std::size_t(2));
        QCOMPARE(read.clocks[0].tzd, good.tzd);
        QCOMPARE(read.clocks[1].tzd, 0.0);
        QVERIFY2(read.error.contains("Odd"), qPrintable(read.error));
        QVERIFY(!read.unread);
    }

    void aFileThatMustNotBeReadIsUnread_data() { AddRefusedFileRows(); }
    // The loader must refuse the file: unread is set, no clocks are returned, and the error names
    // the path in the platform's own separators.
    void aFileThatMustNotBeReadIsUnread() {
        QFETCH(QString, what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("aclocks.dat"));
        QVERIFY(MakeRefusedFile(path, what, kDataFileLimit));
        const auto read = LoadAClockList(path);
        QVERIFY(read.unread);
        QVERIFY(read.clocks.empty());
        QVERIFY2(read.error.contains(QDir::toNativeSeparators(path)), qPrintable(read.error));
    }

    // Saving an empty list over two clocks must leave an empty list. The folder must hold only
    // aclocks.dat afterwards, with no other file left beside it.
    void saveReplacesTheWholeFile() {
        QTemporaryDir dir;
        const QString path = AClockFilePath(dir.path() + u'/');
        TAClockInfo clock = AnalogSample();
        QCOMPARE(SaveAClockList(path, {&clock, &clock}), QString());
        QCOMPARE(SaveAClockList(path, {}), QString());
        QCOMPARE(LoadAClockList(path).clocks.size(), std::size_t(0));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"aclocks.dat"});
    }

    // A plain file stands where the save needs a folder. The folder cannot be created, and the
    // save must return a non-empty error.
    void saveReportsAFolderThatCannotBeMade() {
        QTemporaryDir dir;
        const QString blocker = dir.filePath(QStringLiteral("file"));
        WriteFile(blocker, "x");
        QVERIFY(!SaveAClockList(blocker + QStringLiteral("/aclocks.dat"), {}).isEmpty());
    }

    // A file of thousands of clocks once opened a window for each, for a minute. The
    // first kMaxOpenClocks of a kind open; the others stay in the file, saved back as
    // they were.
    void manyClocksOpenTheFirstAndKeepTheRest_data() {
        QTest::addColumn<bool>("digital");
        QTest::addColumn<int>("count");
        QTest::newRow("3,000 digital") << true << 3000;
        QTest::newRow("3,000 analog") << false << 3000;
        QTest::newRow("one past the limit") << false << 65;
        QTest::newRow("at the limit") << true << 64;
    }
    // Routes each row to the analog or digital functions of OpensTheFirstAndKeepsTheRest.
    void manyClocksOpenTheFirstAndKeepTheRest() {
        QFETCH(bool, digital);
        QFETCH(int, count);
        if (digital)
            OpensTheFirstAndKeepsTheRest<TDClockInfo>(count, DigitalSample(), LoadDClockList,
                                                      DClockListBytes, SaveDClockList);
        else
            OpensTheFirstAndKeepsTheRest<TAClockInfo>(count, AnalogSample(), LoadAClockList,
                                                      AClockListBytes, SaveAClockList);
    }

    // What a later version may add to a clock stays with the clocks not opened.
    void unopenedClocksKeepElementsThisVersionDoesNotKnow() {
        // One clock more than the limit, so the last entry is unopened. An element the reader does
        // not know, with escaped text, is added to that entry. Saving must write the entry back
        // exactly, with the element and its escaping intact.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("dclocks.dat"));
        QByteArray bytes = ManyClocks(kMaxOpenClocks + 1, DigitalSample(), DClockListBytes);
        // The insert goes just before the last entry's end tag, so the unknown element lies inside
        // that entry.
        const qsizetype lastEnd = bytes.lastIndexOf("</dclock>");
        bytes.insert(lastEnd, "<future>&lt;kept&gt;</future>\r\n");
        WriteFile(path, bytes);
        auto read = LoadDClockList(path);
        QCOMPARE(read.unopened.size(), std::size_t(1));
        QCOMPARE(SaveDClockList(path, Pointers(read.clocks), {}, read.unopened), QString());
        QCOMPARE(ReadFile(path), bytes);
    }

    // What is not a list of clocks reads as none (or as the clocks it does hold) and says
    // so, so that the file is kept before anything rewrites it. Elements read as blank
    // clocks once, and the file was rewritten without them.
    void aFileThatIsNoListOfClocks_data() {
        // Damage is judged by content, not by the root's name. Clocks under any root are read
        // without complaint, and the analog reader counts a file of dclocks or other elements as
        // damaged. Nesting 200,000 deep must also be handled.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("clocks");
        QTest::addColumn<bool>("damaged");
        TAClockInfo clock = AnalogSample();
        const QByteArray one = AClockListBytes({&clock});
        QTest::newRow("nested 200,000 deep")
            << QByteArray("<aclocks>") + QByteArray("<a>").repeated(200000) +
                   QByteArray("</a>").repeated(200000) + "</aclocks>"
            << 0 << true;
        QTest::newRow("nested under another root")
            << QByteArray("<a>").repeated(1000) + QByteArray("</a>").repeated(1000) << 0 << true;
        QTest::newRow("stray elements only")
            << QByteArray("<aclocks><note>keep me</note><note/></aclocks>") << 0 << true;
        QTest::newRow("a stray element among clocks")
            << QByteArray(one).replace("</aclocks>", "<note>keep me</note></aclocks>") << 1 << true;
        QTest::newRow("another root with no clocks")
            << QByteArray("<html>some text</html>") << 0 << true;
        QTest::newRow("the other kind's file") << QByteArray("<dclocks></dclocks>") << 0 << true;
        // Lists of clocks, empty ones too, are no damage.
        QTest::newRow("empty list") << QByteArray("<aclocks>\r\n</aclocks>") << 0 << false;
        QTest::newRow("empty root element") << QByteArray("<aclocks/>") << 0 << false;
        QTest::newRow("a blank clock of our name")
            << QByteArray("<aclocks><aclock/></aclocks>") << 1 << false;
        QTest::newRow("clocks under another root")
            << QByteArray(one).replace("aclocks>", "list>") << 1 << false;
    }
    // The error contains "not a list of clocks" exactly when the row is marked damaged and is
    // empty otherwise. A damaged file is still read, so unread stays false.
    void aFileThatIsNoListOfClocks() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, clocks);
        QFETCH(bool, damaged);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("aclocks.dat"));
        WriteFile(path, bytes);
        const auto read = LoadAClockList(path);
        QCOMPARE(read.clocks.size(), std::size_t(clocks));
        QCOMPARE(read.error.contains("not a list of clocks"), damaged);
        QCOMPARE(read.error.isEmpty(), !damaged);
        QVERIFY(!read.unread);
    }

    // A skin of the installation is named by its file name alone, so the clocks keep
    // their skins wherever the program is installed next; any other skin by its path.
    void skinsOfTheInstallationAreStoredByFileName_data() {
        // Only a skin directly inside its own kind's folder (askins for analog, dskins for
        // digital) under the program folder is stored by file name. A subfolder, the other kind's
        // folder or a path outside keeps its full path, and an empty skin stays empty.
        QTest::addColumn<bool>("digital");
        QTest::addColumn<QString>("themeFile"); // below the program folder "/opt/tempora/"
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("analog") << false << "/opt/tempora/askins/Blue Steel 1.png"
                                << QByteArray("Blue Steel 1.png");
        QTest::newRow("digital") << true << "/opt/tempora/dskins/Fire Brick.bmp"
                                 << QByteArray("Fire Brick.bmp");
        QTest::newRow("a skin of the user's own")
            << false << "/home/me/skins/Mine.png" << QByteArray("/home/me/skins/Mine.png");
        QTest::newRow("the other kind's folder") << true << "/opt/tempora/askins/Black.bmp"
                                                 << QByteArray("/opt/tempora/askins/Black.bmp");
        QTest::newRow("a folder below the skins")
            << false << "/opt/tempora/askins/small/Wooden.png"
            << QByteArray("/opt/tempora/askins/small/Wooden.png");
        QTest::newRow("no skin") << true << "" << QByteArray("");
    }
    // The second argument of the list writers is the program folder the stored skin paths are made
    // relative to.
    void skinsOfTheInstallationAreStoredByFileName() {
        QFETCH(bool, digital);
        QFETCH(QString, themeFile);
        QFETCH(QByteArray, stored);
        const QString program = QStringLiteral("/opt/tempora/");
        TAClockInfo analog = AnalogSample();
        TDClockInfo digitalClock = DigitalSample();
        // Both clocks get the same skin path, and only the one the row names is written.
        analog.ThemeFile = digitalClock.ThemeFile = themeFile;
        const QByteArray bytes = digital ? DClockListBytes({&digitalClock}, program)
                                         : AClockListBytes({&analog}, program);
        QVERIFY2(bytes.contains("<themefile>" + stored + "</themefile>"), bytes.constData());
    }

    // Clock files from before name the skins by the folder the program ran from, and a
    // program moved or installed anew no longer has that folder: the skin is found by its
    // file name among the installed skins. Files of either form read the same.
    void skinsAreFoundAfterAMove_data() {
        // Each row gives a stored theme path and the path the loader must produce once "@" is
        // replaced with the temporary program folder. Bare names and paths from another place,
        // Windows form included, resolve into the kind's skin folder. A skin not installed and a
        // path into another installed folder stay as stored.
        QTest::addColumn<bool>("digital");
        QTest::addColumn<QString>("stored"); // "@" stands for the installed program folder
        QTest::addColumn<QString>("themeFile");
        QTest::newRow("analog, by file name") << false << "Blue Steel 1.png"
                                              << "@askins/Blue Steel 1.png";
        QTest::newRow("digital, by file name") << true << "Fire Brick.bmp"
                                               << "@dskins/Fire Brick.bmp";
        QTest::newRow("analog, in the installation") << false << "@askins/Blue Steel 1.png"
                                                     << "@askins/Blue Steel 1.png";
        QTest::newRow("analog, moved") << false << "/old/place/askins/Blue Steel 1.png"
                                       << "@askins/Blue Steel 1.png";
        QTest::newRow("digital, moved") << true << "/old/place/dskins/Fire Brick.bmp"
                                        << "@dskins/Fire Brick.bmp";
        QTest::newRow("analog, from Windows")
            << false << "C:\\Program Files\\LumenoWorldClock\\askins\\Blue Steel 1.png"
            << "@askins/Blue Steel 1.png";
        QTest::newRow("a skin not installed") << false << "/old/place/askins/Gone.png"
                                              << "/old/place/askins/Gone.png";
        QTest::newRow("a skin of the user's own, there") << false << "@mine/Mine.png"
                                                         << "@mine/Mine.png";
    }
    void skinsAreFoundAfterAMove() {
        QFETCH(bool, digital);
        QFETCH(QString, stored);
        QFETCH(QString, themeFile);
        QTemporaryDir dir;
        // The temporary folder stands for the installation; the files touched below are its
        // installed skins.
        const QString program = dir.path() + u'/';
        Touch(program + QStringLiteral("askins/Blue Steel 1.png"));
        Touch(program + QStringLiteral("dskins/FireBrick.bmp"));
        Touch(program + QStringLiteral("mine/Mine.png"));
        stored.replace(u'@', program);
        themeFile.replace(u'@', program);
        const QString path = dir.filePath(QStringLiteral("clocks.dat"));
        TAClockInfo analog = AnalogSample();
        TDClockInfo digitalClock = DigitalSample();
        analog.ThemeFile = digitalClock.ThemeFile = stored;
        // Written without a program folder, so the stored path goes into the file unchanged.
        WriteFile(path, digital ? DClockListBytes({&digitalClock}) : AClockListBytes({&analog}));
        // Loaded with the program folder, so bare names and moved paths are resolved against it.
        const QString read = digital ? LoadDClockList(path, program).clocks.at(0).ThemeFile
                                     : LoadAClockList(path, program).clocks.at(0).ThemeFile;
        QCOMPARE(read, themeFile);
        // Without the installation's folder the path is taken as it stands.
        const QString asStored = digital ? LoadDClockList(path).clocks.at(0).ThemeFile
                                         : LoadAClockList(path).clocks.at(0).ThemeFile;
        QCOMPARE(asStored, stored);
    }

    // The exact bytes of a text in the file, for texts that carry markup, quotes,
    // characters outside ASCII and characters XML cannot hold.
    void textsAreWrittenByteForByte_data() { AddXmlTextRows(); }
    // Each row gives a text, its exact bytes in the file and the text read back. Both name
    // elements must hold those bytes, in order, right before tzd. Every line feed must still
    // belong to a CRLF.
    void textsAreWrittenByteForByte() {
        QFETCH(QString, text);
        QFETCH(QByteArray, written);
        QFETCH(QString, readBack);
        TDClockInfo clock = DigitalSample();
        clock.cityname = text;
        clock.shortcityname = text;
        const QByteArray bytes = DClockListBytes({&clock});
        QVERIFY(bytes.contains("\r\n<cityname>" + written + "</cityname>\r\n<shortcityname>" +
                               written + "</shortcityname>\r\n<tzd>"));
        QCOMPARE(bytes.count('\n'), bytes.count(kCrLf));
        QTemporaryDir dir;
        const QString path = DClockFilePath(dir.path() + u'/');
        WriteFile(path, bytes);
        const auto read = LoadDClockList(path);
        QCOMPARE(read.error, QString());
        QCOMPARE(read.clocks.at(0).shortcityname, readBack);
    }

    // Character 7 cannot appear in XML 1.0 text. It is dropped without an error, and the
    // characters on either side are joined.
    void textsWithoutXmlMeaningAreDropped() {
        TDClockInfo clock = DigitalSample();
        clock.shortcityname = QStringLiteral("Bell") + QChar(7) + QStringLiteral("Tower");
        QTemporaryDir dir;
        const QString path = DClockFilePath(dir.path() + u'/');
        QCOMPARE(SaveDClockList(path, {&clock}), QString());
        const auto read = LoadDClockList(path);
        QCOMPARE(read.error, QString());
        QCOMPARE(read.clocks[0].shortcityname, QStringLiteral("BellTower"));
    }
};

// Builds a main that runs every slot of TestClockFiles without creating a GUI application.
QTEST_GUILESS_MAIN(TestClockFiles)
#include "test_clockfiles.moc"
