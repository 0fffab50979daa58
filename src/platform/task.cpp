/*
 * Turns a task status into its name; a value outside the three enumerators comes back as
 * "Unknown".
 */
#include "platform/task.h"

namespace platform {

const char* TaskStatusName(TaskStatus status) {
    switch (status) {
        case TaskStatus::Completed:
            return "Completed";
        case TaskStatus::Faulted:
            return "Faulted";
        case TaskStatus::Canceled:
            return "Canceled";
    }
    return "Unknown";
}

}  // namespace platform
