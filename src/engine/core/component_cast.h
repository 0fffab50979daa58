#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace engine {

class Component;

// dynamic_cast for components, remembered per concrete class. Looking a
// component up by type happens for every object every frame (drawing, UI
// walks, layout), and a failing dynamic_cast compares type names as strings
// up the whole class tree. Whether a concrete class is a T, and where its T
// part sits, never changes, so it is worked out once per pair of classes.
template <class T>
T* ComponentCast(Component* component) {
    if constexpr (std::is_same_v<std::remove_const_t<T>, Component>) {
        return component;
    } else {
        if (component == nullptr) return nullptr;
        // Offsets from the component to its T part by concrete class; kNotA when it has none.
        static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
        static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
        // Spelled through T, so that the class is looked at where the cast is
        // used (Component is complete there), not where this header is read.
        using Dynamic = std::conditional_t<std::is_class_v<T>, Component, Component>;
        const std::type_info* concrete = &typeid(*static_cast<Dynamic*>(component));
        auto found = offsets.find(concrete);
        if (found == offsets.end()) {
            T* cast = dynamic_cast<T*>(component);
            const std::ptrdiff_t offset =
                cast == nullptr ? kNotA
                                : reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component);
            found = offsets.emplace(concrete, offset).first;
        }
        if (found->second == kNotA) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + found->second);
    }
}

}  // namespace engine
