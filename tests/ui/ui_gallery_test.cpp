/*
 * Loads the gallery scene in a headless game and steps through its pages, reading back the draw
 * list after each page has run for a while. Image commands are checked against the sprite library,
 * and text commands become boxes that are compared pair by pair. The log capture is opened before
 * the scene loads, so the final check covers messages from loading as well as from the pages.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/render/draw_list.h"
#include "engine/render/font_library.h"
#include "engine/render/sprite_library.h"
#include "engine/testing/log_capture.h"
#include "ui/ui_gallery_scene.h"
#include "ui/ui_gallery_script.h"
#include "ui_shell_fixture.h"

namespace {

struct TextBox {
    std::string text;
    float left, right, bottom, top, baseline;
};

std::vector<TextBox> TextBoxes() {
    std::vector<TextBox> boxes;
    for (const engine::DrawCommand& command : engine::DrawList::Current().commands()) {
        const auto* text = std::get_if<engine::TextDraw>(&command.shape);
        // Nearly transparent text and strings that are empty or all spaces have nothing visible to
        // collide with.
        if (text == nullptr || text->color.a <= 0.05f || text->text.find_first_not_of(' ') == std::string::npos) continue;
        const engine::FontMetrics metrics = engine::FontLibrary::Metrics(text->face, text->pixelSize);
        const float width = engine::FontLibrary::MeasureWidth(text->text, text->face, text->pixelSize);
        // Y grows upwards here. The box keeps half the descent and 80% of the ascent, so tightly
        // set lines pass: with ascent 40 and descent 10, baselines 37 apart just touch, where full
        // boxes would need 50.
        boxes.push_back({text->text, text->baselineStart.x, text->baselineStart.x + width,
                         text->baselineStart.y - metrics.descent * 0.5f, text->baselineStart.y + metrics.ascent * 0.8f,
                         text->baselineStart.y});
    }
    return boxes;
}

// Every page of the gallery, drawn as a frame draws it: no sprite is missing
// and no two lines of text run into each other.
TEST(UIGalleryTest, EveryPageDrawsWithItsOwnSpritesAndClearText) {
    engine::testing::HeadlessGame game;
    engine::Log::SetStderrEnabled(false);
    ui_testing::ResetShellStatics();
    ProgressManager::Instance();
    RegisterUIGalleryScene();
    engine::testing::LogCapture log;
    engine::SceneManager::LoadScene(kUIGallerySceneName);
    game.Step(2);
    auto* gallery = engine::GameObject::FindObjectOfType<UIGalleryScript>();
    ASSERT_NE(gallery, nullptr);
    // The index only counts rounds; the page on show is the gallery's own currentPage, and
    // ShowNext moves it on.
    for (std::size_t page = 0; page < gallery->pages.size(); ++page) {
        SCOPED_TRACE(gallery->pages[static_cast<std::size_t>(gallery->currentPage)].name);
        game.StepSeconds(1.2);
        for (const engine::DrawCommand& command : engine::DrawList::Current().commands()) {
            if (const auto* image = std::get_if<engine::ImageDraw>(&command.shape); image && !image->sprite.empty()) {
                EXPECT_FALSE(engine::SpriteLibrary::Get(image->sprite).missing) << image->sprite;
            }
        }
        const std::vector<TextBox> boxes = TextBoxes();
        // With fewer than two boxes the pair loop below would compare nothing and pass.
        EXPECT_GT(boxes.size(), 1u);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const TextBox& a = boxes[i];
                const TextBox& b = boxes[j];
                if (std::abs(a.baseline - b.baseline) < 0.5f) continue;  // runs of one line
                // One clear side is enough, and boxes that share an edge count as apart.
                const bool apart = a.right <= b.left || b.right <= a.left || a.top <= b.bottom || b.top <= a.bottom;
                EXPECT_TRUE(apart) << "\"" << a.text << "\" runs into \"" << b.text << "\"";
            }
        }
        gallery->ShowNext();
    }
    EXPECT_FALSE(log.Contains("is missing"));
}

}  // namespace
