#pragma once

// `tempora --sun [--date YYYY-MM-DD] [--cities "Name;Name"]`: prints each city's sunrise,
// sunset and day length on a local date (the city's date now, or the one given), one line
// a city: name, TAB, "YYYY-MM-DD", TAB, sunrise "HH:MM", TAB, sunset "HH:MM", TAB, day
// length "HH:MM". A date on which the sun does not rise or set has "polar day" or "polar
// night" in place of the two times. Needs no display.
bool IsSunCommand(int argc, char* argv[]);
int RunSunCommand(int argc, char* argv[]);
