/*
 * An empty body that lets callers link and run unchanged.
 */
#include "board/board_outside_calls.h"

void BoardOutsideCalls::ScheduleNotifications() {}
