#pragma once

#include <QString>

class QComboBox;

// The editor's list of reminder sounds: the sounds that ship in the program's "sounds"
// folder, "No sound", and any other wave file the user browsed to or a reminder names.
// Each entry keeps the file's full path; "No sound" keeps an empty one, as the reminder
// file has always written a reminder without sound.

// The first shipped sound by name: what a new reminder plays unless the user chooses
// otherwise. Empty when no sound ships.
QString DefaultSound();

void FillSoundChoice(QComboBox* box);
// Selects the entry of `path`, adding one for a file the list does not hold yet.
void SelectSound(QComboBox* box, const QString& path);
QString ChosenSound(const QComboBox* box);
