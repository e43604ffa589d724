#pragma once

#include "citydata.h"

#include "reminder.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTimeEdit;

// The reminder editor: a table of every reminder and a page to add or edit one. It
// works on the owner's list directly; each change is announced so the owner can save.
class TfrmRemind : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRemind(TRemList& reminders, QWidget* parent = nullptr);

signals:
    // After every add, edit and delete.
    void RemindersChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum class Mode { Add = 0, Edit = 1 };

    QWidget* MakeHeader();
    QWidget* MakeAllPage();
    QWidget* MakeOnePage();
    void ConnectHandlers();

    void FormCreate();
    void FormShow();
    void LoadCityData();
    void LoadReminders();
    void FillRow(int row, const TRemInfo& reminder);

    void btnSetClick();
    void btnModifyClick();
    void lvwRemDblClick();
    void btnDeleteClick();
    void btnClearClick();
    void btnSoundClick();
    void btnPlayClick();
    void btnCancelClick();

    void cboCityActivated(int index);
    void ProposeMomentIn(int cityIndex);
    void ShowWhetherPassed();
    bool InputIsValid();
    TRemInfo ReminderFromInput() const;
    int SelectedRow() const;
    void Warn(const QString& text);

    TRemList& reminders_;
    std::vector<TCityItem> cities_; // the city choice's cities, in its order
    Mode mode_ = Mode::Add;
    // The reminder that "&Edit" loaded: "&Set Reminder" writes back into it even when
    // the table's selection has moved since.
    qsizetype editedIndex_ = -1;
    // The program is filling in the date, time or city: what it proposes is no moment
    // the user chose, so nothing is said about it having passed.
    bool proposing_ = false;

    QTabWidget* pcRem = nullptr;
    QWidget* tsAll = nullptr;
    QWidget* tsOne = nullptr;
    QTableWidget* lvwRem = nullptr;
    QPushButton* btnModify = nullptr;
    QPushButton* btnDelete = nullptr;
    QDateEdit* dtpDate = nullptr;
    QTimeEdit* dtpTime = nullptr;
    QComboBox* cboCity = nullptr;
    QPlainTextEdit* edMsg = nullptr;
    QComboBox* cboSound = nullptr; // the shipped sounds, "No sound", files browsed to
    QPushButton* btnSound = nullptr;
    QPushButton* btnPlay = nullptr;
    QPushButton* btnSet = nullptr;
    QPushButton* btnClear = nullptr;
    QLabel* lblPassed = nullptr; // says when the chosen moment has passed in the city
    QPushButton* btnCancel = nullptr;
};
