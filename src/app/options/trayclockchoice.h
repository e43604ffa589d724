#pragma once

#include "options.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;

// The options dialog's choice of a time in the tray icon: none, the local time, or the
// first balloon city's.
class TrayClockChoice : public QGroupBox {
    Q_OBJECT
public:
    TrayClockChoice();

    void SetChoice(TrayClock shown);
    TrayClock Choice() const;

signals:
    // The user changed the choice.
    void Edited();

private:
    void UpdateEnabled();

    QCheckBox* cbTrayTime_ = nullptr;
    QComboBox* cboTrayTime_ = nullptr;
};
