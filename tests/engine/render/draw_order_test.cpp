/*
 * Checks the order in which a frame's draw commands come out: by sorting layer, then sorting
 * order, then hierarchy or order of submission. The fixture tests build objects, step a frame and
 * read the names back from the current DrawList. The last test skips the scene and sorts
 * hand-filled lists, comparing them with std::stable_sort. Sorting layers are defined globally, so
 * a test that needs more than the default ones defines them before creating its sprites.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "render_test_fixture.h"

namespace engine {
namespace {

// Adds a UI image in the middle of the frame, as the UI does.
class Panel final : public Component {
  public:
    Panel(int layer, int order) : layer_(layer), order_(order) {}

  protected:
    // Submits the image anew in each frame, with its own layer and order, so sorting has to place
    // it among the sprites instead of after them.
    void LateUpdate() override {
        DrawList::Current().Add(
            {ImageDraw{"panel", Quad::FromRect({0, 0, 10, 10}), Color::White(), {}, false},
             layer_,
             order_,
             {}});
    }

  private:
    int layer_;
    int order_;
};

// The object and its sprite share one name, which lets DrawnNames report which object was drawn. A
// null parent makes a root object.
GameObject* Sprite(const std::string& name, const std::string& layer, int order,
                   Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    auto* renderer = object->AddComponent<SpriteRenderer>(name);
    renderer->SetSortingLayerName(layer);
    renderer->SetSortingOrder(order);
    return object;
}

// Reads the list in its current order. A command holds one shape, so at most one of the two checks
// adds a name; other shapes are passed over.
std::vector<std::string> DrawnNames() {
    std::vector<std::string> names;
    for (const DrawCommand& command : DrawList::Current().commands()) {
        if (const auto* sprite = std::get_if<SpriteDraw>(&command.shape)) names.push_back(sprite->sprite);
        if (const auto* image = std::get_if<ImageDraw>(&command.shape)) names.push_back(image->sprite);
    }
    return names;
}

using DrawOrderTest = RenderTest;

TEST_F(DrawOrderTest, LayerThenOrderThenHierarchy) {
    // The position in this list ranks the layers, so anything on SpecialFX comes after all of
    // Default.
    SortingLayers::Define({"Default", "SpecialFX", "UIDefault"});
    GameObject::Create("Camera")->AddComponent<Camera>();

    // The low order has no effect across layers: fx still comes after front, which has order 7 on
    // Default.
    Sprite("fx", "SpecialFX", -5);
    Sprite("front", "Default", 7);
    GameObject* parent = Sprite("parent", "Default", 2);
    Sprite("child", "Default", 2, parent->transform());
    Sprite("sibling", "Default", 2);
    // Moved before the parent in the hierarchy although created last.
    GameObject* first = Sprite("first", "Default", 2);
    // Taking the parent's index pushes the parent back by one place, so first leads the four
    // sprites that tie at order 2.
    first->transform()->SetSiblingIndex(parent->transform()->GetSiblingIndex());
    Sprite("back", "Default", -1);
    Sprite("ui", "UIDefault", -100);
    GameObject::Create("Panel")->AddComponent<Panel>(SortingLayers::ValueOf("Default"), 5);

    // Not drawn: a disabled renderer, one under an inactive parent, no sprite.
    Sprite("disabled", "Default", 0)->GetComponent<SpriteRenderer>()->SetEnabled(false);
    GameObject* hidden = GameObject::Create("hidden");
    Sprite("under hidden", "Default", 0, hidden->transform());
    hidden->SetActive(false);
    GameObject::Create("empty")->AddComponent<SpriteRenderer>();

    StepFrame();
    // Default gives back at -1, the four ties at 2 in hierarchy order with child right after
    // parent, panel at 5 and front at 7. SpecialFX and UIDefault follow, whatever their orders.
    const std::vector<std::string> expected = {"back",  "first", "parent", "child", "sibling",
                                               "panel", "front", "fx",     "ui"};
    EXPECT_EQ(DrawnNames(), expected);
}

TEST_F(DrawOrderTest, UnknownLayerDrawsAsDefault) {
    Sprite("a", "Default", 1);
    Sprite("b", "NoSuchLayer", 0);
    StepFrame();
    // b comes first because its order 0 is compared with a's order 1 inside the same layer.
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(SortingLayers::NameOf(SortingLayers::ValueOf("NoSuchLayer")), "Default");
}

TEST_F(DrawOrderTest, EachFrameStartsAFreshList) {
    Sprite("a", "Default", 0);
    StepFrame();
    // If the list were carried over, this second frame would show "a" twice.
    StepFrame();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"a"}));
}

// Lists in order, out of order and full of ties, sorted twice in a row (the
// second time through the storage the first one left behind).
TEST(DrawListSortTest, KeepsSubmissionOrderAmongEqualKeys) {
    // Each pair is a sorting layer and a sorting order.
    const std::vector<std::vector<std::pair<int, int>>> lists = {
        {},
        {{0, 0}},
        {{0, 0}, {0, 1}, {1, -5}},
        {{2, 0}, {1, 0}, {2, 0}, {1, 0}, {0, 3}, {0, 3}, {2, -1}, {1, 0}},
        {{5, 1}, {5, 1}, {5, 1}, {4, 9}, {5, 0}, {4, 9}, {3, 2}, {5, 1}, {3, 2}, {3, 1}, {4, 9}, {0, 0}},
    };
    for (int round = 0; round < 2; ++round) {
        for (const auto& keys : lists) {
            DrawList list;
            std::vector<std::pair<std::pair<int, int>, std::string>> expected;
            for (std::size_t n = 0; n < keys.size(); ++n) {
                // The number records the place of submission, so two equal keys that swap are
                // noticed. The text is too long for the usual in-place string buffers, so sorting
                // has to move strings that own memory.
                const std::string name = "sprite-with-a-long-name-" + std::to_string(n);
                list.Add({SpriteDraw{name, {}, Color::White()}, keys[n].first, keys[n].second, {}});
                expected.push_back({keys[n], name});
            }
            // The reference result: pairs compare by layer and then order, and equal keys keep
            // their places. The fourth list comes out as entries 4, 5, 1, 3, 7, 6, 0, 2.
            std::stable_sort(expected.begin(), expected.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            list.Sort();
            std::vector<std::string> sorted;
            for (const DrawCommand& command : list.commands()) sorted.push_back(std::get<SpriteDraw>(command.shape).sprite);
            std::vector<std::string> names;
            for (const auto& entry : expected) names.push_back(entry.second);
            EXPECT_EQ(sorted, names) << "list of " << keys.size() << ", round " << round;
        }
    }
}

}  // namespace
}  // namespace engine
