// The options dialog edits a copy: OK and Apply commit it to the model, and the global
// hot keys follow what is committed; Cancel leaves the store, the model and the grabs
// as they were.
#include "citytable.h"
#include "datelocale.h"
#include "hotkeycode.h"
#include "optionsfixture.h"
#include "settings.h"
#include "settingsvalues.h"
#include "wcsettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QKeySequenceEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

int Code(const char* keys) {
    return HotKeyCodeFromKeys(QKeySequence(QString::fromLatin1(keys))[0]);
}

QList<int> StoredHotKeys() {
    return {ReadSetting(Settings::HotKey1), ReadSetting(Settings::HotKey2),
            ReadSetting(Settings::HotKey3), ReadSetting(Settings::HotKey4),
            ReadSetting(Settings::HotKey5)};
}

QList<int> Grabbed(const HotKeyBindings& bindings) {
    return {bindings.Grabbed().begin(), bindings.Grabbed().end()};
}

// Sorted, as a set of codes has no order.
QList<int> Registered(const FakeHotKeys& keys) {
    return {keys.registered.begin(), keys.registered.end()};
}

QList<int> Sorted(QList<int> codes) {
    std::sort(codes.begin(), codes.end());
    return codes;
}

QAbstractButton* DialogButton(const TWCSettings& settings, QDialogButtonBox::StandardButton which) {
    return settings.findChild<QDialogButtonBox*>()->button(which);
}

// Answers every message box that comes up while `run` runs, and returns their texts.
QStringList AnswerMessages(const std::function<void()>& run) {
    QStringList shown;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown << box->text();
            box->done(QMessageBox::Ok);
        }
    });
    answer.start(5);
    run();
    return shown;
}

} // namespace

class TestOptionsCommit : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<OptionsFixture> host_;

