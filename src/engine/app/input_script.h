#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/pointer_event.h"
#include "engine/io/result.h"

namespace engine {

// A pointer event to deliver at the start of a given frame of a run.
struct ScriptedPointerEvent {
    long long frame = 0;  // 0 is the first frame the application runs
    PointerEvent event;

    bool operator==(const ScriptedPointerEvent&) const = default;
};

// Text to type at the start of a given frame of a run.
struct ScriptedText {
    long long frame = 0;
    std::string text;  // UTF-8

    bool operator==(const ScriptedText&) const = default;
};

// A recorded or hand-written input script, replayed through Input so a
// scripted run takes the same path as a played one.
//
// One event a line: "FRAME X Y ACTION", ACTION one of down, up, move; X and Y
// are window pixels from the top left. Or "FRAME text STRING": STRING, the
// rest of the line after one space, is typed as the keyboard would type it
// (no control characters). Frames may not go backwards; blank lines and lines
// starting with '#' are skipped.
class InputScript {
  public:
    // Hours of recorded play fit in a fraction of this.
    static constexpr std::size_t kMaxScriptBytes = std::size_t{64} << 20;

    static Result<InputScript> Parse(std::string_view text);
    static Result<InputScript> Load(const std::filesystem::path& file);

    // Queues into Input every event and text of this frame.
    void Deliver(long long frame) const;

    const std::vector<ScriptedPointerEvent>& events() const { return events_; }
    const std::vector<ScriptedText>& texts() const { return texts_; }

    // The format, for --help.
    static const char* kFormatHelp;

  private:
    std::vector<ScriptedPointerEvent> events_;
    std::vector<ScriptedText> texts_;
};

}  // namespace engine
