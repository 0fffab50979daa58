#include "services/unreadable_cloud_copy.h"

#include <string>

#include "engine/io/storage.h"
#include "frame/debug_console.h"
#include "services/cloud_save_manager.h"

namespace UnreadableCloudCopy {
namespace {

bool AlreadyKept(std::string_view text) {
    const std::string prefix = std::string(kKeptName) + ".corrupt";
    for (const std::string& name : engine::Storage::List()) {
        if (!name.starts_with(prefix)) continue;
        if (engine::Storage::ReadText(name) == text) return true;
    }
    return false;
}

}  // namespace

bool KeepIfUnreadable(std::string_view text, std::string_view source) {
    if (text.empty() || CloudSaveManager::GetProgressHighness(text) >= 0) return false;
    std::string where = "kept before";
    if (!AlreadyKept(text)) {
        const auto kept = engine::Storage::KeepDamagedText(kKeptName, text);
        where = kept.ok() ? "kept as " + (engine::Storage::DataFolder() / kept.value()).string()
                          : "could not be kept: " + kept.error();
    }
    DebugConsole::LogWarning("[CloudSave] The " + std::string(source) +
                             " cannot be read by this version and is not overwritten; its text " + where);
    return true;
}

}  // namespace UnreadableCloudCopy