private slots:
    void initTestCase() { SetCurrentDateLocale(DateLocale::English()); }

    void init() {
        home_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", home_->filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home_->filePath("data").toUtf8());
        QDir().mkpath(home_->filePath("data/LumenoWorldClock"));
        QFile::copy(QCoreApplication::applicationDirPath() + "/citydata.dat",
                    home_->filePath("data/LumenoWorldClock/citydata.dat"));
        host_ = std::make_unique<OptionsFixture>();
    }

    void cleanup() { host_.reset(); }

    // Add a key to the fourth row and clear the second: nothing is grabbed or released
    // until the edit is committed; Cancel keeps the stored keys grabbed, OK the new ones.
    void hotKeysFollowOnlyACommit_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("cancel") << false;
        QTest::newRow("ok") << true;
    }
    void hotKeysFollowOnlyACommit() {
        QFETCH(bool, ok);
        const int main = Code("Ctrl+Alt+M");
        const int calendar = Code("Ctrl+Alt+C");
        const int finder = Code("Ctrl+Alt+F");
        WriteSetting(Settings::HotKey1, main);
        WriteSetting(Settings::HotKey2, calendar);
        TWCSettings settings(host_->model, host_->bindings);
        QCOMPARE(settings.FormCreate(), QString());
        const QList<int> stored{main, calendar, 0, 0, 0};
        QCOMPARE(Grabbed(host_->bindings), stored);
        settings.show();

        auto* fourth = settings.findChild<QKeySequenceEdit*>("HotKey4");
        fourth->setKeySequence(QKeySequence(QStringLiteral("Ctrl+Alt+F")));
        settings.findChild<QPushButton*>("btnAdd4")->click();
        settings.findChild<QPushButton*>("btnRem2")->click();
        QCOMPARE(Registered(*host_->keys), Sorted({main, calendar}));

        QTest::mouseClick(
            DialogButton(settings, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
            Qt::LeftButton);
        QVERIFY(!settings.isVisible());
        const QList<int> now = ok ? QList<int>{main, 0, 0, finder, 0} : stored;
        QCOMPARE(StoredHotKeys(), now);
        QCOMPARE(Grabbed(host_->bindings), now);
        QCOMPARE(Registered(*host_->keys), Sorted({main, ok ? finder : calendar}));

        settings.InitSettings(); // the next opening shows what holds
        QCOMPARE(settings.findChild<QKeySequenceEdit*>("HotKey2")->keySequence().isEmpty(), ok);
        QCOMPARE(fourth->keySequence().isEmpty(), !ok);
    }

    // Every other option of the dialog: Cancel changes neither the store nor the model,
    // and the balloon table "Test" filled goes back to the stored cities.
    void cancelKeepsEveryOption() {
        WriteSetting(Settings::BalloonCities, QStringList{"Paris, France"});
        TWCSettings settings(host_->model, host_->bindings);
        QCOMPARE(settings.FormCreate(), QString());
        QSignalSpy changed(&host_->model, &OptionsModel::Changed);
        settings.show();
        for (const char* box :
             {"cbCloseToTray", "cbStartMini", "cbShowPop", "cbShowBalloon", "cbTrayTime"})
            settings.findChild<QCheckBox*>(box)->click();
        auto* all = settings.findChild<QListWidget*>("lbAllCities2");
        all->setCurrentItem(all->findItems("Cairo, Egypt", Qt::MatchExactly).first());
        settings.AddCity2();
        settings.btnTestBalloonClick();
        QCOMPARE(BalloonCityTable()[1].name, QString("Cairo"));

        QTest::mouseClick(DialogButton(settings, QDialogButtonBox::Cancel), Qt::LeftButton);
        QCOMPARE(changed.count(), 0);
        for (const IntegerSetting* flag :
             {&Settings::CloseToTray, &Settings::Minimized, &Settings::ShowPopup,
              &Settings::ShowBalloon, &Settings::TrayIconTime})
            QCOMPARE(ReadSetting(*flag), 0);
        QVERIFY(!host_->model.Values().closeToTray);
        QCOMPARE(ReadSetting(Settings::BalloonCities), QStringList{"Paris, France"});
        QCOMPARE(BalloonCityTable()[0].name, QString("Paris"));
        QVERIFY(BalloonCityTable()[1].name.isEmpty());
    }

    // A key another program holds is told when it is committed, with the words the page
    // always used, and is neither kept in the page nor stored.
    void keyTakenElsewhereIsToldAtApply() {
        const int taken = Code("Ctrl+Alt+T");
        host_->keys->taken.insert(taken);
        TWCSettings settings(host_->model, host_->bindings);
        QCOMPARE(settings.FormCreate(), QString());
        auto* first = settings.findChild<QKeySequenceEdit*>("HotKey1");
        first->setKeySequence(QKeySequence(QStringLiteral("Ctrl+Alt+T")));
        QStringList shown = AnswerMessages([&] { settings.btnAddClick(0); });
        QCOMPARE(shown, QStringList());
        shown = AnswerMessages([&] { settings.ApplyChanges(); });
        QCOMPARE(shown, QStringList{"This keystroke combination could not be registered as a "
                                    "hotkey. It may already be in use by another application."});
        QVERIFY(first->keySequence().isEmpty());
        QCOMPARE(ReadSetting(Settings::HotKey1), 0);
        QCOMPARE(host_->model.Values().hotKeys[0], 0);
        QVERIFY(host_->keys->registered.empty());
    }

    // Two rows that trade their keys in one commit both get theirs; a press is passed on
    // as the row that holds the key, and a key no row holds as nothing.
    void pressesArePassedOnAsTheirRow() {
        const int a = Code("Ctrl+Alt+A");
        const int b = Code("Ctrl+Alt+B");
        host_->model.Load();
        OptionValues edited = host_->model.Values();
        edited.hotKeys = {a, 0, 0, b, 0};
        host_->model.Commit(edited);
        edited.hotKeys = {b, 0, 0, a, 0};
        host_->model.Commit(edited);
        QCOMPARE(Grabbed(host_->bindings), (QList<int>{b, 0, 0, a, 0}));
        QSignalSpy pressed(&host_->bindings, &HotKeyBindings::CommandPressed);
        host_->keys->Press(a);
        host_->keys->Press(Code("Ctrl+Alt+Z"));
        host_->keys->Press(b);
        QCOMPARE(pressed.count(), 2);
        QCOMPARE(pressed[0][0].toInt(), 3);
        QCOMPARE(pressed[1][0].toInt(), 0);
    }
};

QTEST_MAIN(TestOptionsCommit)
#include "test_optionscommit.moc"
