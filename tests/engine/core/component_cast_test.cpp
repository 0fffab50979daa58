/*
 * Compares ComponentCast with dynamic_cast on components that lack an interface, carry it after
 * the component part or carry it before, and checks that the object's own lookups agree.
 */
#include "engine/core/component_cast.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/headless_game.h"

namespace engine {
namespace {

// An interface that is not a component, placed after the component part, so
// its address differs from the component's.
class Clickable {
  public:
    virtual ~Clickable() = default;
    virtual int clicks() const = 0;
};

// Has no Clickable part, so a cast to it must give null.
class Plain : public Component {};

class Button final : public Component, public Clickable {
  public:
    int clicks() const override { return 3; }
    int padding[5] = {};
};

// The bases are swapped compared with Button, so the two classes need different pointer offsets
// for the same cast.
class LoudButton final : public Clickable, public Component {
  public:
    int clicks() const override { return 7; }
};

TEST(ComponentCastTest, FindsWhatDynamicCastFindsWhereverThePartSits) {
    testing::HeadlessGame game;
    GameObject* object = GameObject::Create("object");
    Component* plain = object->AddComponent<Plain>();
    Component* button = object->AddComponent<Button>();
    Component* loud = object->AddComponent<LoudButton>();
    // Asked twice: once working it out, once remembered.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (Component* component : {plain, button, loud}) {
            EXPECT_EQ(ComponentCast<Clickable>(component), dynamic_cast<Clickable*>(component));
            EXPECT_EQ(ComponentCast<Button>(component), dynamic_cast<Button*>(component));
            EXPECT_EQ(ComponentCast<const Component>(component), component);
        }
        // A call through a wrongly adjusted pointer would not reach this override, so the value
        // tests the address in use.
        EXPECT_EQ(ComponentCast<Clickable>(loud)->clicks(), 7);
        // Button and LoudButton count, Plain does not.
        EXPECT_EQ(object->GetComponents<Clickable>().size(), 2u);
        EXPECT_EQ(object->GetComponent<LoudButton>(), loud);
        EXPECT_EQ(ComponentCast<Clickable>(nullptr), nullptr);
    }
}

}  // namespace
}  // namespace engine
