/*
 * Turns a text script into pointer and typing events and feeds them to Input at their frame
 * numbers. Parse reads line by line and stops at the first bad one, Load adds reading a file and
 * naming it in errors, and Deliver queues one frame's events. Parse keeps both lists in frame
 * order, which Deliver's search depends on.
 */
#include "engine/app/input_script.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/app/input.h"
#include "engine/io/file_system.h"

namespace engine {
namespace {

// The words are views into the line, not copies. RestAfter depends on that to find a word's place
// by pointer difference.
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
    // The whole word has to be used up, so "12x" is refused and not read as 12.
    return error == std::errc{} && end == word.data() + word.size();
}

std::optional<PointerEvent::Kind> ReadKind(std::string_view word) {
    if (word == "down") return PointerEvent::Kind::Down;
    if (word == "up") return PointerEvent::Kind::Up;
    if (word == "move") return PointerEvent::Kind::Move;
    return std::nullopt;
}

// What follows a word of the line and the one space after it, without the
// carriage return of a CRLF file.
std::string_view RestAfter(std::string_view line, std::string_view word) {
    std::string_view rest = line.substr(static_cast<std::size_t>(word.data() - line.data()) + word.size());
    // The carriage return goes first, so "5 text" in a CRLF file leaves nothing and is reported as
    // missing its string. After that one separator is dropped and further spaces are kept: two
    // spaces before "hi" give " hi".
    if (rest.ends_with('\r')) rest.remove_suffix(1);
    if (!rest.empty()) rest.remove_prefix(1);
    return rest;
}

// A keyboard types no control characters.
bool IsTypeable(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, the bytes of UTF-8 letters beyond ASCII are negative and would
        // pass for control characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

template <typename Entry, typename Fn>
void ForEachOfFrame(const std::vector<Entry>& entries, long long frame, Fn&& fn) {
    // Binary search for the frame's first entry; the entries must be sorted by frame. A frame
    // without entries calls nothing.
    const auto first = std::lower_bound(entries.begin(), entries.end(), frame,
                                        [](const Entry& e, long long f) { return e.frame < f; });
    for (auto it = first; it != entries.end() && it->frame == frame; ++it) fn(*it);
}

}  // namespace

const char* InputScript::kFormatHelp =
    "one event a line: FRAME X Y down|up|move, or FRAME text STRING\n"
    "  FRAME counts from 0 (the first frame) and never goes backwards;\n"
    "  X Y are window pixels from the top left; STRING (the rest of the line)\n"
    "  is typed into the focused input field; '#' starts a comment line";

Result<InputScript> InputScript::Parse(std::string_view text) {
    InputScript script;
    long long lastFrame = 0;
    int lineNumber = 0;
    std::size_t at = 0;
    // With <= a final line without a newline is read like the others, and empty text gives one
    // blank line, which is skipped. The step to end + 1 then passes the size and ends the loop.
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
        // Checked before the count of words, because a typed string may hold spaces: "5 text a b
        // c" has five words.
        if (words.size() >= 2 && words[1] == "text") {
            long long frame = 0;
            if (!ReadNumber(words[0], frame) || frame < 0) return fail("bad frame");
            const std::string_view typed = RestAfter(line, words[1]);
            if (typed.empty()) return fail("expected FRAME text STRING");
            if (!IsTypeable(typed)) return fail("control character in text");
            // Both kinds of line share lastFrame, so order holds across the whole script. Several
            // events on the same frame are allowed.
            if (frame < lastFrame) return fail("frame goes backwards");
            lastFrame = frame;
            // Copied into a string, because the view points into the caller's text; in Load that
            // text is gone once the function returns.
            script.texts_.push_back({frame, std::string(typed)});
            continue;
        }
        if (words.size() != 4) return fail("expected FRAME X Y down|up|move or FRAME text STRING");

        ScriptedPointerEvent scripted;
        if (!ReadNumber(words[0], scripted.frame) || scripted.frame < 0) return fail("bad frame");
        // from_chars also accepts "inf" and "nan", which the finite checks turn away.
        if (!ReadNumber(words[1], scripted.event.x) || !ReadNumber(words[2], scripted.event.y) ||
            !std::isfinite(scripted.event.x) || !std::isfinite(scripted.event.y)) {
            return fail("bad position");
        }
        const std::optional<PointerEvent::Kind> kind = ReadKind(words[3]);
        if (!kind) return fail("bad action");
        scripted.event.kind = *kind;
        if (scripted.frame < lastFrame) return fail("frame goes backwards");
        lastFrame = scripted.frame;
        script.events_.push_back(scripted);
    }
    return Result<InputScript>::Success(std::move(script));
}

Result<InputScript> InputScript::Load(const std::filesystem::path& file) {
    // A folder, a pipe or an endless device is no script.
    auto text = io_detail::ReadWholeFile(file, {.maxBytes = kMaxScriptBytes, .within = {}});
    if (!text.ok()) return Result<InputScript>::Failure(text.kind(), "input script: " + text.error());
    Result<InputScript> parsed = Parse(text.value());
    if (parsed.ok()) return parsed;
    return Result<InputScript>::Failure(parsed.kind(), file.string() + ", " + parsed.error());
}

// Pointer events and typing go to separate queues in Input, so their order relative to each other
// within a frame is not kept; within each kind the script's order is. Nothing is used up:
// delivering the same frame again queues its events again.
void InputScript::Deliver(long long frame) const {
    ForEachOfFrame(events_, frame, [](const ScriptedPointerEvent& e) { Input::Queue(e.event); });
    ForEachOfFrame(texts_, frame, [](const ScriptedText& t) {
        Input::Queue({TextInputEvent::Kind::Text, t.text});
    });
}

}  // namespace engine
