#include "board/board_outside_calls.h"

void BoardOutsideCalls::ScheduleNotifications() {}

int BoardOutsideCalls::TotalNumWorldsCurrentlyPublished() {
    return 0;
}
