/*
 * Asks whether to remove a clock and returns true at once while the ConfirmClockRemoval flag is
 * off. The flag is turned off only when the user both removes the clock and checks the box.
 */
#include "clockremoval.h"

#include "settingsvalues.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

bool AskToRemoveClock(QWidget* clock, const QString& cityLabel) {
    if (!ReadFlag(Settings::ConfirmClockRemoval))
        return true;
    // On the heap: the clock, its parent, may be gone by the time the question returns.
    const QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::Question, QStringLiteral("Remove Clock"),
                        QStringLiteral("Remove the clock of %1 from the desktop?").arg(cityLabel),
                        QMessageBox::NoButton, clock);
    QPushButton* remove = box->addButton(QStringLiteral("&Remove"), QMessageBox::AcceptRole);
    box->addButton(QMessageBox::Cancel);
    box->setDefaultButton(remove);
    box->setCheckBox(new QCheckBox(QStringLiteral("Don't ask again")));
    box->exec();
    // exec runs a nested event loop, so the clock may be deleted meanwhile; the box is deleted
    // with it as its child, the QPointer turns null, and this counts as not removing.
    if (!box)
        return false;
    const bool removed = box->clickedButton() == remove;
    if (removed && box->checkBox()->isChecked())
        WriteFlag(Settings::ConfirmClockRemoval, false);
    // Deleted here so that the box does not live on as a child of the clock.
    delete box.data();
    return removed;
}
