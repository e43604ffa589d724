#pragma once

#include "citydata.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

// "Add / Remove Cities on World Map": which cities of the city file the map shows, in
// the user's order.
class TfrmAddRemCity : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAddRemCity(QWidget* parent = nullptr);

    void btnAddClick();
    void btnRemoveClick();
    // Stores the choice, rebuilds the map's cities and closes with the result OK.
    void cmdApplyClick();
    void RefreshCityList();

    QListWidget* AvailableCities() const { return lbAllCities_; }
    QListWidget* SelectedCities() const { return lbCities_; }
    // Typing here narrows the available cities to those that match.
    QLineEdit* CityFilter() const { return edFindCity_; }

private:
    void FillAvailableCities();

    QLineEdit* edFindCity_ = nullptr;
    QListWidget* lbAllCities_ = nullptr;
    QListWidget* lbCities_ = nullptr;
};
