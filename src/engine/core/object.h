#pragma once

#include <cstdint>

namespace engine {

class GameObject;

// Base of everything a weak Handle can point at (game objects, components,
// transforms). Each live object owns one slot of the engine's handle table;
// the slot's generation changes when the object dies, so old handles read as
// empty instead of dangling.
class Object {
  public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Destroys a game object (with its children) or a component at the end of
    // the current frame: OnDisable, then OnDestroy, then its handles go empty.
    // Null is ignored; a transform cannot be destroyed on its own.
    static void Destroy(Object* object);

    uint32_t handleSlot() const { return slot_; }
    uint32_t handleGeneration() const { return generation_; }

  protected:
    Object();
    virtual ~Object();

  private:
    uint32_t slot_;
    uint32_t generation_;
};

namespace detail {
// The live object in a handle slot, or null when that generation has died.
Object* ResolveHandle(uint32_t slot, uint32_t generation);
}  // namespace detail

}  // namespace engine
