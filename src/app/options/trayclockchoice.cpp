/*
 * Maps a check box and a two-item combo box onto the three TrayClock values. Unchecked is Off;
 * checked gives LocalTime or FirstBalloonCity by combo index 0 or 1. SetChoice and Choice convert
 * between the widgets and the value, and UpdateEnabled keeps the combo usable only while the box
 * is checked. Only the user's own clicks and picks emit Edited.
 */
#include "trayclockchoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>

TrayClockChoice::TrayClockChoice() : QGroupBox(QStringLiteral(" Tray Icon ")) {
    setObjectName(QStringLiteral("gbTrayIcon"));
    cbTrayTime_ = new QCheckBox(QStringLiteral("Show the time in the tray icon:"));
    cbTrayTime_->setObjectName(QStringLiteral("cbTrayTime"));
    cboTrayTime_ = new QComboBox;
    cboTrayTime_->setObjectName(QStringLiteral("cboTrayTime"));
    // In the order of the stored values after "none".
    cboTrayTime_->addItems({QStringLiteral("Local time"), QStringLiteral("First balloon city")});
    auto* row = new QHBoxLayout(this);
    row->addWidget(cbTrayTime_);
    row->addWidget(cboTrayTime_);
    row->addStretch();
    UpdateEnabled();
    // Connected to clicked rather than toggled, so the setChecked in SetChoice neither emits
    // Edited nor runs this lambda.
    connect(cbTrayTime_, &QCheckBox::clicked, this, [this] {
        UpdateEnabled();
        emit Edited();
    });
    // activated fires only on a user pick, not on setCurrentIndex.
    connect(cboTrayTime_, &QComboBox::activated, this, &TrayClockChoice::Edited);
}

void TrayClockChoice::SetChoice(TrayClock shown) {
    cbTrayTime_->setChecked(shown != TrayClock::Off);
    // Off also selects index 0, so the combo shows "Local time" once the box is checked.
    cboTrayTime_->setCurrentIndex(shown == TrayClock::FirstBalloonCity ? 1 : 0);
    // setChecked does not emit clicked, so the enabled state is refreshed here.
    UpdateEnabled();
}

TrayClock TrayClockChoice::Choice() const {
    if (!cbTrayTime_->isChecked())
        return TrayClock::Off;
    return cboTrayTime_->currentIndex() == 1 ? TrayClock::FirstBalloonCity : TrayClock::LocalTime;
}

void TrayClockChoice::UpdateEnabled() {
    cboTrayTime_->setEnabled(cbTrayTime_->isChecked());
}
