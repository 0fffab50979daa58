/*
 * Checks the text format for replayed input, from parsing to delivery. Parsing yields pointer
 * events and typed texts in two separate lists or an error that names the line; Deliver then
 * queues what belongs to one frame, and Input::BeginFrame makes it visible. The input state is
 * static, so the delivery tests reset it before and after.
 */
#include "engine/app/input_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/input.h"

namespace engine {
namespace {

using Kind = PointerEvent::Kind;

TEST(InputScriptTest, ReadsEventsAndSkipsCommentsAndBlankLines) {
    // Covers the loose forms that are accepted: a Windows line ending, leading spaces, a tab or
    // several spaces between fields, a fractional position, two events on one frame and a last
    // line without a newline.
    const auto script = InputScript::Parse(
        "# aim and shoot\n"
        "\n"
        "0 270 800 down\r\n"
        "  3\t300.5  700 move\n"
        "3 300.5 700 up");
    ASSERT_TRUE(script.ok()) << script.error();
    const std::vector<ScriptedPointerEvent> expected = {
        {0, {Kind::Down, 270, 800}}, {3, {Kind::Move, 300.5f, 700}}, {3, {Kind::Up, 300.5f, 700}}};
    EXPECT_EQ(script.value().events(), expected);
}

TEST(InputScriptTest, TextLinesTypeTheRestOfTheLine) {
    const auto script = InputScript::Parse(
        "0 270 800 down\n"
        "2 text 1234\n"
        "2 text  two spaces, one kept\r\n"
        "  5\ttext \u00e9t\u00e9 <b>\n"
        "5 10 20 up");
    ASSERT_TRUE(script.ok()) << script.error();
    // Only one blank after the keyword is a separator, so the second of two spaces belongs to the
    // text. The carriage return at the end of the line is dropped, and markup is kept as typed.
    const std::vector<ScriptedText> expected = {
        {2, "1234"}, {2, " two spaces, one kept"}, {5, "\u00e9t\u00e9 <b>"}};
    EXPECT_EQ(script.value().texts(), expected);
    EXPECT_EQ(script.value().events().size(), 2u);
}

TEST(InputScriptTest, RefusesMalformedLinesNamingTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"0 1 2", "line 1: expected FRAME X Y"},   {"0 1 2 down extra", "line 1: expected FRAME X Y"},
        {"# ok\nx 1 2 down", "line 2: bad frame"}, {"-1 1 2 down", "line 1: bad frame"},
        {"1.5 1 2 down", "line 1: bad frame"},     {"1 a 2 down", "line 1: bad position"},
        {"1 1 nan down", "line 1: bad position"},  {"1 1 2 press", "line 1: bad action"},
        {"1 1 2 Down", "line 1: bad action"},      {"5 1 2 down\n4 1 2 up", "line 2: frame goes backwards"},
        {"1 text", "line 1: expected FRAME text STRING"},
        {"1 text \r", "line 1: expected FRAME text STRING"},
        {"x text 12", "line 1: bad frame"},        {"-3 text 12", "line 1: bad frame"},
        {"1 text a\tb", "line 1: control character"},
        {"1 text a\x7f", "line 1: control character"},
        {"5 text a\n4 1 2 down", "line 2: frame goes backwards"},
        {"5 1 2 down\n4 text a", "line 2: frame goes backwards"},
        {"1 Text a", "line 1: expected FRAME X Y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto script = InputScript::Parse(c.text);
        ASSERT_FALSE(script.ok());
        EXPECT_EQ(script.kind(), ErrorKind::Parse);
        // The error may say more than the expected words, so it is searched and not compared
        // whole.
        EXPECT_NE(script.error().find(c.message), std::string::npos) << script.error();
    }
}

TEST(InputScriptTest, DeliversExactlyTheEventsOfTheFrame) {
    Input::Reset();
    const auto script = InputScript::Parse("1 10 20 down\n2 30 40 move\n2 50 60 up\n4 0 0 down");
    ASSERT_TRUE(script.ok());
    const int screenHeight = 100;

    script.value().Deliver(0);
    Input::BeginFrame(screenHeight);
    EXPECT_FALSE(Input::GetPointer());

    script.value().Deliver(1);
    Input::BeginFrame(screenHeight);
    EXPECT_TRUE(Input::GetPointerDown());
    // Script positions count from the top and the pointer from the bottom: 100 - 20 = 80.
    EXPECT_EQ(Input::pointerPosition(), (Vec3{10, 80, 0}));

    // Frame 2 holds a move and a release. Both are applied in order within one frame, so the
    // position is that of the release: 100 - 60 = 40.
    script.value().Deliver(2);
    Input::BeginFrame(screenHeight);
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_EQ(Input::pointerPosition(), (Vec3{50, 40, 0}));

    // Nothing is scripted for frame 3, which shows that the release is reported for a single frame
    // and that the press of frame 4 is not delivered early.
    script.value().Deliver(3);
    Input::BeginFrame(screenHeight);
    EXPECT_FALSE(Input::GetPointer() || Input::GetPointerUp() || Input::GetPointerDown());
    Input::Reset();
}

TEST(InputScriptTest, DeliversTheTextOfTheFrameAsTyping) {
    Input::Reset();
    const auto script = InputScript::Parse("1 text 12\n1 text 3\n3 text 4");
    ASSERT_TRUE(script.ok());
    using Typed = TextInputEvent::Kind;

    script.value().Deliver(0);
    Input::BeginFrame(100);
    EXPECT_TRUE(Input::textInput().empty());

    script.value().Deliver(1);
    Input::BeginFrame(100);
    // Two text lines on one frame stay two events in script order and are not joined to \"123\".
    const std::vector<TextInputEvent> expected = {{Typed::Text, "12"}, {Typed::Text, "3"}};
    EXPECT_EQ(Input::textInput(), expected);

    // The text of frame 1 must be gone, and that of frame 3 must not have arrived yet.
    script.value().Deliver(2);
    Input::BeginFrame(100);
    EXPECT_TRUE(Input::textInput().empty());
    Input::Reset();
}

TEST(InputScriptTest, LoadRefusesWhatIsNoFileAndNamesTheFile) {
    struct Case {
        const char* path;
        ErrorKind kind;
    };
    // A path that does not exist is Missing, while one that exists but is no regular file is
    // Refused. Reading the endless device to its end would never finish, so it has to be turned
    // down beforehand.
    const Case cases[] = {
        {"/nonexistent/pointer.txt", ErrorKind::Missing},
        {"/tmp", ErrorKind::Refused},       // a folder is no empty script
        {"/dev/zero", ErrorKind::Refused},  // nor an endless device
    };
    for (const Case& c : cases) {
        const auto loaded = InputScript::Load(c.path);
        ASSERT_FALSE(loaded.ok()) << c.path;
        EXPECT_EQ(loaded.kind(), c.kind) << loaded.error();
        EXPECT_NE(loaded.error().find(c.path), std::string::npos) << loaded.error();
    }
}

}  // namespace
}  // namespace engine
