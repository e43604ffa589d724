#pragma once

// `tempora --times [--utc YYYY-MM-DDTHH:MM] [--cities "Name;Name"]`: prints each city's
// local time, one line a city (name, TAB, local "YYYY-MM-DD HH:MM", TAB, UTC offset
// "+HH:MM", TAB, IANA zone or nothing), and ends. Needs no display.
bool IsTimesCommand(int argc, char* argv[]);
int RunTimesCommand(int argc, char* argv[]);
