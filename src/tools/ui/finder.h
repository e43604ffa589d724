/*
 * Declares the Quick Time Finder dialog: widget pointers that BuildControls creates, the two lists
 * of code-file lines read at construction and passed to every lookup, and a flag that lets the
 * first-show setup run once.
 */
#pragma once

#include "dialcodefile.h"

#include <QDialog>
#include <QStringList>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// "Quick Time Finder": a city's current time, date and dialling code, found by city or
// by country.
class TTimeFinder : public QDialog {
    Q_OBJECT

public:
    explicit TTimeFinder(QWidget* parent = nullptr, const QString& dialCodesPath = DialCodesPath());

    QGroupBox* rgSearchType;
    QButtonGroup* searchTypes;
    QComboBox* cbSearch;
    QLabel* Label2;
    QLabel* lbTime;
    QLabel* lbDate;
    QLabel* lbCode;
    QLabel* lbZone;
    QLabel* lbDifference;
    QLabel* lbChange;
    QPushButton* btnClose;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void FormShow();
    void rgSearchTypeClick();
    void CitiesChanged();
    void cbSearchChange();
    void cbSearchEnter();
    void ShowZone(const QString& cityName);
    void FormClose();

    // Lines of the dial-code and country-code files, never reread while the dialog lives.
    QStringList dialCodeLines_;
    QStringList countryCodeLines_;
    bool shown_ = false;
};
