/*
 * Keeps one sorted list of systems and calls them in turn for a frame phase, a reset, a pause or a
 * quit. Each of these passes walks a copy of the list and checks each system against the live list
 * just before calling it, so a callback may register, unregister or destroy systems.
 */
#include "engine/core/engine_system.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

struct Entry {
    EngineSystem* system;
    int order;
    uint64_t sequence;  // keeps registration order among equal orders
};

struct Registry {
    std::vector<Entry> entries;
    uint64_t nextSequence = 0;
};

Registry& TheRegistry() {
    // Never destroyed: module systems are statics that unregister on exit.
    static Registry* registry = new Registry;
    return *registry;
}

// A copy, so systems may register or unregister while being called.
std::vector<EngineSystem*> Snapshot() {
    std::vector<EngineSystem*> systems;
    for (const Entry& e : TheRegistry().entries) systems.push_back(e.system);
    return systems;
}

template <class Call>
void ForEachRegistered(Call call) {
    for (EngineSystem* system : Snapshot()) {
        // IsRegistered only compares the pointer and never follows it, so a system destroyed
        // earlier in this pass is skipped.
        if (EngineSystems::IsRegistered(system)) call(system);
    }
}

}  // namespace

EngineSystem::~EngineSystem() {
    EngineSystems::Unregister(this);
}

void EngineSystems::Register(EngineSystem* system, SystemOrder order) {
    if (system == nullptr) return;
    Registry& registry = TheRegistry();
    // Removing the old entry first keeps a system listed once. It then gets a new sequence number:
    // registered again at order 300, it runs after the others already at 300.
    Unregister(system);
    registry.entries.push_back({system, static_cast<int>(order), registry.nextSequence++});
    std::stable_sort(registry.entries.begin(), registry.entries.end(), [](const Entry& a, const Entry& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
}

// Does nothing for a system that is not listed, so the destructor can call it whether or not the
// system was ever registered.
void EngineSystems::Unregister(EngineSystem* system) {
    std::erase_if(TheRegistry().entries, [system](const Entry& e) { return e.system == system; });
}

bool EngineSystems::IsRegistered(const EngineSystem* system) {
    const auto& entries = TheRegistry().entries;
    return std::any_of(entries.begin(), entries.end(),
                       [system](const Entry& e) { return e.system == system; });
}

void EngineSystems::RunPhase(FramePhase phase) {
    ForEachRegistered([phase](EngineSystem* s) { s->OnFrame(phase); });
}

void EngineSystems::ResetAll() {
    ForEachRegistered([](EngineSystem* s) { s->Reset(); });
}

void EngineSystems::BroadcastPause(bool paused) {
    ForEachRegistered([paused](EngineSystem* s) { s->OnApplicationPause(paused); });
}

void EngineSystems::BroadcastQuit() {
    ForEachRegistered([](EngineSystem* s) { s->OnApplicationQuit(); });
}

}  // namespace engine
