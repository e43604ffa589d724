#pragma once

#include "citydata.h"

#include <QDialog>

class QTimer;
class QTreeWidget;

// "List of all cities with current time": every city of the file with its local date
// and time, refreshed every second, and its sunrise, sunset, zone, difference to the
// user's own time and next clock change, refreshed every minute. Rows index the
// program's city table and are refilled when it changes.
class TfrmCityList : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCityList(QWidget* parent = nullptr);

    // Fills the date and time columns for the current moment, and the others when the
    // minute has changed since they were filled.
    void LoadTime();
    QTreeWidget* Rows() const { return lvCity_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillRows();
    void Refill();
    void LoadDayColumns(TDateTime utc);

    long long filledMinute_ = -1;
    QString timePattern_;
    QTreeWidget* lvCity_ = nullptr;
    QTimer* tmrMain_ = nullptr;
};
