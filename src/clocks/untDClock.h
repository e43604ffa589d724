#pragma once

#include "datetime.h"
#include "dclockinfo.h"
#include "digitalclockmenu.h"

#include <QList>
#include <QTimer>
#include <QWidget>

class QLabel;

// A digital desktop clock: a borderless tool window cut to its skin bitmap, with the
// city's short name, time and date centred over it, updated every second, moved by
// dragging, with a right-click menu for its theme, lines, stacking, opacity and
// removal. It keeps its entry of the clock list up to date.
class TfrmDClock : public QWidget {
    Q_OBJECT
public:
    static constexpr QPoint kDefaultPosition{192, 124};

    explicit TfrmDClock(const QString& programFolder);

    // The creator's part: identity, rule, theme, the Hide flags, stacking, position and
    // opacity, with the matching menu checks.
    void Configure(const TDClockInfo& entry);
    // The list whose entry this window keeps current (it finds its entry by frmsrc).
    void SetClockList(QList<TDClockInfo*>* list) { clockList_ = list; }

    // The theme's colours and bitmap (the short one while the date is hidden); false
    // when the bitmap could not be opened and the old picture stays.
    bool SetClockData();
    void UpdateClock();
    // Only the bitmap's rectangle is drawn and takes the mouse.
    void SetShape();
    void LoadThemes();
    void UpdateList();
    TDateTime GetTime() const;

    const TDClockInfo& Settings() const { return clock_; }
    const DigitalClockMenu& Menu() const { return menu_; }
    QLabel* Image() const { return imgClock; }
    QLabel* CityLabel() const { return lblCity; }
    QLabel* TimeLabel() const { return lblTime; }
    QLabel* DateLabel() const { return lblDate; }

signals:
    void Changed();
    void Moved();
    void Removed();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void PopupItemClick(QAction* menuitem);
    void miHideDateClick();
    void miHideSecondsClick();
    void miHideAMPMClick();
    void miAlwaysOnTopClick();
    void OpacityItemClick(QAction* item);
    void miRemoveClick();
    void ConnectMenu();
    void ReportUnreadableBitmap(const QString& path);
    TDClockInfo* FindEntry() const;

    const QString programFolder_;
    TDClockInfo clock_; // the window's own settings; frmsrc, x, y unused
    QLabel* imgClock;
    QLabel* lblCity;
    QLabel* lblTime;
    QLabel* lblDate;
    DigitalClockMenu menu_;
    QTimer tmrClock;
    QList<TDClockInfo*>* clockList_ = nullptr;
};
