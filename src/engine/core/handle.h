#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

// A weak, generation-checked reference to an engine object. Get() is null once
// the object has been destroyed (at the end of the frame of its Destroy), so
// anything that may outlive its target holds one of these, never a raw pointer.
template <class T>
class Handle {
  public:
    Handle() = default;

    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : slot_(other.slot()), generation_(other.generation()) {}

    T* Get() const { return static_cast<T*>(detail::ResolveHandle(slot_, generation_)); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Handle(); }

    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }

    friend bool operator==(const Handle& a, const Handle& b) {
        return a.slot_ == b.slot_ && a.generation_ == b.generation_;
    }

  private:
    template <class U>
    friend Handle<U> HandleOf(U* object);

    Handle(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}

    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// The handle of a live object (empty for null).
template <class T>
Handle<T> HandleOf(T* object) {
    static_assert(std::is_base_of_v<Object, T>, "handles point at engine objects");
    if (object == nullptr) return Handle<T>();
    return Handle<T>(object->handleSlot(), object->handleGeneration());
}

}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
    std::size_t operator()(const engine::Handle<T>& h) const noexcept {
        return std::hash<std::uint64_t>{}((std::uint64_t{h.slot()} << 32) | h.generation());
    }
};
