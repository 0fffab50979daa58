#pragma once

#include "engine/core/game_object.h"

// The rule of the stand-alone persistent managers: the first instance becomes
// the static instance and keeps its object across scene loads; a later one
// destroys its own object and must do nothing further (false).
template <class T>
bool ClaimPersistentInstance(T*& instance, T* self) {
    if (instance != nullptr && instance != self) {
        engine::Object::Destroy(self->gameObject());
        return false;
    }
    instance = self;
    engine::GameObject::DontDestroyOnLoad(self->gameObject());
    return true;
}

template <class T>
void ReleaseInstance(T*& instance, const T* self) {
    if (instance == self) instance = nullptr;
}
