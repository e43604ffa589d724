// A city list's filter box: what stays current when the typed text hides it, and where
// Return goes.
#include "citypicker.h"

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Members are set up in declaration order. The dialog therefore exists before the widgets parented
// to it, and the list exists before MakeCityFilterBox receives it.
struct Picker {
    QDialog dialog;
    QListWidget* list = new QListWidget(&dialog);
    QLineEdit* box = MakeCityFilterBox(list, &dialog);
    QPushButton* add = new QPushButton(QStringLiteral("Add"), &dialog);

    explicit Picker(QAbstractItemView::SelectionMode mode) {
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(box);
        layout->addWidget(list);
        layout->addWidget(add);
        // As the default button, Add would take Return unless the filter box handles the key
        // itself. returnStaysInTheDialog checks that it does.
        add->setDefault(true);
        list->setSelectionMode(mode);
        list->addItems({QStringLiteral("Berlin, Germany"), QStringLiteral("Lima, Peru"),
                        QStringLiteral("Tokyo, Japan"), QStringLiteral("Toronto, Canada")});
        // Berlin starts as the current row, so typing "to" hides the current row.
        list->setCurrentRow(0);
    }
    QString Current() const {
        // Returns an empty string when no row is current, which is how the "nothing current" rows
        // expect it.
        return list->currentItem() ? list->currentItem()->text() : QString();
    }
};

} // namespace

class TestCityPicker : public QObject {
    Q_OBJECT
private slots:
    void hiddenCurrentRow_data();
    void hiddenCurrentRow();
    void returnStaysInTheDialog();
    void returnKeepsASelectionOfSeveral();
};

void TestCityPicker::hiddenCurrentRow_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("current");
    // The mode goes through an int column and is cast back in hiddenCurrentRow.
    const int single = QAbstractItemView::SingleSelection;
    const int extended = QAbstractItemView::ExtendedSelection;
    // "to" hides Berlin and Lima. With single selection, the first shown match (Tokyo) becomes
    // current; with extended selection (below), no row is.
    QTest::newRow("one city: first match") << single << "to"
                                           << "Tokyo, Japan";
    QTest::newRow("one city: still shown") << single << "ber"
                                           << "Berlin, Germany";
    QTest::newRow("one city: nothing matches") << single << "atlantis"
                                               << "";
    QTest::newRow("several: none current") << extended << "to"
                                           << "";
    QTest::newRow("several: still shown") << extended << "germ"
                                          << "Berlin, Germany";
}

// Before, the hidden first row stayed current, and "Add Clock" added a city the user
// had filtered away.
void TestCityPicker::hiddenCurrentRow() {
    QFETCH(int, mode);
    QFETCH(QString, typed);
    QFETCH(QString, current);
    Picker picker(static_cast<QAbstractItemView::SelectionMode>(mode));
    picker.box->setText(typed);
    QCOMPARE(picker.Current(), current);
    // The hidden flag is checked only when a row is current.
    if (!current.isEmpty())
        QVERIFY(!picker.list->currentItem()->isHidden());
}

void TestCityPicker::returnStaysInTheDialog() {
    Picker picker(QAbstractItemView::SingleSelection);
    picker.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker.dialog));
    const QSignalSpy clicked(picker.add, &QPushButton::clicked);
    picker.box->setFocus();
    QTest::keyClicks(picker.box, QStringLiteral("lima"));
    // After "lima" and Return, the Add button is not clicked, the dialog stays open, Lima is
    // current and focus goes to the list. QTRY_VERIFY waits because the focus change may come
    // after later events.
    QTest::keyClick(picker.box, Qt::Key_Return);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(picker.dialog.isVisible());
    QCOMPARE(picker.Current(), QStringLiteral("Lima, Peru"));
    QTRY_VERIFY(picker.list->hasFocus());
}

// Return in the filter box of a list that picks several leaves the user's selection.
void TestCityPicker::returnKeepsASelectionOfSeveral() {
    Picker picker(QAbstractItemView::ExtendedSelection);
    picker.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker.dialog));
    // Toronto is selected before filtering, and "to" leaves it shown.
    picker.list->item(3)->setSelected(true); // Toronto
    picker.box->setFocus();
    QTest::keyClicks(picker.box, QStringLiteral("to"));
    QTest::keyClick(picker.box, Qt::Key_Return);
    // Exactly one selected item shows that Return neither added the shown Tokyo nor replaced
    // Toronto.
    QCOMPARE(picker.list->selectedItems().size(), 1);
    QCOMPARE(picker.list->selectedItems().first()->text(), QStringLiteral("Toronto, Canada"));
}

// Full main, because the widgets need a QApplication.
QTEST_MAIN(TestCityPicker)
#include "test_citypicker.moc"
