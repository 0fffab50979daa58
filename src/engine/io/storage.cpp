/*
 * Maps the game's fixed file names to paths in the data folder and runs file operations on them.
 * Names pass through Resolve, which logs and refuses bad ones, before a path is read or changed.
 * Writes and appends then go through InCreatedFolder, which makes the parent folder first.
 * Failures travel back as values, and the damaged-file methods build on Rename and WriteText, so
 * they follow the same rules.
 */
#include "engine/io/storage.h"

#include "engine/core/log.h"
#include "engine/io/file_names.h"
#include "engine/io/file_system.h"
#include "engine/io/folder_override.h"

namespace engine {

namespace {

// Adding an entry here also reserves its name: a top-level file may no longer be called that.
constexpr std::string_view kSubfolders[] = {"cloud", "shared"};

io_detail::FolderOverride chosenFolder;

// Turns a name into a full path or a failure that is already logged, so callers pass the failure
// on without logging it again. It touches nothing on disk beyond the link check.
Result<std::filesystem::path> Resolve(std::string_view name) {
    if (!Storage::IsValidName(name)) {
        std::string message = "storage: rejected file name " + io_detail::QuotedForLog(name);
        Log::Error(message);
        return Result<std::filesystem::path>::Failure(ErrorKind::InvalidName, std::move(message));
    }
    const std::filesystem::path folder = Storage::DataFolder();
    // A subfolder that is a link out of the data folder would take every
    // read and write of its files with it; the file's own link is checked
    // where it is read.
    if (const auto slash = name.find('/'); slash != std::string_view::npos) {
        // For "cloud/slot.json" the slash is at index 5, so the folder checked is "cloud".
        const std::filesystem::path subfolder = folder / std::string(name.substr(0, slash));
        if (io_detail::LeavesFolder(subfolder, folder)) {
            std::string message = "storage: " + subfolder.string() + " leads out of " + folder.string();
            Log::Error(message);
            return Result<std::filesystem::path>::Failure(ErrorKind::Refused, std::move(message));
        }
    }
    return Result<std::filesystem::path>::Success(folder / std::string(name));
}

// Logs a failure of the file operation itself and hands the result on unchanged.
WriteResult Logged(WriteResult result) {
    if (!result.ok()) Log::Error("storage: " + result.error());
    return result;
}

// Carries kind and message over to a WriteResult. It skips Logged because Resolve has already
// reported the failure.
WriteResult Rejected(const Result<std::filesystem::path>& resolved) {
    return WriteResult::Failure(resolved.kind(), resolved.error());
}

// Resolves the name and creates its folder before the operation runs on it.
template <typename Operation>
WriteResult InCreatedFolder(std::string_view name, Operation operation) {
    const auto path = Resolve(name);
    if (!path.ok()) return Rejected(path);
    // On a first start neither the data folder nor its subfolder may exist yet, and the operation
    // needs its parent folder in place.
    if (auto created = io_detail::CreateFolders(path.value().parent_path()); !created.ok()) {
        return Logged(std::move(created));
    }
    return Logged(operation(path.value()));
}

}  // namespace

void Storage::SetDataFolder(const std::filesystem::path& folder) {
    chosenFolder.Set(folder);
}

void Storage::ResetDataFolder() {
    chosenFolder.Clear();
}

std::filesystem::path Storage::DataFolder() {
    if (std::filesystem::path chosen = chosenFolder.Get(); !chosen.empty()) return chosen;
    std::filesystem::path base = io_detail::AbsolutePathFromEnvironment("XDG_DATA_HOME");
    if (base.empty()) base = io_detail::HomeFolder() / ".local" / "share";
    return base / "pomberly";
}

// With the fixed subfolders above, "cloud/slot.json" can pass, while "cloud" alone and
// "levels/x.json" are refused.
bool Storage::IsValidName(std::string_view name) {
    const auto slash = name.find('/');
    // A file named like a subfolder would block that subfolder.
    if (slash == std::string_view::npos) return io_detail::IsPlainName(name) && !IsValidSubfolder(name);
    return IsValidSubfolder(name.substr(0, slash)) && io_detail::IsPlainName(name.substr(slash + 1));
}

bool Storage::IsValidSubfolder(std::string_view subfolder) {
    for (const std::string_view fixed : kSubfolders) {
        if (subfolder == fixed) return true;
    }
    return false;
}

bool Storage::Exists(std::string_view name) {
    // An invalid name answers false like an absent file, but it also leaves an error in the log.
    const auto path = Resolve(name);
    if (!path.ok()) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(path.value(), error);
}

std::optional<std::string> Storage::ReadText(std::string_view name, std::size_t maxBytes) {
    auto result = ReadTextResult(name, maxBytes);
    if (result.ok()) return std::move(result).value();
    // ReadTextResult leaves a missing file unlogged and reports the other failures itself, so only
    // the missing case is handled here.
    if (result.missing()) Log::Debug("storage: " + result.error());
    return std::nullopt;
}

Result<std::string> Storage::ReadTextResult(std::string_view name, std::size_t maxBytes) {
    const auto path = Resolve(name);
    if (!path.ok()) return Result<std::string>::Failure(path.kind(), path.error());
    // The data folder goes along as the boundary for the file's own link, which Resolve does not
    // check.
    auto result = io_detail::ReadWholeFile(path.value(), {.maxBytes = maxBytes, .within = DataFolder()});
    if (!result.ok() && !result.missing()) Log::Warning("storage: " + result.error());
    return result;
}

WriteResult Storage::WriteText(std::string_view name, std::string_view text) {
    return InCreatedFolder(
        name, [&](const std::filesystem::path& path) { return io_detail::WriteFileAtomically(path, text); });
}

WriteResult Storage::AppendText(std::string_view name, std::string_view text) {
    return InCreatedFolder(
        name, [&](const std::filesystem::path& path) { return io_detail::AppendToFile(path, text); });
}

WriteResult Storage::Delete(std::string_view name) {
    // No folder is created here, since a deletion has no need of one.
    const auto path = Resolve(name);
    if (!path.ok()) return Rejected(path);
    return Logged(io_detail::RemoveFile(path.value()));
}

WriteResult Storage::Rename(std::string_view from, std::string_view to) {
    const auto source = Resolve(from);
    if (!source.ok()) return Rejected(source);
    // Both names are resolved before anything changes on disk, so a bad target leaves the source
    // where it was.
    const auto target = Resolve(to);
    if (!target.ok()) return Rejected(target);
    // The target may lie in a subfolder that does not exist yet, as when "a.json" moves to
    // "shared/a.json".
    if (auto created = io_detail::CreateFolders(target.value().parent_path()); !created.ok()) {
        return Logged(std::move(created));
    }
    return Logged(io_detail::RenameFile(source.value(), target.value()));
}

namespace {

// The first free name of name's kept copies, or the last when all are taken.
std::string NextDamagedName(std::string_view name) {
    std::string kept;
    for (int copy = 1; copy <= Storage::kKeptDamagedCopies; ++copy) {
        kept = std::string(name) + ".corrupt" + (copy == 1 ? std::string() : "." + std::to_string(copy));
        std::error_code error;
        // Whatever holds the name, even a pipe or a dangling link, is a kept copy.
        if (!std::filesystem::exists(std::filesystem::symlink_status(Storage::DataFolder() / kept, error))) break;
    }
    return kept;
}

// Pairs the outcome of the rename or write with the chosen name, so the name is returned only when
// the copy was really made.
Result<std::string> KeptAs(std::string kept, const WriteResult& written) {
    if (!written.ok()) return Result<std::string>::Failure(written.kind(), written.error());
    return Result<std::string>::Success(std::move(kept));
}

}  // namespace

Result<std::string> Storage::KeepDamaged(std::string_view name) {
    const auto source = Resolve(name);
    if (!source.ok()) return Result<std::string>::Failure(source.kind(), source.error());
    // The suffix goes on the end, so "cloud/slot.json" keeps its copy in the same subfolder.
    std::string kept = NextDamagedName(name);
    const WriteResult renamed = Rename(name, kept);
    return KeptAs(std::move(kept), renamed);
}

Result<std::string> Storage::KeepDamagedText(std::string_view name, std::string_view text) {
    // The resolved path itself is not used; this call only checks the name before a copy name is
    // built from it.
    const auto source = Resolve(name);
    if (!source.ok()) return Result<std::string>::Failure(source.kind(), source.error());
    std::string kept = NextDamagedName(name);
    const WriteResult written = WriteText(kept, text);
    return KeptAs(std::move(kept), written);
}

std::vector<std::string> Storage::List(std::string_view subfolder) {
    // An empty subfolder means the data folder itself, which skips both the name check and the
    // link check.
    if (!subfolder.empty() && !IsValidSubfolder(subfolder)) {
        Log::Error("storage: rejected folder name " + io_detail::QuotedForLog(subfolder));
        return {};
    }
    const std::filesystem::path folder = DataFolder() / std::string(subfolder);
    if (!subfolder.empty() && io_detail::LeavesFolder(folder, DataFolder())) {
        Log::Error("storage: " + folder.string() + " leads out of " + DataFolder().string());
        return {};
    }
    auto names = io_detail::ListEntries(folder, io_detail::EntryKind::File);
    // Hidden entries are temporaries of writes in progress or not ours.
    std::erase_if(names, [](const std::string& name) { return name.starts_with('.'); });
    return names;
}

}  // namespace engine
