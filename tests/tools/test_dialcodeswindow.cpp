// The dial codes window: its rows and the sorting by a click on a column header.
#include "dialcodes.h"

#include <QFile>
#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

class TestDialCodesWindow : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString DialCodes() const { return dir_.filePath("dialcodes.dat"); }

    static QStringList Column(const TWCDialCodes& window, int column) {
        QStringList texts;
        for (int row = 0; row < window.lvDialCodes->rowCount(); ++row)
            texts += window.lvDialCodes->item(row, column)->text();
        return texts;
    }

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
        file.write("France\t+33\nno tab here\nUSA\t+1\nUzbekistan\t+998\nAnguilla\t+1 264\n"
                   "Egypt\t+20\n");
    }

    void listsTheLinesWithATabInFileOrder() {
        TWCDialCodes window(nullptr, DialCodes());
        QCOMPARE(Column(window, 0),
                 QStringList({"France", "USA", "Uzbekistan", "Anguilla", "Egypt"}));
        QCOMPARE(Column(window, 1), QStringList({"+33", "+1", "+998", "+1 264", "+20"}));
        QCOMPARE(window.lvDialCodes->columnWidth(0), 180);
        QVERIFY(window.lvDialCodes->item(0, 1)->textAlignment() & Qt::AlignRight);
    }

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

    void withoutTheFileTheTableIsEmpty() {
        TWCDialCodes window(nullptr, dir_.filePath("missing.dat"));
        QCOMPARE(window.lvDialCodes->rowCount(), 0);
    }
};

QTEST_MAIN(TestDialCodesWindow)
#include "test_dialcodeswindow.moc"
