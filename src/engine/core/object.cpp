#include "engine/core/object.h"

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
};

// Never shrunk, and generations only grow, so a handle from an earlier run of
// the game (tests reset in-process) can never match a new object.
struct SlotTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty: the null handle
    std::vector<uint32_t> free;
};

SlotTable& Table() {
    static SlotTable* table = new SlotTable;  // outlives every static object
    return *table;
}

}  // namespace

Object::Object() {
    SlotTable& table = Table();
    if (table.free.empty()) {
        table.slots.push_back(Slot{});
        slot_ = static_cast<uint32_t>(table.slots.size() - 1);
    } else {
        slot_ = table.free.back();
        table.free.pop_back();
    }
    Slot& slot = table.slots[slot_];
    ++slot.generation;
    slot.object = this;
    generation_ = slot.generation;
}

Object::~Object() {
    SlotTable& table = Table();
    Slot& slot = table.slots[slot_];
    slot.object = nullptr;  // the next owner of the slot takes a new generation
    table.free.push_back(slot_);
}

void Object::Destroy(Object* object) {
    if (object == nullptr) return;
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        World::RequestDestroy(gameObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        World::RequestDestroy(component);
    } else {
        Log::Error("A transform cannot be destroyed on its own; destroy its game object");
    }
}

namespace detail {

Object* ResolveHandle(uint32_t slot, uint32_t generation) {
    const SlotTable& table = Table();
    if (slot == 0 || slot >= table.slots.size()) return nullptr;
    const Slot& s = table.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

}  // namespace detail
}  // namespace engine
