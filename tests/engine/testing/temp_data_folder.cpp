/*
 * Creates a unique directory, points Storage at it, and undoes both on destruction. Prefs is reset
 * after each switch of folder, so values held from one folder do not carry over into the next.
 */
#include "engine/testing/temp_data_folder.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "engine/io/prefs.h"
#include "engine/io/storage.h"

namespace engine::testing {

TempDataFolder::TempDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pomberly-test-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so pattern holds the real name only after this call.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed for " + pattern);
    path_ = pattern;
    Storage::SetDataFolder(path_);
    Prefs::Reset();
}

TempDataFolder::~TempDataFolder() {
    Storage::ResetDataFolder();
    Prefs::Reset();
    std::error_code error;
    // The error_code overloads keep the destructor from throwing. The root comes first, since it
    // must be readable before it can be listed.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 error);
    for (auto it = std::filesystem::recursive_directory_iterator(path_, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        std::error_code ignored;
        // Directories are enough: deleting a file needs write access to its folder, not to the
        // file. The iterator enters a directory on the next increment, after its permissions are
        // widened.
        if (it->is_directory(ignored)) {
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
    }
    std::filesystem::remove_all(path_, error);
}

void TempDataFolder::WriteRaw(std::string_view name, std::string_view text) const {
    const std::filesystem::path file = PathOf(name);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::string TempDataFolder::ReadRaw(std::string_view name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + PathOf(name).string());
    std::ostringstream text;
    // Copies the bytes unchanged; an empty file yields an empty string.
    text << in.rdbuf();
    return text.str();
}

}  // namespace engine::testing
