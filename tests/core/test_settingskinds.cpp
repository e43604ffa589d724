// What every settings store must do with a value it cannot read as the kind asked for,
// and with a store file that must not be opened: never throw, give the default, tell the
// user once. Run here against the Linux store; the registry store keeps the same
// contract through the same reading functions.
#include "datafile.h"
#include "problems.h"
#include "settings.h"
#include "settingsvalues.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

enum class Kind { Integer, String, Strings, Binary };

void WriteAs(Kind kind, const QString& name) {
    switch (kind) {
    case Kind::Integer:
        WriteRegInteger(SettingsKey, name, 42);
        break;
    case Kind::String:
        WriteRegString(SettingsKey, name, QStringLiteral("some words"));
        break;
    case Kind::Strings:
        WriteRegStrings(SettingsKey, name, {QStringLiteral("Rome, Italy"), QStringLiteral("Lima")});
        break;
    case Kind::Binary:
        WriteRegBinary(SettingsKey, name, QByteArray("\x01\x00\xff", 3));
        break;
    }
}

// Reads the value as `kind`; true when it came back as that kind's default.
bool ReadsAsDefault(Kind kind, const QString& name) {
    switch (kind) {
    case Kind::Integer:
        return ReadRegInteger(SettingsKey, name, -7) == -7;
    case Kind::String:
        return ReadRegString(SettingsKey, name, QStringLiteral("default")) ==
               QStringLiteral("default");
    case Kind::Strings: {
        QStringList list{QStringLiteral("stale")};
        ReadRegStrings(SettingsKey, name, list);
        return list.isEmpty();
    }
    case Kind::Binary:
        return ReadRegBinary(SettingsKey, name).status != BinaryValue::Status::Present;
    }
    return false;
}

} // namespace

class TestSettingsKinds : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> config_;
    QStringList reported_;

    QString StoreFile() const { return config_->path() + "/Quilvar/Ruriv Avivo 1.0.conf"; }

private slots:
    void init() {
        config_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", config_->path().toUtf8());
        reported_.clear();
        SetProblemReporter([this](const QString& message) { reported_ << message; });
    }

    // Pairs a store can tell apart on every platform: binary and list values against
    // the scalar kinds, and text that is no number. (Text read as a list, or a number
    // read as text, is a plain value in an INI file.)
    void wrongKindReadsAsDefaultAndIsReportedOnce_data() {
        QTest::addColumn<Kind>("written");
        QTest::addColumn<Kind>("read");
        QTest::newRow("binary as integer") << Kind::Binary << Kind::Integer;
        QTest::newRow("binary as text") << Kind::Binary << Kind::String;
        QTest::newRow("binary as list") << Kind::Binary << Kind::Strings;
        QTest::newRow("list as integer") << Kind::Strings << Kind::Integer;
        QTest::newRow("list as binary") << Kind::Strings << Kind::Binary;
        QTest::newRow("text as integer") << Kind::String << Kind::Integer;
        QTest::newRow("text as binary") << Kind::String << Kind::Binary;
        QTest::newRow("integer as binary") << Kind::Integer << Kind::Binary;
    }

    void wrongKindReadsAsDefaultAndIsReportedOnce() {
        QFETCH(Kind, written);
        QFETCH(Kind, read);
        const QString name = QStringLiteral("Value %1").arg(QTest::currentDataTag());
        WriteAs(written, name);
        QVERIFY(ReadsAsDefault(read, name));
        QVERIFY(ReadsAsDefault(read, name)); // and again, without a second report
        // Binary reads say "wrong type" in their status; the callers act on it.
        if (read != Kind::Binary) {
            QCOMPARE(reported_.size(), 1);
            QVERIFY(reported_.first().contains(name));
        }
        QVERIFY(reported_.size() <= 1);
    }

    // "Display Cities" stored as a byte array once ended the program.
    void displayCitiesAsBytesReadsAsNoCities() {
        WriteRegBinary(SettingsKey, "Display Cities", QByteArray(40, 'x'));
        QCOMPARE(ReadSetting(Settings::DisplayCities), QStringList());
        QCOMPARE(reported_.size(), 1);
        QVERIFY(reported_.first().contains("Display Cities"));
    }

    void storeThatMustNotBeOpened_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("a pipe") << "fifo";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a huge file") << "huge";
    }

    // A pipe would block every read forever, a huge file would make each call slow, and
    // writing would replace it with only the values written: every value reads as its
    // default, writes leave it alone, and the user hears of it once.
    void storeThatMustNotBeOpened() {
        QFETCH(QString, what);
        QVERIFY(QDir().mkpath(config_->path() + "/Quilvar"));
        const QByteArray path = QFile::encodeName(StoreFile());
        if (what == "fifo") {
            QCOMPARE(mkfifo(path.constData(), 0600), 0);
        } else if (what == "folder") {
            QVERIFY(QDir().mkpath(StoreFile()));
        } else {
            QFile file(StoreFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            QByteArray line("[Settings]\nShow%20Tips=0\n");
            file.write(line);
            QVERIFY(file.resize(kSmallFileLimit + 1));
        }
        const qint64 sizeBefore = QFileInfo(StoreFile()).size();
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(ReadSetting(Settings::ShowTips), 1);
        QCOMPARE(ReadSetting(Settings::DisplayCities), QStringList());
        QCOMPARE(ReadSetting(Settings::MapTimeFormat), QString("hh:mm AM/PM"));
        WriteSetting(Settings::ShowTips, 0);
        QVERIFY_THROWS_EXCEPTION(SettingsError,
                                 WriteSetting(Settings::DisplayCities, QStringList{"Lima"}));
        QCOMPARE(ReadSetting(Settings::ShowTips), 1);
        QVERIFY(QFileInfo(StoreFile()).exists());
        QCOMPARE(QFileInfo(StoreFile()).size(), sizeBefore);
        QCOMPARE(QFileInfo(StoreFile()).isFile(), what == "huge");
        QCOMPARE(reported_.size(), 2); // one for reading, one for the unsaved changes
        for (const QString& message : reported_)
            QVERIFY2(message.contains(StoreFile()), qPrintable(message));
    }
};

QTEST_GUILESS_MAIN(TestSettingsKinds)
#include "test_settingskinds.moc"
