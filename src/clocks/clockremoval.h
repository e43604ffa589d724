#pragma once

class QString;
class QWidget;

// Whether the clock showing `cityLabel` is to be removed: asks once, with a "Don't ask
// again" check box, unless the user has checked it before. The check box counts only
// when the user removes the clock: after Cancel the next Remove asks again.
bool AskToRemoveClock(QWidget* clock, const QString& cityLabel);
