/*
 * Turns a status number into the cloud button's text and sprite; kError has no case of its own and
 * shares the default with unknown numbers.
 */
#include "services/cloud_save_status.h"

namespace CloudSaveStatus {

Look LookOf(std::int32_t status) {
    switch (status) {
        case kIdle:
            return {"Cloud Backup", Symbol::fail};
        case kSaved:
            return {"Progress Saved", Symbol::success};
        case kConnecting:
            return {"Connecting...", Symbol::wait};
        case kSyncing:
            return {"Syncing...", Symbol::wait};
        default:
            return {"Connection Error", Symbol::fail};
    }
}

}  // namespace CloudSaveStatus
