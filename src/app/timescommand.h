#pragma once

// `tempora --times [--utc YYYY-MM-DDTHH:MM] [--cities "Name;Name"]`: prints each city's
// local time, one line a city (name, TAB, local "YYYY-MM-DD HH:MM", TAB, UTC offset
// "+HH:MM", TAB, IANA zone or nothing), and ends. Needs no display. Several --utc print
// one block a moment, in the order given, each after an empty line but the first.
bool IsTimesCommand(int argc, char* argv[]);
int RunTimesCommand(int argc, char* argv[]);
