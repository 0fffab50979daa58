/*
 * Holds the display facts in one static state that the getters read and the setters write. Until
 * an override is stored, the safe area is computed from the current size and so follows SetSize; a
 * stored override stays as given when the size changes. Parsing only converts text and stores
 * nothing.
 */
#include "engine/device/display.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace engine {
namespace {

struct DisplayState {
    int width = 540;
    int height = 960;
    int refreshRate = 60;
    std::optional<ScreenRect> safeArea;
};

DisplayState& State() {
    static DisplayState state;
    return state;
}

std::optional<float> ParseNumber(std::string_view text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "12px". It also reads "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

std::string ToString(const ScreenRect& rect) {
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", rect.x, rect.y, rect.width,
                       rect.height);
}

int Display::Width() {
    return State().width;
}
int Display::Height() {
    return State().height;
}
int Display::RefreshRate() {
    return State().refreshRate;
}

ScreenRect Display::SafeArea() {
    const DisplayState& state = State();
    if (state.safeArea) return *state.safeArea;
    return ScreenRect{0, 0, static_cast<float>(state.width), static_cast<float>(state.height)};
}

void Display::SetSize(int width, int height) {
    State().width = width;
    State().height = height;
}

void Display::SetRefreshRate(int hertz) {
    State().refreshRate = hertz < 0 ? 0 : hertz;
}
void Display::SetSafeArea(const ScreenRect& area) {
    State().safeArea = area;
}
void Display::ClearSafeArea() {
    State().safeArea.reset();
}

std::optional<ScreenRect> Display::ParseSafeArea(std::string_view text) {
    float values[4];
    for (int i = 0; i < 4; ++i) {
        std::size_t comma = text.find(',');
        // The first three fields need a comma after them and the last must have none: "1,2,3"
        // fails at i = 2, "1,2,3,4,5" at i = 3.
        if ((i < 3) == (comma == std::string_view::npos)) return std::nullopt;
        std::optional<float> value = ParseNumber(text.substr(0, comma));
        if (!value) return std::nullopt;
        values[i] = *value;
        text = i < 3 ? text.substr(comma + 1) : std::string_view();
    }
    if (values[2] < 0 || values[3] < 0) return std::nullopt;
    return ScreenRect{values[0], values[1], values[2], values[3]};
}

void Display::Reset() {
    State() = DisplayState();
}

}  // namespace engine
