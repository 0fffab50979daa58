/*
 * Checks what an InputField keeps of the text it is given, when it accepts typing and when editing
 * ends. The fixture builds a box with a text and a placeholder child and records each end-of-edit
 * text. Text arrives in three ways: SetText works without focus, while TypeText and queued
 * keyboard events need a tap on the box first. The parameterised cases cover filtering, and the
 * two other tests cover focus.
 */
#include "engine/ui/input_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/input.h"
#include "ui_fixture.h"

namespace engine {
namespace {

class InputFieldTest : public UITest {
protected:
    InputFieldTest() {
        // Input is reached through static calls, so state left by an earlier test has to be
        // cleared before this one queues anything.
        Input::Reset();
        Canvas* canvas = MakeCanvas();
        Image* box = MakeImage("Input", canvas, {600, 120});
        field = box->gameObject()->AddComponent<InputField>();
        // Anchors from 0 to 1 with a zero size delta make both texts fill the box.
        shown = MakeRect("Text", box, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0})->gameObject()->AddComponent<Text>();
        hint = MakeRect("Placeholder", box, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0})->gameObject()->AddComponent<Text>();
        hint->SetText("Reset code");
        field->SetTextComponent(shown);
        field->SetPlaceholder(hint);
        field->onEndEdit().AddListener([this](const std::string& text) { ended.push_back(text); });
    }

    void Tap(Vec2 screen) {
        for (const PointerEvent::Kind kind : {PointerEvent::Kind::Down, PointerEvent::Kind::Up}) {
            // Screen points here count y from the bottom, while queued events count rows from the
            // top: on a 960 pixel high display, y = 10 becomes row 950. Down and up each get a
            // frame of their own.
            Input::Queue({kind, screen.x, static_cast<float>(Display::Height()) - screen.y});
                game.Step();
        }
    }

    InputField* field = nullptr;
    Text* shown = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> ended;
};

struct FilterCase {
    const char* name;
    InputContentType type;
    // Counted in characters; 0 means no limit.
    int limit;
    std::string typed;
    std::string kept;
};

class InputFieldFilterTest : public InputFieldTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(InputFieldFilterTest, TextIsFilteredAndCutAsTypingWouldBe) {
    const FilterCase& c = GetParam();
    field->SetContentType(c.type);
    field->SetCharacterLimit(c.limit);
    field->SetText(c.typed);
    EXPECT_EQ(field->text(), c.kept);
    EXPECT_EQ(shown->text(), c.kept);
    // The placeholder shows exactly when nothing was kept, even if something was typed, as with
    // letters in a digits field.
    EXPECT_EQ(hint->enabled(), c.kept.empty());
}

// Filtering comes before cutting: "x987654" loses its x and is then cut to "9876", whereas cutting
// first would leave "987". The accented case keeps three characters that take five bytes. The
// names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Values, InputFieldFilterTest,
    ::testing::Values(FilterCase{"Standard", InputContentType::Standard, 0, "AB-12 cd", "AB-12 cd"},
                      FilterCase{"Digits", InputContentType::DigitsOnly, 0, "12a3-4 5", "12345"},
                      FilterCase{"DigitsLimited", InputContentType::DigitsOnly, 4, "x987654", "9876"},
                      FilterCase{"LimitCountsCharactersNotBytes", InputContentType::Standard, 3, "\u00e9t\u00e9s",
                                 "\u00e9t\u00e9"},
                      FilterCase{"NoLineBreaks", InputContentType::Standard, 0, "ab\ncd", "abcd"},
                      FilterCase{"MarkupShownAsTyped", InputContentType::Standard, 0, "<b>x", "<b>x"},
                      FilterCase{"NothingLeft", InputContentType::DigitsOnly, 0, "abc", ""}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return info.param.name; });

TEST_F(InputFieldTest, TapFocusesTypingGoesInAndAPressElsewhereEndsEditing) {
    field->SetCharacterLimit(6);
    field->TypeText("no");  // not focused yet: ignored
    EXPECT_EQ(field->text(), "");

    Tap({270, 480});
    EXPECT_TRUE(field->isFocused());
    field->TypeText("AB12");
    // Four characters are already in, so the limit of six leaves room for two more and the final 4
    // is dropped.
    field->TypeText("\u00e934");
    EXPECT_EQ(field->text(), "AB12\u00e93");
    field->DeleteBackward();
    EXPECT_EQ(field->text(), "AB12\u00e9");
    field->DeleteBackward();  // a two-byte character goes whole
    EXPECT_EQ(field->text(), "AB12");
    EXPECT_FALSE(shown->richText());
    EXPECT_FALSE(hint->enabled());

    Tap({10, 10});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"AB12"});
    field->Clear();
    EXPECT_TRUE(hint->enabled());
}

TEST_F(InputFieldTest, KeyboardEditsGoToTheFocusedFieldUntilReturn) {
    using Typed = TextInputEvent::Kind;
    const auto type = [this](const std::vector<TextInputEvent>& events) {
        // All events of one call are queued before a single step, so their order within one frame
        // is tested too.
        for (const TextInputEvent& event : events) Input::Queue(event);
        game.Step();
    };
    field->SetContentType(InputContentType::DigitsOnly);
    field->SetCharacterLimit(4);

    type({{Typed::Text, "12"}, {Typed::Backspace, {}}});
    EXPECT_EQ(field->text(), "") << "a field without the keyboard ignores typing";

    Tap({270, 480});
    ASSERT_TRUE(field->isFocused());
    // Step by step: "98", then "9876" with the 5 dropped, "987" after the backspace, and "9874"
    // once the x is filtered out. The "12" typed before the tap does not turn up later.
    type({{Typed::Text, "9a8"}, {Typed::Text, "765"}, {Typed::Backspace, {}}, {Typed::Text, "x4"}});
    EXPECT_EQ(field->text(), "9874") << "digits only, cut at four, then one deleted and one more typed";
    EXPECT_EQ(shown->text(), "9874");

    type({{Typed::Backspace, {}}, {Typed::Backspace, {}}, {Typed::Return, {}}, {Typed::Text, "5"}});
    EXPECT_EQ(field->text(), "98") << "typing after return no longer reaches the field";
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"98"});
}

}  // namespace
}  // namespace engine
