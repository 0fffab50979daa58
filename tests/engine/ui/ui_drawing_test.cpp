/*
 * Builds small canvas trees with the fixture's helpers, steps the headless game and checks what
 * reaches the sorted draw list: the order of canvases among world sprites, and the colour, fill,
 * clip and position of images and texts. Expected positions are worked out by hand on a 540 x 960
 * screen whose centre is (270, 480), with canvas units scaled to pixels. The remaining tests ask a
 * laid-out text which link lies under a screen point, and check how an overlong text is cut.
 */
#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine {
namespace {

class UIDrawingTest : public UITest {
protected:
    // Listed from back to front; this order decides which layer draws over which, before sorting
    // order and distance count. It is set in the constructor so the layer names exist when a test
    // body uses them.
    UIDrawingTest() { SortingLayers::Define({"Default", "UIDefault", "UIPopup"}); }

    // One frame's sorted draw list.
    const std::vector<DrawCommand>& DrawFrame() {
        // Drawing happens as part of the step, so changes made to the tree beforehand show up in
        // the returned commands.
        game.Step();
        return DrawList::Current().commands();
    }
};

// Picks the commands of one shape and keeps their draw order. The pointers lead into the vector
// passed in, so they hold as long as that vector is alive and unchanged.
template <class Shape>
std::vector<const DrawCommand*> Of(const std::vector<DrawCommand>& commands) {
    std::vector<const DrawCommand*> found;
    for (const DrawCommand& command : commands) {
        if (std::holds_alternative<Shape>(command.shape)) found.push_back(&command);
    }
    return found;
}

TEST_F(UIDrawingTest, CanvasesDrawInLayerAndOrderAmongWorldSprites) {
    Canvas* hud = MakeCanvas(RenderMode::ScreenSpaceCamera);
    hud->SetSortingLayerName("UIDefault");
    Image* hudImage = MakeImage("Hud", hud, {100, 100});
    hudImage->SetSprite("hud");
    Canvas* background = MakeCanvas(RenderMode::ScreenSpaceCamera);
    // Stays in the Default layer with the bubble, and the negative order puts it behind that world
    // sprite.
    background->SetSortingOrder(-10);
    MakeImage("Backdrop", background, {100, 100})->SetSprite("backdrop");
    Canvas* popup = MakeCanvas(RenderMode::ScreenSpaceCamera);
    popup->SetSortingLayerName("UIPopup");
    MakeImage("Popup", popup, {100, 100})->SetSprite("popup");
    GameObject* bubble = GameObject::Create("Bubble");
    bubble->AddComponent<SpriteRenderer>()->SetSprite("bubble");
    // Same layer and order as the HUD, but nearer the camera: it draws over it.
    Canvas* nonScaled = MakeCanvas(RenderMode::ScreenSpaceCamera);
    nonScaled->SetSortingLayerName("UIDefault");
    // The fixture places camera canvases at distance 50, so 40 is nearer.
    nonScaled->SetPlaneDistance(40);
    MakeImage("Counter", nonScaled, {100, 100})->SetSprite("counter");

    std::vector<std::string> order;
    // UI images and world sprites go into one list, because the point is their order relative to
    // each other.
    for (const DrawCommand& command : DrawFrame()) {
        if (const auto* image = std::get_if<ImageDraw>(&command.shape)) order.push_back(image->sprite);
        if (const auto* sprite = std::get_if<SpriteDraw>(&command.shape)) order.push_back(sprite->sprite);
    }
    // Default layer first, with backdrop at -10 and then bubble, next UIDefault with hud at
    // distance 50 and counter at 40, and last UIPopup. The popup is created before the bubble and
    // the counter, so creation order would give a different list.
    EXPECT_EQ(order, (std::vector<std::string>{"backdrop", "bubble", "hud", "counter", "popup"}));
}

TEST_F(UIDrawingTest, ImagesAndTextsCarryTheirLookFadeAndClip) {
    Canvas* canvas = MakeCanvas();
    // Anchors at opposite corners and a zero size delta stretch the panel over the whole canvas.
    RectTransform* panel = MakeRect("Panel", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    panel->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image* dial = MakeImage("Dial", panel, {400, 200}, {0, 0});
    dial->SetSprite("dial");
    dial->SetColor({1, 0.5f, 0, 0.8f});
    dial->SetType(ImageType::Filled);
    dial->SetFillAmount(0.25f);
    dial->SetMaterial(UIMaterial::Greyscale);
    Image* viewport = MakeImage("Viewport", canvas, {400, 400}, {0, 1000});
    viewport->gameObject()->AddComponent<RectMask>();
    // Wider than its 400-unit viewport, so the row sticks out by 100 units on both sides.
    RectTransform* row = MakeRect("Row", viewport, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 100});
    Text* text = row->gameObject()->AddComponent<Text>();
    text->SetFontSize(48);
    text->SetAlignment(Alignment::MiddleCenter);
    text->SetText("Play <color=#FF0000>now</color>");

    const std::vector<DrawCommand>& commands = DrawFrame();
    // The 540-pixel width shows 1536 canvas units, which makes one unit about 0.352 pixels.
    const float unit = 540.0f / 1536;
    const std::vector<const DrawCommand*> images = Of<ImageDraw>(commands);
    ASSERT_EQ(images.size(), 2u);
    const ImageDraw& drawn = std::get<ImageDraw>(images[0]->shape);
    EXPECT_EQ(drawn.sprite, "dial");
    // The group's alpha multiplies the image's own: 0.5 * 0.8 = 0.4. The colour channels are not
    // faded, so green stays at 0.5.
    EXPECT_FLOAT_EQ(drawn.color.a, 0.4f);
    EXPECT_FLOAT_EQ(drawn.color.g, 0.5f);
    ASSERT_TRUE(drawn.radialFill.has_value());
    EXPECT_FLOAT_EQ(drawn.radialFill->amount, 0.25f);
    EXPECT_TRUE(drawn.greyscale);
    // Corner 0 gives the left edge and corner 2 the top: 270 - 70.3 = 199.7 and 480 + 35.2 =
    // 515.2.
    EXPECT_NEAR(drawn.quad.corners[0].x, 270 - 200 * unit, 1e-3f);
    EXPECT_NEAR(drawn.quad.corners[2].y, 480 + 100 * unit, 1e-3f);
    EXPECT_FALSE(images[0]->clip.has_value());

    const std::vector<const DrawCommand*> texts = Of<TextDraw>(commands);
    // The colour tag splits the line into two draws that share a baseline.
    ASSERT_EQ(texts.size(), 2u);
    const TextDraw& play = std::get<TextDraw>(texts[0]->shape);
    const TextDraw& now = std::get<TextDraw>(texts[1]->shape);
    EXPECT_EQ(play.text, "Play ");
    EXPECT_EQ(now.text, "now");
    EXPECT_EQ(play.color, Color::White());
    EXPECT_EQ(now.color, (Color{1, 0, 0, 1}));
    EXPECT_NEAR(play.pixelSize, 48 * unit, 1e-4f);
    EXPECT_FLOAT_EQ(play.baselineStart.y, now.baselineStart.y);
    // Centred: the line's middle is the row's middle.
    const float lineWidth = text->layout().lines[0].width;
    EXPECT_NEAR(play.baselineStart.x, 270 - lineWidth / 2 * unit, 1e-3f);
    // Everything under the mask is clipped to the viewport's screen rectangle.
    ASSERT_TRUE(texts[0]->clip.has_value());
    EXPECT_NEAR(texts[0]->clip->x, 270 - 200 * unit, 1e-3f);
    // The clip's y is its lower edge. The viewport is centred 1000 units up and is 400 tall, so it
    // starts 800 units above the centre, at 480 + 281.25 = 761.25 pixels.
    EXPECT_NEAR(texts[0]->clip->y, 480 + 800 * unit, 1e-3f);
    EXPECT_NEAR(texts[0]->clip->width, 400 * unit, 1e-3f);
    EXPECT_FALSE(images[1]->clip.has_value());  // the viewport's own image is not clipped
}

TEST_F(UIDrawingTest, LinksAreFoundUnderTheirWordsOnTheScreen) {
    Canvas* canvas = MakeCanvas(RenderMode::ScreenSpaceCamera);
    RectTransform* rect = MakeRect("Consent", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1400, 300});
    Text* text = rect->gameObject()->AddComponent<Text>();
    text->SetFontSize(60);
    text->SetAlignment(Alignment::MiddleRight);
    text->SetText("Please see our <u><link=https://quillmoor.example/terms>Terms</link></u> now");
    game.Step();

