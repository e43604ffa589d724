#pragma once

#include "citydata.h"

#include <QDialog>

class QTimer;
class QTreeWidget;

// "List of all cities with current time": every city of the file with its local date
// and time, refreshed every second.
class TfrmCityList : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCityList(QWidget* parent = nullptr);

    // Fills the date and time columns for the current moment.
    void LoadTime();
    QTreeWidget* Rows() const { return lvCity_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::vector<TCityItem> cities_;
    QString timePattern_;
    QTreeWidget* lvCity_ = nullptr;
    QTimer* tmrMain_ = nullptr;
};
