#include "engine/app/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Kind = PointerEvent::Kind;

// What the game sees in one frame: d = went down, h = held, u = released.
std::string Seen() {
    std::string seen;
    if (Input::GetPointerDown()) seen += 'd';
    if (Input::GetPointer()) seen += 'h';
    if (Input::GetPointerUp()) seen += 'u';
    return seen.empty() ? "-" : seen;
}

TEST(InputTest, EachFrameShowsAtMostOneChange) {
    struct Case {
        const char* what;
        std::vector<std::vector<Kind>> eventsPerFrame;
        std::vector<std::string> seen;
    };
    const std::vector<Case> cases = {
        {"press, hold, release", {{Kind::Down}, {}, {Kind::Up}, {}}, {"dh", "h", "u", "-"}},
        {"a click inside one frame is held for one frame",
         {{Kind::Down, Kind::Up}, {}, {}},
         {"dh", "u", "-"}},
        {"two clicks inside one frame are both seen",
         {{Kind::Down, Kind::Up, Kind::Down, Kind::Up}, {}, {}, {}, {}},
         {"dh", "u", "dh", "u", "-"}},
        {"a release without a press changes nothing", {{Kind::Up}, {Kind::Move}}, {"-", "-"}},
        {"a second press while held is a move", {{Kind::Down}, {Kind::Down}, {Kind::Up}}, {"dh", "h", "u"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Input::Reset();
        std::vector<std::string> seen;
        for (std::size_t frame = 0; frame < c.seen.size(); ++frame) {
            if (frame < c.eventsPerFrame.size()) {
                for (Kind kind : c.eventsPerFrame[frame]) Input::Queue({kind, 1, 1});
            }
            Input::BeginFrame(10);
            seen.push_back(Seen());
        }
        EXPECT_EQ(seen, c.seen);
    }
    Input::Reset();
}

TEST(InputTest, PositionIsInScreenPixelsFromTheBottom) {
    Input::Reset();
    Input::Queue({Kind::Move, 12, 0});
    Input::BeginFrame(960);
    EXPECT_EQ(Input::pointerPosition(), (Vec3{12, 960, 0}));
    // Held frames keep the last position, moves inside a press follow.
    Input::Queue({Kind::Down, 100, 900});
    Input::Queue({Kind::Move, 110, 880});
    Input::BeginFrame(960);
    EXPECT_EQ(Input::pointerPosition(), (Vec3{110, 80, 0}));
    Input::BeginFrame(960);
    EXPECT_EQ(Input::pointerPosition(), (Vec3{110, 80, 0}));
    Input::Reset();
}

}  // namespace
}  // namespace engine
