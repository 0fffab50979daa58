#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/result.h"

namespace engine {

// The game's private data folder. Every name is fixed by the game: a plain
// file name ("data.json") or one of the fixed subfolders followed by a plain
// name ("cloud/slot.json", "shared/x.json"). Anything else - empty, absolute,
// "..", "." or hidden names, backslashes, other separators, control
// characters - is rejected, logged and fails as a value, so no outside text can
// turn into a path.
//
// Whole-file writes are atomic: a temporary file in the same folder is
// written, flushed and fsynced, then renamed over the target and the folder is
// fsynced, so a crash leaves either the old or the new file, never a torn one.
// A temporary left behind by a killed writer is removed by the next write of
// the same file. Nothing here throws.
class Storage {
  public:
    // Overrides the folder (--data-dir, tests). It is created on first write.
    static void SetDataFolder(const std::filesystem::path& folder);
    // Back to the default folder from the environment.
    static void ResetDataFolder();
    // $XDG_DATA_HOME/pomberly, else ~/.local/share/pomberly, unless overridden.
    static std::filesystem::path DataFolder();

    static bool IsValidName(std::string_view name);
    // The fixed subfolders a name may start with.
    static bool IsValidSubfolder(std::string_view subfolder);

    // True when the name is valid and a regular file of that name exists.
    static bool Exists(std::string_view name);

    // The longest file a reader takes unless its kind of file names another
    // limit; no file the game writes comes near it.
    static constexpr std::size_t kDefaultMaxBytes = std::size_t{1} << 20;

    // The whole file, or none. An unreadable or invalid name is logged as a
    // warning; a missing file only at debug level (first starts are normal).
    static std::optional<std::string> ReadText(std::string_view name,
                                               std::size_t maxBytes = kDefaultMaxBytes);
    // The whole file, or why not: Missing, InvalidName, Refused or Io. Only a
    // regular file of at most maxBytes is read; a link only to a file inside
    // the data folder.
    static Result<std::string> ReadTextResult(std::string_view name, std::size_t maxBytes = kDefaultMaxBytes);

    // Replaces the file atomically; creates the data folder and subfolder.
    static WriteResult WriteText(std::string_view name, std::string_view text);
    // Appends to the file (created when missing); for line logs, not atomic.
    static WriteResult AppendText(std::string_view name, std::string_view text);
    // Success when the file is gone afterwards, also when it never existed.
    static WriteResult Delete(std::string_view name);
    // Renames within the data folder, replacing an existing target.
    static WriteResult Rename(std::string_view from, std::string_view to);

    // How many damaged copies of one file are kept.
    static constexpr int kKeptDamagedCopies = 10;
    // Moves a file that could not be used out of the way, keeping it for a
    // person to look at: to name + ".corrupt", or while that is taken to
    // name + ".corrupt.2" and on up; when all are taken the last is replaced,
    // so the first damage and the latest are both kept. Answers the kept name.
    static Result<std::string> KeepDamaged(std::string_view name);
    // Keeps text the game could not use that has no file here (a copy read
    // from a service) under the same names, as if a file of that name had
    // been kept. Answers the kept name.
    static Result<std::string> KeepDamagedText(std::string_view name, std::string_view text);

    // Sorted names of the regular files in the data folder ("" ) or one of the
    // fixed subfolders, without temporaries. Empty when the folder is missing.
    static std::vector<std::string> List(std::string_view subfolder = {});
};

}  // namespace engine
