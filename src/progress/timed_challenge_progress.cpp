/*
 * Resolves a record's stored type text to its enum member, logging an error and returning null
 * when the lookup finds none.
 */
#include "progress/timed_challenge_progress.h"

#include "frame/debug_console.h"
#include "frame/timed_challenge_type_string_enum.h"

namespace progress_records {

const TimedChallengeTypeStringEnum* TimedChallengeProgress::GetStringEnumType() const {
    const TimedChallengeTypeStringEnum* member = TimedChallengeTypeStringEnum::FromStringValue(type);
    if (member == nullptr) DebugConsole::LogError("No such TimedChallengeTypeStringEnum: " + type);
    return member;
}

}  // namespace progress_records
