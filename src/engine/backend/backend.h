#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/backend/pointer_event.h"
#include "engine/backend/text_input_event.h"

namespace engine {

class DrawList;

// What the machine tells the application between two frames.
struct SystemEvent {
    enum class Kind {
        Quit,       // the window was closed or the system asks the game to end
        Pause,      // the game went to the background (window hidden or minimised)
        Resume,     // it came back
        Resized,    // the screen has a new size: width x height
        Pointer,    // the primary pointer changed: pointer
        TextInput,  // the keyboard typed or edited: textInput
    };

    Kind kind = Kind::Quit;
    int width = 0;
    int height = 0;
    PointerEvent pointer;
    TextInputEvent textInput;
};

// Whole pixels of the screen, origin at the bottom left, y up.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The one seam to the machine: a window with input, or nothing at all.
class Backend {
  public:
    virtual ~Backend() = default;

    // The events since the last call, oldest first.
    virtual std::vector<SystemEvent> PollEvents() = 0;
    // Draws a sorted list and shows it.
    virtual void Present(const DrawList& list) = 0;

    // The screen in pixels.
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    // Where on the screen frames go: they are drawn at this area's size and
    // shown there unscaled, the rest of the screen black.
    void SetFrameArea(const PixelRect& area) { frameArea_ = area; }
    // That area; the whole screen until set.
    PixelRect FrameArea() const;
    // Whole hertz of the display, 0 when it does not say.
    virtual int RefreshRate() const = 0;
    // True when frames are paced by the wall clock (a visible window); false
    // when the application steps frames as fast as it can at a fixed rate.
    virtual bool RunsInRealTime() const = 0;

    // Writes a region of the last presented frame as a PNG of the region's
    // size; false (logged) when there is no frame, the region is empty or
    // leaves the frame, or the file cannot be written. A backend that keeps
    // no frame refuses.
    virtual bool SaveRegion(const PixelRect& region, const std::filesystem::path& file);
    // The whole last frame.
    virtual bool SaveScreenshot(const std::filesystem::path& file);

  private:
    std::optional<PixelRect> frameArea_;
};

}  // namespace engine
