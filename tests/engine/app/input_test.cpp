/*
 * Drives the static Input class the way a frame loop does: events are queued, BeginFrame turns the
 * queue into one frame's state, and the getters are then read. Pointer changes are spread over
 * later frames when several arrive together, while typed text is handed over whole in the next
 * frame. Input keeps its state between tests, so each test resets it at both ends or before its
 * last frame.
 */
#include "engine/app/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Kind = PointerEvent::Kind;

// What the game sees in one frame: d = went down, h = held, u = released.
std::string Seen() {
    // Letters are added in a fixed order, so a press frame reads "dh", since a pointer that just
    // went down also counts as held. A quiet frame reads "-" to keep one entry per frame.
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
        // The expected list sets how many frames run. Two clicks queued in frame 0 need four
        // frames, "dh", "u", "dh", "u", before the fifth reads "-".
        for (std::size_t frame = 0; frame < c.seen.size(); ++frame) {
            if (frame < c.eventsPerFrame.size()) {
                for (Kind kind : c.eventsPerFrame[frame]) Input::Queue({kind, 1, 1});
            }
            // The argument is the screen height, which does not matter here because positions are
            // not checked.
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
    // Events count y from the top, so y 0 on a 960 high screen becomes 960 - 0 = 960.
    EXPECT_EQ(Input::pointerPosition(), (Vec3{12, 960, 0}));
    // Held frames keep the last position, moves inside a press follow.
    Input::Queue({Kind::Down, 100, 900});
    Input::Queue({Kind::Move, 110, 880});
    Input::BeginFrame(960);
    // The move queued after the press lands in the same frame, so the later point wins: 960 - 880
    // = 80.
    EXPECT_EQ(Input::pointerPosition(), (Vec3{110, 80, 0}));
    Input::BeginFrame(960);
    EXPECT_EQ(Input::pointerPosition(), (Vec3{110, 80, 0}));
    Input::Reset();
}

TEST(InputTest, TypingIsSeenWholeInTheNextFrameWhateverThePointerDoes) {
    using Typed = TextInputEvent::Kind;
    Input::Reset();
    const std::vector<TextInputEvent> typed = {
        {Typed::Text, "4"}, {Typed::Backspace, {}}, {Typed::Text, "\u00e92"}, {Typed::Return, {}}};
    // Two clicks take two frames to be seen; the typing between them does not wait.
    Input::Queue({Kind::Down, 1, 1});
    Input::Queue(typed[0]);
    Input::Queue({Kind::Up, 1, 1});
    Input::Queue(typed[1]);
    Input::Queue({Kind::Down, 1, 1});
    Input::Queue(typed[2]);
    Input::Queue(typed[3]);
    EXPECT_TRUE(Input::textInput().empty()) << "nothing before the frame starts";

    Input::BeginFrame(10);
    EXPECT_EQ(Input::textInput(), typed);
    Input::BeginFrame(10);
    EXPECT_TRUE(Input::textInput().empty());
    // The first click's release shows in this second frame, although all the typing was already
    // delivered in the first.
    EXPECT_TRUE(Input::GetPointerUp());

    Input::Queue(typed[0]);
    Input::Reset();
    Input::BeginFrame(10);
    EXPECT_TRUE(Input::textInput().empty()) << "reset forgets queued typing";
}

}  // namespace
}  // namespace engine
