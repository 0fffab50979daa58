/*
 * Starts each UI shortcut on a fresh object, steps a headless game and reads the driven value a
 * quarter of the way and at the end. One loop runs all the cases: a case's start function adds the
 * component it needs and returns the tween, and its read function reduces the result to one
 * number. Two of the read functions mix in a neighbouring value that must stay put, so a stray
 * change makes that number wrong.
 */
#include "engine/tween/ui_tweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/headless_game.h"

namespace engine {
namespace {

// A free UI object (no canvas needed for these values), stepped at 60 frames per second.
class UiTweensTest : public ::testing::Test {
  protected:
    testing::HeadlessGame game;
};

struct UiCase {
    const char* name;
    std::function<Tween(GameObject*)> start;  // lasts 0.2 s (12 frames), linear
    std::function<float(GameObject*)> read;
    float atQuarter;  // after 3 frames
    float atEnd;
};

TEST_F(UiTweensTest, ShortcutsDriveTheirComponentsValues) {
    const auto rect = [](GameObject* o) { return o->GetComponent<RectTransform>(); };
    const std::vector<UiCase> cases = {
        {"anchored y only", [&](GameObject* o) { return TweenAnchorPosY(rect(o), 100.0f, 0.2f); },
         [&](GameObject* o) {
             // Adds x a thousandfold, so the sum is the expected y as long as x stays 0; a drift
             // of 0.01 in x would add 10.
             return rect(o)->anchoredPosition().y + 1000.0f * rect(o)->anchoredPosition().x;
         },
         25.0f, 100.0f},
        {"anchor max",
         [&](GameObject* o) {
             // The y runs from 0.5 to 3, so a quarter in it is 0.5 + 2.5 / 4 = 1.125.
             return TweenAnchorMax(rect(o), {0.5f, 3.0f}, 0.2f);
         },
         [&](GameObject* o) { return rect(o)->anchorMax().y; }, 1.125f, 3.0f},
        {"canvas group fade",
         [](GameObject* o) { return TweenFade(o->AddComponent<CanvasGroup>(), 0.0f, 0.2f); },
         [](GameObject* o) { return o->GetComponent<CanvasGroup>()->alpha(); }, 0.75f, 0.0f},
        {"radial fill", [](GameObject* o) { return TweenFillAmount(o->AddComponent<Image>(), 0.0f, 0.2f); },
         [](GameObject* o) { return o->GetComponent<Image>()->fillAmount(); }, 0.75f, 0.0f},
        // One swing of 0.5 out and back: the peak a quarter in; only character 1 changes.
        {"character punch",
         [](GameObject* o) {
             return TweenPunchCharacterScale(o->AddComponent<Text>(), 1, 0.5f, 0.2f, 1, 0.5f);
         },
         [](GameObject* o) {
             const Text* text = o->GetComponent<Text>();
             // Character 0 adds nothing while its scale is 1; any change to it counts ten times.
             return text->characterScale(1) + 10.0f * (text->characterScale(0) - 1.0f);
         },
         1.5f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = GameObject::Create("ui");
        // Added before the case starts, because the anchor cases look this component up instead of
        // adding it.
        object->AddComponent<RectTransform>();
        Tween tween = c.start(object).SetEase(Ease::Linear);
        game.Step(3);
        EXPECT_NEAR(c.read(object), c.atQuarter, 1e-3f);
        // Completes the 12 frames of 0.2 s, so the tween must be finished by the checks below.
        game.Step(9);
        EXPECT_NEAR(c.read(object), c.atEnd, 1e-3f);
        EXPECT_FALSE(tween.IsActive());
        Object::Destroy(object);
        game.Step();
    }
}

}  // namespace
}  // namespace engine
