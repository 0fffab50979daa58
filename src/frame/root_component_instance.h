#pragma once

#include <string>
#include <string_view>

#include "engine/core/log.h"

// The rule of the managers that live on the persistent root object: the first
// instance stays registered; a later one is reported to the engine's error log
// and leaves the registered one in charge.
template <class T>
void ClaimRootComponentInstance(T*& instance, T* self, std::string_view className) {
    if (instance == nullptr) {
        instance = self;
        return;
    }
    if (instance != self) engine::Log::Error("Two instances of " + std::string(className) + " found!");
}
