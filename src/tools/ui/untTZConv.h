#pragma once

#include "citydata.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;

// "Time Zone Converter": a date and time in one city, shown as the time in another.
class TfrmTZConv : public QDialog {
    Q_OBJECT

public:
    explicit TfrmTZConv(QWidget* parent = nullptr);

    QDateEdit* dtpDate;
    QTimeEdit* dtpTime;
    QComboBox* cbFrom;
    QComboBox* cbTo;
    QLineEdit* edTime;
    QLabel* lblNote; // why a time the clocks skip or repeat gives this result
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void FormCreate();
    void FillCityLists(const std::vector<TCityItem>& cities);
    void CitiesChanged();
    void Recompute();
    const TCityItem* FindCity(const QString& name) const;

    std::vector<TCityItem> fileCities_;
    QString loadError_;
};
