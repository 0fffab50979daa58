#include "board/board_outside_calls.h"

void BoardOutsideCalls::SendAppClose(double /*sessionLengthInSeconds*/) {}

void BoardOutsideCalls::SendAppOpenEvents() {}

void BoardOutsideCalls::ScheduleNotifications() {}

int BoardOutsideCalls::TotalNumWorldsCurrentlyPublished() {
    return 0;
}

double BoardOutsideCalls::TimeAtOpen() {
    return 0;
}

void BoardOutsideCalls::SetTimeAtOpen(double /*realtimeSinceStartup*/) {}
