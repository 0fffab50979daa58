#include "board/board_outside_calls.h"

int BoardOutsideCalls::TotalNumWorldsCurrentlyPublished() {
    return 0;
}