    // Where the layout put the linked word, in canvas units from the rectangle's centre.
    const RichTextLayout& layout = text->layout();
    // The text before the link, the linked word and the text after it; index 1 is the link.
    ASSERT_EQ(layout.texts.size(), 3u);
    const PlacedText& word = layout.texts[1];
    // Right alignment ends the line at the rectangle's right edge, 1400 / 2 = 700 units from the
    // centre, so the line starts one line width to the left of that.
    const float lineStart = 700 - layout.lines[0].width;
    // The block is centred vertically, so its top is half its height above the centre, and the
    // negative baseline leads down from there.
    const float baseline = layout.height / 2 + layout.lines[0].baseline;
    const float unit = 540.0f / 1536;
    const auto screenAt = [&](float x, float y) { return Vec2{270 + x * unit, 480 + y * unit}; };
    EXPECT_EQ(text->LinkAt(screenAt(lineStart + word.x + word.width / 2, baseline + 10)),
              "https://quillmoor.example/terms");
    EXPECT_EQ(text->LinkAt(screenAt(lineStart + word.x - 20, baseline + 10)), "");  // "our"
    // Same column as the word but far above the line, so the hit test has to look at the height as
    // well. No link gives an empty string.
    EXPECT_EQ(text->LinkAt(screenAt(lineStart + word.x + word.width / 2, baseline + 200)), "");
}

}  // namespace
// A text from outside may be any length: what is laid out is bounded, and
// the cut never splits a character.
TEST_F(UIDrawingTest, ALongTextIsCutAtTheLastWholeCharacterBeforeItsLimit) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rect = MakeRect("Info", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    Text* text = rect->gameObject()->AddComponent<Text>();
    text->SetWrapping(true);
    struct Case {
        const char* label;
        std::string text;
        // The number of bytes expected to remain, counted in bytes and not in characters.
        std::size_t kept;
    };
    const std::string euro = "\xE2\x82\xAC";  // three bytes
    // For the character across the limit, the letters fill all but one byte. One of the euro
    // sign's three bytes would still fit, but the sign is dropped whole, leaving one byte less
    // than the limit. In the next case the sign ends exactly at the limit and stays, and the "b"
    // goes.
    const Case cases[] = {
        {"a megabyte of bytes that are no text", std::string(std::size_t{1} << 20, '\xff'), Text::kMaxTextBytes},
        {"a character across the limit", std::string(Text::kMaxTextBytes - 1, 'a') + euro, Text::kMaxTextBytes - 1},
        {"a character ending at the limit", std::string(Text::kMaxTextBytes - 3, 'a') + euro + "b",
         Text::kMaxTextBytes},
        {"within the limit", std::string(Text::kMaxTextBytes, 'a'), Text::kMaxTextBytes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The same component takes all the cases in turn, so a new text has to replace the
        // previous one fully, even after a shorter one.
        text->SetText(c.text);
        EXPECT_EQ(text->text().size(), c.kept);
        // The size alone would not notice altered bytes. The stored text must be an unchanged
        // prefix, and that includes the 0xff bytes.
        EXPECT_TRUE(c.text.starts_with(text->text()));
    }
}

}  // namespace engine
