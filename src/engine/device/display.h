#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A rectangle of the screen in pixels, origin at the bottom left like the
// engine's screen space.
struct ScreenRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const ScreenRect&) const = default;
};

// "(x:0.00, y:0.00, width:540.00, height:960.00)": the form the log shows.
std::string ToString(const ScreenRect& rect);

// Facts about the display the game runs on. The application sets size and
// refresh rate from the window; desktops have no notch, so the safe area is
// the whole screen unless a test or `--safe-area` sets one.
class Display {
  public:
    static int Width();
    static int Height();
    // Whole hertz; 0 when the display reports no rate.
    static int RefreshRate();
    static ScreenRect SafeArea();

    static void SetSize(int width, int height);
    static void SetRefreshRate(int hertz);
    static void SetSafeArea(const ScreenRect& area);
    // Back to "the whole screen".
    static void ClearSafeArea();

    // Reads "x,y,width,height" in pixels (the `--safe-area` flag's value).
    // None for anything else, including negative sizes.
    static std::optional<ScreenRect> ParseSafeArea(std::string_view text);

    // Start-of-run values: 540 x 960, 60 Hz, no safe-area override.
    static void Reset();
};

}  // namespace engine
