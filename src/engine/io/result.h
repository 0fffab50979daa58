#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// Why an operation failed, for callers that react differently to a missing
// file than to a broken one.
enum class ErrorKind {
    None,
    Missing,      // the file (or folder) does not exist
    InvalidName,  // the name is not one the game may use
    Io,           // the system refused: permissions, full disk, a folder in the way...
    Refused,      // not a file the game reads: a pipe, device or folder, a link out of its
                  // folder, or longer than its kind of file may be
    Parse,        // the text is not JSON
    Type,         // the JSON does not fit the record
};

// A value or the reason there is none. Failures are values so that file and
// parse errors never unwind into game code.
template <typename T>
class [[nodiscard]] Result {
  public:
    static Result Success(T value) { return Result(std::move(value)); }
    static Result Failure(ErrorKind kind, std::string message) { return Result(kind, std::move(message)); }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }

    // Only valid when ok().
    const T& value() const& { return *value_; }
    T& value() & { return *value_; }
    T&& value() && { return std::move(*value_); }

    T value_or(T fallback) const& { return ok() ? *value_ : std::move(fallback); }

    // Empty when ok().
    const std::string& error() const { return error_; }
    ErrorKind kind() const { return kind_; }
    bool missing() const { return kind_ == ErrorKind::Missing; }

  private:
    explicit Result(T value) : value_(std::move(value)) {}
    Result(ErrorKind kind, std::string message) : kind_(kind), error_(std::move(message)) {}

    std::optional<T> value_;
    ErrorKind kind_ = ErrorKind::None;
    std::string error_;
};

// The outcome of a write, delete or rename: success, or the reason it failed.
class WriteResult {
  public:
    static WriteResult Success() { return WriteResult(ErrorKind::None, {}); }
    static WriteResult Failure(ErrorKind kind, std::string message) {
        return WriteResult(kind, std::move(message));
    }

    bool ok() const { return kind_ == ErrorKind::None; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return error_; }
    ErrorKind kind() const { return kind_; }

  private:
    WriteResult(ErrorKind kind, std::string message) : kind_(kind), error_(std::move(message)) {}

    ErrorKind kind_;
    std::string error_;
};

}  // namespace engine
