#pragma once

#include "citylisteditor.h"
#include "folders.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "City and Time Zone Manager", the one editor of the city file: every city with its UTC
// offset, position and daylight-saving rule; add, change and delete cities. The file is
// written when the window closes, atomically, and never over a file that could not be
// read: the user is told, and that file stays as it was. Once written, the running
// program's cities (CityTables) are read again, so the map and every list show the
// change at once. What is done to the file is CityListEditor's; this is its window.
class TfrmCityListMan : public QDialog {
    Q_OBJECT

public:
    explicit TfrmCityListMan(QWidget* parent = nullptr,
                             const QString& path = CityDataFolder() +
                                                   QStringLiteral("citydata.dat"));
    ~TfrmCityListMan() override;

    // The zone list's first entry: the city keeps its own offset and rule.
    static inline const QString kOwnRule = QStringLiteral("(own offset and rule)");

    static bool IsValidNumber(const QString& text) { return CityListEditor::IsValidNumber(text); }

    QTableWidget* lvCity;
    QLineEdit* edCityName;
    QLineEdit* edUTC;
    QLineEdit* edLong;
    QLineEdit* edLat;
    QCheckBox* cbDST;
    QComboBox* cbWeek;
    QComboBox* cbDay;
    QComboBox* cbmonth;
    QComboBox* cbWeek1;
    QComboBox* cbDay1;
    QComboBox* cbmonth1;
    QComboBox* cbZone; // editable and searchable; the first entry is "no zone"
    QLineEdit* edCountry;
    QPushButton* btnClear;
    QPushButton* btnNew;
    QPushButton* btnSave;
    QPushButton* btnDelete;
    QPushButton* btnClose;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void FitToTexts();
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls();
    QWidget* BuildDetails();
    QWidget* BuildRule();
    QWidget* BuildButtons();
    void FormCreate();
    void FormResize();
    void FormDestroy();
    bool SaveOnClose();
    void SavedAs(const QString& error);
    void LoadCityRows(bool filtered);
    void SetRowTexts(int row, const TCityItem& city, const QString& offset);
    void lvCitySelectItem();
    void cbDSTClick();
    void btnClearClick();
    void btnNewClick();
    void btnSaveClick();
    void btnDeleteClick();
    void edCountryChange();
    void cbZoneChosen();
    void SelectZone(const QString& zoneId);
    QString ChosenZone() const;
    QString KeptZone(const CityDocument::Values& values, const TCityItem& city,
                     const QString& storedOffset);

    CityEntry Entered() const;
    bool IsNameListed(const QString& name) const;
    int SelectedRow() const;
    void Warn(const QString& caption, const QString& text);

    CityListEditor editor_;
    QString loadError_;
    std::vector<TCityItem> cities_; // one per row; the row's first cell holds the index
    QWidget* title_ = nullptr;
    QWidget* controls_ = nullptr;
};
