// The system player: it returns at once and stays silent, without a message, when it
// cannot play.

#include "soundplayer.h"
#include "sourcedir.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

namespace {
QStringList g_played;
void Record(const QString& path) {
    g_played.append(path);
}
} // namespace

class TestSoundPlayer : public QObject {
    Q_OBJECT

private slots:
    void playsThroughTheChosenPlayer() {
        SetWavePlayer(&Record);
        PlayWaveFile("/sounds/a.wav");
        SetWavePlayer(nullptr);
        PlayWaveFile(SourcePath("/no/such.wav"));
        QCOMPARE(g_played, QStringList{"/sounds/a.wav"});
    }

    void returnsAtOnceWhateverTheFile_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("shipped chime") << SourcePath("/assets/sounds/chime.wav");
        QTest::newRow("missing") << "/no/such/sound.wav";
        QTest::newRow("a folder") << SourcePath("/assets");
        QTest::newRow("not a wave") << SourcePath("/assets/reminders.dat");
        QTest::newRow("empty") << "";
    }
    void returnsAtOnceWhateverTheFile() {
        QFETCH(QString, path);
        QElapsedTimer timer;
        timer.start();
        SystemPlayWaveFile(path);
        SystemPlayWaveFile(path); // a second sound replaces the first
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        QTest::qWait(50); // loading in the background fails quietly
    }
};

QTEST_GUILESS_MAIN(TestSoundPlayer)
#include "test_soundplayer.moc"
