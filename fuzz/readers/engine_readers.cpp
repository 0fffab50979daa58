#include "engine_readers.h"

#include "engine/app/input.h"
#include "engine/app/input_script.h"
#include "reader_drivers.h"

namespace reader_fuzzing {

void FeedInputScript(std::string_view input) {
    const auto script = engine::InputScript::Parse(input);
    if (!script.ok()) return;
    long long previous = 0;
    for (const engine::ScriptedPointerEvent& event : script.value().events()) {
        Require(event.frame >= previous, "frames never go backwards");
        previous = event.frame;
    }
    for (long long frame = 0; frame < 4; ++frame) script.value().Deliver(frame);
    engine::Input::Reset();
}

}  // namespace reader_fuzzing
