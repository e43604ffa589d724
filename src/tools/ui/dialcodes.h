#pragma once

#include "dialcodefile.h"

#include <QDialog>

#include <vector>

class QLineEdit;
class QPushButton;
class QTableWidget;

// "International Dial Codes": every country with its code, sorted by a click on a
// column header and narrowed to the rows that hold the text typed in the filter box.
// The window can be resized; the list takes the room.
class TWCDialCodes : public QDialog {
    Q_OBJECT

public:
    explicit TWCDialCodes(QWidget* parent = nullptr,
                          const QString& dialCodesPath = DialCodesPath());

    QLineEdit* edFilter;
    QTableWidget* lvDialCodes;
    QPushButton* btnClose;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void ShowRows();
    void lvDialCodesColumnClick(int column);

    std::vector<DialCodeRow> rows_;
    // Shared by both columns: the first click on either header sorts descending.
    bool descending_ = false;
    bool shown_ = false;
};
