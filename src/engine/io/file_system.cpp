/*
 * Wraps the POSIX file calls behind results that carry an error kind and a message instead of
 * throwing. Reads go through one descriptor, which is checked for type and size before its bytes
 * are taken. Replacing a file goes through a synced temporary and a rename, so a reader finds
 * either the old content or the new. Helpers in the unnamed namespaces hand back errno values or
 * ready failures, and the public functions turn these into results.
 */
#include "engine/io/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>

namespace engine::io_detail {

namespace {

std::string ErrnoText(int error) {
    return std::strerror(error);
}

WriteResult WriteFailure(std::string_view what, const std::filesystem::path& path, int error) {
    return WriteResult::Failure(ErrorKind::Io,
                                std::string(what) + " " + path.string() + ": " + ErrnoText(error));
}

// Closes a descriptor on every path out of a function.
class FileDescriptor {
  public:
    // Takes ownership of the descriptor. A negative value from a failed open is accepted, and the
    // destructor then leaves it alone.
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closing can report a delayed write error, so the caller checks it.
    int Close() {
        const int result = ::close(fd_);
        // Forgetting the number keeps the destructor from closing it a second time, when another
        // thread may already have been given the same number.
        fd_ = -1;
        return result;
    }

  private:
    int fd_;
};

// Returns 0 or the errno of the failed write. One write may take only part of the text: if 4096 of
// 10000 bytes go out, the loop goes on with the remaining 5904.
int WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) return errno;
    // Some file systems cannot sync a folder; the rename itself has happened.
    if (::fsync(fd.get()) != 0 && errno != EINVAL) return errno;
    return 0;
}

// For "progress.txt" this gives ".progress.txt.tmp.". The leading dot keeps temporaries apart from
// the game's own files, since IsPlainName refuses such names.
std::string TempPrefix(const std::filesystem::path& target) {
    return "." + target.filename().string() + ".tmp.";
}

// A temporary is named <prefix><pid>.<random>; one whose writer is gone can
// never be renamed, so it is only litter.
void RemoveStaleTemporaries(const std::filesystem::path& target) {
    const std::filesystem::path folder = target.parent_path();
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    const std::string prefix = TempPrefix(target);
    const pid_t self = ::getpid();
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(prefix)) continue;
        const std::string_view rest = name.substr(prefix.size());
        pid_t owner = 0;
        // Parsing stops at the dot after the pid, so "1234.abcdef" gives owner 1234. Names without
        // a leading number are left alone, and so are this process's own, which another thread may
        // still be writing.
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), owner);
        if (error != std::errc() || end == rest.data() || owner == self) continue;
        // Signal 0 delivers nothing and only asks whether the process exists. Just ESRCH proves it
        // gone; EPERM means it lives under another user, so its file stays.
        if (::kill(owner, 0) != 0 && errno == ESRCH) {
            ::unlink((folder / std::string(name)).c_str());
        }
    }
    ::closedir(dir);
}

}  // namespace

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return std::filesystem::path("/");
}

std::filesystem::path AbsolutePathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // The first-character test turns away an empty value as well as a relative one.
    if (value == nullptr || value[0] != '/') return {};
    return value;
}

namespace {

Result<std::string> ReadFailure(ErrorKind kind, const std::filesystem::path& path, const std::string& why) {
    return Result<std::string>::Failure(kind, "cannot read " + path.string() + ": " + why);
}

// Whether `inner`, already resolved, lies in the resolved `folder`.
bool IsInside(const std::filesystem::path& inner, const std::filesystem::path& folder) {
    // Compares whole components, not characters: "/home/docs2/x" is not inside "/home/docs",
    // because "docs2" differs from "docs". The folder itself does not count as inside either,
    // since at least one component must be left over.
    const auto [folderEnd, innerAt] = std::mismatch(folder.begin(), folder.end(), inner.begin(), inner.end());
    return folderEnd == folder.end() && innerAt != inner.end();
}

// None when the path is no link or a link to a file inside the folder.
std::optional<Result<std::string>> LinkProblem(const std::filesystem::path& path,
                                               const std::filesystem::path& folder) {
    struct stat info {};
    // When lstat fails no problem is reported here, so that the open that follows gives the error
    // its proper kind.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return std::nullopt;
    std::error_code error;
    const std::filesystem::path target = std::filesystem::canonical(path, error);
    if (error) return ReadFailure(ErrorKind::Missing, path, "a link to nothing");
    const std::filesystem::path resolvedFolder = std::filesystem::canonical(folder, error);
    if (error || !IsInside(target, resolvedFolder)) {
        return ReadFailure(ErrorKind::Refused, path, "a link out of " + folder.string());
    }
    return std::nullopt;
}

}  // namespace

bool LeavesFolder(const std::filesystem::path& inner, const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::canonical(inner, error);
    if (error) return false;  // nothing there to leave through
    const std::filesystem::path resolvedFolder = std::filesystem::canonical(folder, error);
    // A folder that cannot be resolved counts as left, so the doubtful case is answered with true.
    return error || !IsInside(resolved, resolvedFolder);
}

