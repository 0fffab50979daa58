#include "engine/app/input_script.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/app/input.h"

namespace engine {
namespace {

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        std::size_t end = line.find_first_of(" \t\r", start);
        if (end == std::string_view::npos) end = line.size();
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

template <typename T>
bool ReadNumber(std::string_view word, T& value) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc{} && end == word.data() + word.size();
}

std::optional<PointerEvent::Kind> ReadKind(std::string_view word) {
    if (word == "down") return PointerEvent::Kind::Down;
    if (word == "up") return PointerEvent::Kind::Up;
    if (word == "move") return PointerEvent::Kind::Move;
    return std::nullopt;
}

}  // namespace

const char* InputScript::kFormatHelp =
    "one pointer event a line: FRAME X Y down|up|move\n"
    "  FRAME counts from 0 (the first frame) and never goes backwards;\n"
    "  X Y are window pixels from the top left; '#' starts a comment line";

Result<InputScript> InputScript::Parse(std::string_view text) {
    InputScript script;
    int lineNumber = 0;
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;

        const std::vector<std::string_view> words = Words(line);
        if (words.empty() || words.front().starts_with('#')) continue;
        const auto fail = [&](std::string_view why) {
            return Result<InputScript>::Failure(ErrorKind::Parse,
                                                fmt::format("line {}: {}: \"{}\"", lineNumber, why, line));
        };
        if (words.size() != 4) return fail("expected FRAME X Y down|up|move");

        ScriptedPointerEvent scripted;
        if (!ReadNumber(words[0], scripted.frame) || scripted.frame < 0) return fail("bad frame");
        if (!ReadNumber(words[1], scripted.event.x) || !ReadNumber(words[2], scripted.event.y) ||
            !std::isfinite(scripted.event.x) || !std::isfinite(scripted.event.y)) {
            return fail("bad position");
        }
        const std::optional<PointerEvent::Kind> kind = ReadKind(words[3]);
        if (!kind) return fail("bad action");
        scripted.event.kind = *kind;
        if (!script.events_.empty() && scripted.frame < script.events_.back().frame) {
            return fail("frame goes backwards");
        }
        script.events_.push_back(scripted);
    }
    return Result<InputScript>::Success(std::move(script));
}

Result<InputScript> InputScript::Load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return Result<InputScript>::Failure(ErrorKind::Missing, "cannot open input script " + file.string());
    }
    std::ostringstream text;
    text << stream.rdbuf();
    Result<InputScript> parsed = Parse(text.str());
    if (parsed.ok()) return parsed;
    return Result<InputScript>::Failure(parsed.kind(), file.string() + ", " + parsed.error());
}

void InputScript::Deliver(long long frame) const {
    const auto first =
        std::lower_bound(events_.begin(), events_.end(), frame,
                         [](const ScriptedPointerEvent& e, long long f) { return e.frame < f; });
    for (auto it = first; it != events_.end() && it->frame == frame; ++it) Input::Queue(it->event);
}

}  // namespace engine
