// The dial codes window: its rows and the sorting by a click on a column header.
#include "dialcodes.h"

#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

// dir_ holds the file written once in initTestCase. The ordering tests share it; tests that need
// other rows write their own file.
class TestDialCodesWindow : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString DialCodes() const { return dir_.filePath("dialcodes.dat"); }

    // Column reads one column top to bottom; every cell is expected to have an item, so an empty
    // cell would crash rather than fail.
    static QStringList Column(const TWCDialCodes& window, int column) {
        QStringList texts;
        for (int row = 0; row < window.lvDialCodes->rowCount(); ++row)
            texts += window.lvDialCodes->item(row, column)->text();
        return texts;
    }

    // The click lands 5 pixels inside the section's left edge at half the header height. It goes
    // to the header's viewport, so the sort runs through the header's own click handling, as a
    // user's click would.
    static void ClickHeader(TWCDialCodes& window, int column) {
        QHeaderView* header = window.lvDialCodes->horizontalHeader();
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    }

private slots:
    void initTestCase() {
        QFile file(DialCodes());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // "no tab here" has no tab, so it must not appear in the table.
        file.write("France\t+33\nno tab here\nUSA\t+1\nUzbekistan\t+998\nAnguilla\t+1 264\n"
                   "Egypt\t+20\n");
    }

    // "+1 2" matches only Anguilla's "+1 264". Both Türkiye rows match the plain "turkiye".
    void theFilterNarrowsTheRows_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("countries");
        QTest::newRow("accent and case aside") << "CÔTE" << QStringList{"Côte d'Ivoire"};
        QTest::newRow("plain letters for accented ones")
            << "turkiye" << QStringList{"Türkiye", "Türkiye (a second line)"};
        QTest::newRow("by code") << "+1 2" << QStringList{"Anguilla"};
        QTest::newRow("nothing") << "Atlantis" << QStringList{};
    }
    // The window loads five rows. Clicking a header while filtered must keep the same rows, and
    // clearing the filter brings all five back.
    void theFilterNarrowsTheRows() {
        QFETCH(QString, filter);
        QFETCH(QStringList, countries);
        QTemporaryDir dir;
        QFile file(dir.filePath("dialcodes.dat"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QString("Côte d'Ivoire\t+225\nTürkiye\t+90\nAnguilla\t+1 264\n"
                           "Türkiye (a second line)\t+90\nFrance\t+33\n")
                       .toUtf8());
        file.close();
        TWCDialCodes window(nullptr, file.fileName());
        QCOMPARE(window.lvDialCodes->rowCount(), 5);
        QTest::keyClicks(window.edFilter, filter);
        QCOMPARE(Column(window, 0), countries);
        // Sorting keeps the filter.
        ClickHeader(window, 0);
        QCOMPARE(window.lvDialCodes->rowCount(), countries.size());
        window.edFilter->clear();
        QCOMPARE(window.lvDialCodes->rowCount(), 5);
    }

    // A taller window shows more rows: the list takes the room.
    void theWindowGrowsAndTheListWithIt() {
        // Sixty rows are more than the list can show at once, so a taller window can show more of
        // them.
        QTemporaryDir dir;
        QFile file(dir.filePath("dialcodes.dat"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < 60; ++i)
            file.write(QString("Country %1\t+%1\n").arg(i).toUtf8());
        file.close();
        TWCDialCodes window(nullptr, file.fileName());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Different minimum and maximum sizes mean the window can be resized.
        QVERIFY(window.minimumSize() != window.maximumSize());
        // rowAt on the viewport's last pixel row gives the index of the bottom visible row.
        const auto lastVisibleRow = [&window] {
            QAbstractItemView* view = window.lvDialCodes;
            return window.lvDialCodes->rowAt(view->viewport()->height() - 1);
        };
        const int before = lastVisibleRow();
        const int listHeight = window.lvDialCodes->height();
        window.resize(window.width() + 100, window.height() + 300);
        // QTRY_VERIFY waits for the layout to apply the resize before the heights are compared.
        QTRY_VERIFY(window.lvDialCodes->height() >= listHeight + 300);
        QVERIFY(lastVisibleRow() > before + 10);
        QVERIFY(window.lvDialCodes->width() >= 100 + 228);
    }

    // Rows keep the file's order and the line without a tab is left out. The name column is 180
    // pixels wide and codes are right-aligned.
    void listsTheLinesWithATabInFileOrder() {
        TWCDialCodes window(nullptr, DialCodes());
        QCOMPARE(Column(window, 0),
                 QStringList({"France", "USA", "Uzbekistan", "Anguilla", "Egypt"}));
        QCOMPARE(Column(window, 1), QStringList({"+33", "+1", "+998", "+1 264", "+20"}));
        QCOMPARE(window.lvDialCodes->columnWidth(0), 180);
        QVERIFY(window.lvDialCodes->item(0, 1)->textAlignment() & Qt::AlignRight);
    }

    // The first click on the code column sorts from the highest number down, with "+1 264" above
    // "+1". In the name sorts, "USA" comes before "Uzbekistan" because 'S' is below 'z'.
    void theFirstClickOnCodePutsTheHighestFirst() {
        TWCDialCodes window(nullptr, DialCodes());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ClickHeader(window, 1);
        QCOMPARE(Column(window, 1), QStringList({"+998", "+33", "+20", "+1 264", "+1"}));
        // One flag for both columns: the next click sorts ascending, whichever header.
        ClickHeader(window, 0);
        QCOMPARE(Column(window, 0),
                 QStringList({"Anguilla", "Egypt", "France", "USA", "Uzbekistan"}));
        ClickHeader(window, 0);
        QCOMPARE(Column(window, 0),
                 QStringList({"Uzbekistan", "USA", "France", "Egypt", "Anguilla"}));
    }

    // A missing file gives an empty table, not an error.
    void withoutTheFileTheTableIsEmpty() {
        TWCDialCodes window(nullptr, dir_.filePath("missing.dat"));
        QCOMPARE(window.lvDialCodes->rowCount(), 0);
    }
};

QTEST_MAIN(TestDialCodesWindow)
#include "test_dialcodeswindow.moc"
