// The reminder data that ships with the program: the first-run reminders file and the
// sounds offered in the editor.

#include "reminderfile.h"
#include "sourcedir.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTest>

#include <cstdlib>
#include <vector>

namespace {

// Both tests read the shipped files from the assets folder in the source tree.
const QString kAssets = SourcePath("/assets/");

// The fmt chunk's fields, plus the data chunk read as 16-bit samples.
struct WaveFile {
    quint16 format = 0;
    quint16 channels = 0;
    quint32 rate = 0;
    quint16 bits = 0;
    std::vector<qint16> samples;
};

// Returns an empty string on success, or a reason for failure. It checks the RIFF and WAVE tags,
// then walks the chunks: fmt gives format, channels and rate, skips 6 bytes of byte rate and block
// align, reads bits and skips any rest past 16 bytes. data is read as size / 2 samples; other
// chunks are skipped.
QString ReadWave(const QString& path, WaveFile& wave) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    QDataStream in(&file);
    in.setByteOrder(QDataStream::LittleEndian);
    char tag[4];
    quint32 size = 0;
    in.readRawData(tag, 4);
    in >> size;
    if (QByteArray(tag, 4) != "RIFF")
        return "no RIFF header";
    in.readRawData(tag, 4);
    if (QByteArray(tag, 4) != "WAVE")
        return "not WAVE";
    while (!in.atEnd()) {
        in.readRawData(tag, 4);
        in >> size;
        const QByteArray id(tag, 4);
        if (id == "fmt ") {
            in >> wave.format >> wave.channels >> wave.rate;
            in.skipRawData(6);
            in >> wave.bits;
            in.skipRawData(static_cast<int>(size) - 16);
        } else if (id == "data") {
            wave.samples.resize(size / 2);
            for (qint16& sample : wave.samples)
                in >> sample;
            return {};
        } else {
            in.skipRawData(static_cast<int>(size));
        }
    }
    return "no data chunk";
}

} // namespace

class TestShippedReminderData : public QObject {
    Q_OBJECT

private slots:
    // The shipped file must load completely, hold no reminders, and match byte for byte what
    // RemindersFileText writes for an empty list.
    void theFirstRunFileIsAnEmptyList() {
        const QString path = kAssets + "reminders.dat";
        const ReminderLoadResult loaded = LoadReminders(path);
        QVERIFY(loaded.Complete());
        QVERIFY(loaded.reminders.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), RemindersFileText({}));
    }

    void theSoundsAreShortCleanWaves_data() {
        QTest::addColumn<QString>("path");
        const QDir folder(kAssets + "sounds");
        const QStringList files = folder.entryList({"*.wav"}, QDir::Files, QDir::Name);
        QVERIFY(files.size() >= 3);
        for (const QString& name : files)
            QTest::newRow(qPrintable(name)) << folder.filePath(name);
    }
    void theSoundsAreShortCleanWaves() {
        QFETCH(QString, path);
        WaveFile wave;
        const QString error = ReadWave(path, wave);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(wave.format, quint16(1)); // PCM: what every player reads
        QCOMPARE(wave.channels, quint16(1));
        QCOMPARE(wave.bits, quint16(16));
        QVERIFY(wave.rate >= 22050);
        // The sounds are mono, so the sample count over the rate gives seconds; for example, 22050
        // samples at 22050 Hz are 1.0 s.
        const double seconds = double(wave.samples.size()) / wave.rate;
        QVERIFY2(seconds >= 0.5 && seconds < 2.0, qPrintable(QString::number(seconds)));

        // The peak must lie between 8000 and 32000, out of a 16-bit maximum of 32767.
        int peak = 0;
        for (const qint16 sample : wave.samples)
            peak = std::max(peak, std::abs(int(sample)));
        QVERIFY2(peak > 8000, "too quiet");
        QVERIFY2(peak < 32000, "clipped");
        // starts and ends at rest, so it does not click
        QVERIFY(std::abs(int(wave.samples.front())) < 200);
        QVERIFY(std::abs(int(wave.samples.back())) < 200);
    }
};

QTEST_GUILESS_MAIN(TestShippedReminderData)
#include "test_shippedreminderdata.moc"
