#include "engine/io/json.h"

#include "engine/core/log.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

namespace json_detail {

void ThrowMismatch(const Json& value, std::string_view expected) {
    throw FieldError({}, "expected " + std::string(expected) + ", got " + value.type_name());
}

void LogClamped(const Json& value, const std::string& kept) {
    Log::Warning("json: " + value.dump() + " does not fit its field; using " + kept);
}

void RequireObject(const Json& value) {
    if (!value.is_object()) ThrowMismatch(value, "an object");
}

std::string JoinPath(std::string_view head, const std::string& tail) {
    if (tail.empty()) return std::string(head);
    if (tail.front() == '[') return std::string(head) + tail;
    return std::string(head) + "." + tail;
}

}  // namespace json_detail

namespace {

// A first pass over the text that only follows the nesting and counts the
// keys of each object, stopping at the first bracket too deep or key too
// many. The parser's own callback cannot serve: it rescans each array as
// every element ends, quadratic in a long list.
class ShapeCheck : public nlohmann::json_sax<Json> {
  public:
    explicit ShapeCheck(int maxDepth) : maxDepth_(maxDepth) {}
    const std::optional<std::string>& problem() const { return problem_; }

    bool start_object(std::size_t) override { return Open(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t&) override {
        if (++members_.back() <= kMaxJsonObjectMembers) return true;
        problem_ = "an object of more than " + std::to_string(kMaxJsonObjectMembers) + " keys";
        return false;
    }
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    // The real parse reports syntax errors with its full message.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    bool Open() {
        if (static_cast<int>(members_.size()) < maxDepth_) {
            members_.push_back(0);
            return true;
        }
        problem_ = "nested deeper than " + std::to_string(maxDepth_) + " arrays and objects";
        return false;
    }
    bool Close() {
        members_.pop_back();
        return true;
    }

    int maxDepth_;
    // Keys read so far in each open object or array (arrays stay at 0).
    std::vector<std::size_t> members_;
    std::optional<std::string> problem_;
};

}  // namespace

Result<Json> ParseJson(std::string_view text, int maxDepth) {
    ShapeCheck shape(maxDepth);
    Json::sax_parse(text.begin(), text.end(), &shape);
    if (shape.problem()) return Result<Json>::Failure(ErrorKind::Parse, *shape.problem());
    try {
        return Result<Json>::Success(Json::parse(text.begin(), text.end()));
    } catch (const Json::exception& error) {
        return Result<Json>::Failure(ErrorKind::Parse, error.what());
    }
}

}  // namespace engine