Result<std::string> ReadWholeFile(const std::filesystem::path& path, const ReadLimits& limits) {
    if (!limits.within.empty()) {
        if (auto problem = LinkProblem(path, limits.within)) return std::move(*problem);
    }
    // Non-blocking, so that opening a pipe returns at once; a regular file reads as usual.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) {
        // Keep errno at once, as later library calls may overwrite it.
        const int error = errno;
        const ErrorKind kind = (error == ENOENT || error == ENOTDIR) ? ErrorKind::Missing : ErrorKind::Io;
        return ReadFailure(kind, path, ErrnoText(error));
    }
    struct stat info {};
    // Asking the open descriptor rather than the path ensures that the file checked is the one
    // read, even if the name is replaced meanwhile.
    if (::fstat(fd.get(), &info) != 0) return ReadFailure(ErrorKind::Io, path, ErrnoText(errno));
    if (!S_ISREG(info.st_mode)) return ReadFailure(ErrorKind::Refused, path, "not a regular file");
    const std::string tooLong = "longer than " + std::to_string(limits.maxBytes) + " bytes";
    // Checked before the reserve below, so an oversized file never causes a large allocation.
    if (static_cast<std::uintmax_t>(info.st_size) > limits.maxBytes) {
        return ReadFailure(ErrorKind::Refused, path, tooLong);
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    while (true) {
        const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            const int error = errno;
            if (error == EINTR) continue;
            return ReadFailure(ErrorKind::Io, path, ErrnoText(error));
        }
        // A file that grows while it is read is held to the same limit.
        if (static_cast<std::size_t>(count) > limits.maxBytes - text.size()) {
            return ReadFailure(ErrorKind::Refused, path, tooLong);
        }
        // Appending only what passed the check keeps text.size() within maxBytes, so the unsigned
        // subtraction above cannot wrap. With a limit of 100000 and 65536 bytes held, the next
        // block may bring at most 34464.
        text.append(buffer, static_cast<std::size_t>(count));
    }
    return Result<std::string>::Success(std::move(text));
}

WriteResult WriteFileAtomically(const std::filesystem::path& target, std::string_view text) {
    RemoveStaleTemporaries(target);
    // The temporary sits in the target's own folder because rename cannot cross file systems.
    // mkostemp replaces the X's in this string, which then holds the real name for the rename and
    // the unlink.
    std::string tempPath =
        (target.parent_path() / (TempPrefix(target) + std::to_string(::getpid()) + ".XXXXXX")).string();
    FileDescriptor fd(::mkostemp(tempPath.data(), O_CLOEXEC));
    if (fd.get() < 0) return WriteFailure("cannot create a temporary file for", target, errno);

    int error = WriteAll(fd.get(), text);
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete content. Each step runs only if the earlier ones succeeded, except the close, and
    // error keeps the first failure.
    if (error == 0 && ::fsync(fd.get()) != 0) error = errno;
    if (fd.Close() != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(tempPath.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(tempPath.c_str());
        return WriteFailure("cannot write", target, error);
    }
    if (const int syncError = SyncFolder(target.parent_path()); syncError != 0) {
        // The target already holds the new text at this point, so this failure does not mean that
        // the old content survived.
        return WriteFailure("wrote but cannot sync the folder of", target, syncError);
    }
    return WriteResult::Success();
}

// Writes straight to the target, creating it for the owner alone if needed. A failure part way can
// leave some of the text appended.
WriteResult AppendToFile(const std::filesystem::path& target, std::string_view text) {
    FileDescriptor fd(::open(target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600));
    if (fd.get() < 0) return WriteFailure("cannot open", target, errno);
    if (const int error = WriteAll(fd.get(), text); error != 0)
        return WriteFailure("cannot append to", target, error);
    if (fd.Close() != 0) return WriteFailure("cannot append to", target, errno);
    return WriteResult::Success();
}

WriteResult RenameFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        const int error = errno;
        const ErrorKind kind = error == ENOENT ? ErrorKind::Missing : ErrorKind::Io;
        return WriteResult::Failure(
            kind, "cannot rename " + from.string() + " to " + to.string() + ": " + ErrnoText(error));
    }
    int error = SyncFolder(to.parent_path());
    // A move between folders changes both, so both are synced; within one folder a single sync is
    // enough.
    if (error == 0 && from.parent_path() != to.parent_path()) error = SyncFolder(from.parent_path());
    if (error != 0) return WriteFailure("renamed but cannot sync the folder of", to, error);
    return WriteResult::Success();
}

WriteResult RemoveFile(const std::filesystem::path& target) {
    // A file that is already gone counts as deleted, so the call can be repeated.
    if (::unlink(target.c_str()) != 0 && errno != ENOENT) return WriteFailure("cannot delete", target, errno);
    return WriteResult::Success();
}

WriteResult CreateFolders(const std::filesystem::path& folder) {
    std::error_code error;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(folder, error);
    if (error) {
        return WriteResult::Failure(ErrorKind::Io,
                                    "cannot create " + folder.string() + ": " + error.message());
    }
    return WriteResult::Success();
}

std::vector<std::string> ListEntries(const std::filesystem::path& folder, EntryKind kind) {
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    // A failed open or step sets error and ends the loop without throwing. Names gathered before a
    // failed step are still returned.
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        // Kept apart from error, so that one entry whose status cannot be read is skipped instead
        // of ending the listing.
        std::error_code statusError;
        const bool isFolder = it->is_directory(statusError);
        const bool isFile = it->is_regular_file(statusError);
        if ((kind == EntryKind::Folder && isFolder) || (kind == EntryKind::File && isFile)) {
            names.push_back(it->path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine::io_detail
