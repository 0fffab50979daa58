/*
 * Checks when a Handle gives its target and when it reads empty. Handles are taken from live
 * objects, the objects are then removed by Destroy and a step or by a run reset, and the old
 * handles are read again. Slots get reused, so a handle has to tell its own target from a later
 * object in the same slot.
 */
#include "engine/core/handle.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/core/game_object.h"
#include "engine/core/run_state.h"
#include "engine/testing/headless_game.h"

namespace engine {
namespace {

class Marker : public Component {};

class HandleTest : public ::testing::Test {
  protected:
    testing::HeadlessGame game;
};

TEST_F(HandleTest, HandlesStayValidUntilTheEndOfTheFrameOfDestroyThenReadEmpty) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    Marker* marker = child->AddComponent<Marker>();
    const Handle<GameObject> parentHandle = parent->handle();
    const Handle<GameObject> childHandle = child->handle();
    const Handle<Marker> markerHandle = HandleOf(marker);
    // The conversion to the base type has to follow the same target and turn empty along with the
    // original.
    const Handle<Component> asComponent = markerHandle;
    const Handle<Transform> transformHandle = HandleOf(child->transform());

    Object::Destroy(parent);
    EXPECT_EQ(parentHandle.Get(), parent) << "still alive until the frame ends";
    EXPECT_EQ(asComponent.Get(), marker);

    game.Step();

    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHandle) << "children go with their parent";
    EXPECT_FALSE(markerHandle);
    EXPECT_FALSE(asComponent);
    EXPECT_FALSE(transformHandle);
}

TEST_F(HandleTest, AReusedSlotNeverRevivesAnOldHandle) {
    GameObject* first = GameObject::Create("first");
    const Handle<GameObject> old = first->handle();
    Object::Destroy(first);
    game.Step();

    // Enough new objects to reuse the freed slots.
    std::unordered_set<uint32_t> slots;
    // Finding the old slot among the new ones proves that reuse took place. Without that, the null
    // check below would say nothing about reused slots.
    for (int i = 0; i < 8; ++i) slots.insert(GameObject::Create("new")->handle().slot());
    EXPECT_TRUE(slots.contains(old.slot()));
    EXPECT_EQ(old.Get(), nullptr);

    GameObject* survivor = GameObject::Create("survivor");
    const Handle<GameObject> fromLastRun = survivor->handle();
    // The survivor was never passed to Destroy, so only the reset can have emptied its handle.
    ResetRunState();
    GameObject::Create("next run");
    EXPECT_FALSE(fromLastRun) << "a handle from before a run reset stays empty";
}

TEST_F(HandleTest, HandlesCompareByTargetAndTheEmptyHandleIsNull) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    EXPECT_EQ(a->handle(), HandleOf(a));
    EXPECT_FALSE(a->handle() == b->handle());
    EXPECT_EQ(Handle<GameObject>().Get(), nullptr);
    // A null pointer is accepted and gives the same handle as default construction.
    EXPECT_EQ(HandleOf<GameObject>(nullptr), Handle<GameObject>());
    Handle<GameObject> h = a->handle();
    h.Reset();
    EXPECT_FALSE(h);
}

}  // namespace
}  // namespace engine
