#include "engine/io/json.h"

namespace engine {

namespace json_detail {

void ThrowMismatch(const Json& value, std::string_view expected) {
    throw FieldError({}, "expected " + std::string(expected) + ", got " + value.type_name());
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

// A first pass over the text that only follows the nesting, stopping at the
// first bracket too deep. The parser's own callback cannot serve: it rescans
// each array as every element ends, quadratic in a long list.
class NestingCheck : public nlohmann::json_sax<Json> {
  public:
    explicit NestingCheck(int maxDepth) : maxDepth_(maxDepth) {}
    bool tooDeep() const { return tooDeep_; }

    bool start_object(std::size_t) override { return Open(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }
    // The real parse reports syntax errors with its full message.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    bool Open() {
        tooDeep_ = ++depth_ > maxDepth_;
        return !tooDeep_;
    }
    bool Close() {
        --depth_;
        return true;
    }

    int maxDepth_;
    int depth_ = 0;
    bool tooDeep_ = false;
};

}  // namespace

Result<Json> ParseJson(std::string_view text, int maxDepth) {
    NestingCheck nesting(maxDepth);
    Json::sax_parse(text.begin(), text.end(), &nesting);
    if (nesting.tooDeep()) {
        return Result<Json>::Failure(
            ErrorKind::Parse, "nested deeper than " + std::to_string(maxDepth) + " arrays and objects");
    }
    try {
        return Result<Json>::Success(Json::parse(text.begin(), text.end()));
    } catch (const Json::exception& error) {
        return Result<Json>::Failure(ErrorKind::Parse, error.what());
    }
}

}  // namespace engine
