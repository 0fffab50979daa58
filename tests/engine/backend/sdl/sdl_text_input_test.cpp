/*
 * Sends made-up SDL events through a whole offscreen application and checks what Input reports as
 * typed. The helpers put events on SDL's queue, and one StepFrame turns all those waiting into a
 * single ordered list.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/input.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"

namespace engine {
namespace {

void PushText(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The event starts zeroed and its last byte is never written, so the text stays terminated
    // even when a long string is cut.
    std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
    SDL_PushEvent(&event);
}

void PushKey(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

TEST(SdlTextInputTest, TypingAndEditingKeysReachInputInOrder) {
    ResetRunState();
    Log::SetStderrEnabled(false);
    SdlBackend::Options options;
    options.width = 60;
    options.height = 40;
    options.offscreen = true;
    auto backend = SdlBackend::Create(options);
    ASSERT_NE(backend, nullptr);
    Application application(std::move(backend));
    // Start-up may leave events of its own in the queue. They are dropped after the backend exists
    // and before the first push, so the frame sees only the test's input.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    PushText("1\u00e9");
    PushKey(SDLK_a);  // its character comes as text; the key itself edits nothing
    PushKey(SDLK_BACKSPACE);
    PushText("2");
    PushKey(SDLK_RETURN);
    PushKey(SDLK_KP_ENTER);
    application.StepFrame(1.0f / 60.0f);

    using Typed = TextInputEvent::Kind;
    const std::vector<TextInputEvent> expected = {{Typed::Text, "1\u00e9"},
                                                  {Typed::Backspace, {}},
                                                  {Typed::Text, "2"},
                                                  {Typed::Return, {}},
                                                  {Typed::Return, {}}};
    EXPECT_EQ(Input::textInput(), expected);
    // The list covers one frame: a step without new events must leave it empty.
    application.StepFrame(1.0f / 60.0f);
    EXPECT_TRUE(Input::textInput().empty());
    ResetRunState();
}

}  // namespace
}  // namespace engine
