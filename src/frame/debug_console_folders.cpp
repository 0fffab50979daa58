// The storage listing: where the game keeps its files and where the older
// version kept its progress, for developers chasing a lost save.

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/documents_folder.h"
#include "engine/io/resources.h"
#include "engine/io/storage.h"
#include "frame/debug_console.h"
#include "progress/corona_data.h"

namespace {

// Where the older version's mobile build kept its private files.
constexpr const char* kOlderVersionDataFolder = "/data/data/com.quillmoor.pomberly/";

// Logs the folder's files or sub-folders; false, with the reason in the
// engine's log, when it cannot be listed.
bool ListFolder(const std::string& folder, bool folders) {
    DebugConsole::Log((folders ? "Listing folders in " : "Listing files in ") + folder);
    std::error_code error;
    std::vector<std::string> entries;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code kindError;
        const bool isFolder = it->is_directory(kindError);
        const bool isFile = it->is_regular_file(kindError);
        if (folders ? isFolder : isFile) entries.push_back(it->path().string());
    }
    if (error) {
        engine::Log::Error("Could not list " + folder + ": " + error.message());
        return false;
    }
    std::sort(entries.begin(), entries.end());
    for (const std::string& entry : entries) DebugConsole::Log(" -> " + entry);
    DebugConsole::Log("File listing end.");
    return true;
}

std::string WithoutFiles(std::string path) {
    for (std::size_t at = path.find("files"); at != std::string::npos; at = path.find("files", at)) {
        path.erase(at, 5);
    }
    return path;
}

}  // namespace

void DebugConsole::CheckCoronaProgress() {
    const std::string documents = engine::DocumentsFolder::Path().string();
    const bool inDocuments = documents.ends_with("Documents");
    const std::string coronaFile = inDocuments ? "progress.txt" : "Documents/progress.txt";
    const std::string dataFolder = engine::Storage::DataFolder().string();
    const std::string appFolder = engine::Resources::AssetsFolder().string();

    Log("Persistent data path: " + dataFolder);
    Log("Data path: " + appFolder);
    Log("Special folder personal: " + documents);
    Log("Special folder MyDocuments: " + documents);

    const bool listed = ListFolder(kOlderVersionDataFolder, false) && ListFolder(dataFolder, false) &&
                        ListFolder(appFolder, false) && ListFolder(dataFolder, true) &&
                        ListFolder(WithoutFiles(dataFolder), true);
    if (!listed) return;

    const engine::Result<std::string> text =
        engine::DocumentsFolder::ReadText(coronaFile, progress_records::CoronaData::kMaxFileBytes);
    if (text.ok()) {
        Log("SUCCESS: " + text.value());
    } else {
        Log("Could not read Corona file");
    }
}
