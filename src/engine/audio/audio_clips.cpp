/*
 * Keeps a recipe for each clip name and makes the clip on the first Get, which later calls share.
 * Register, Has, Get and Reset all work on one registry without locking, so calls from several
 * threads need outside ordering.
 */
#include "engine/audio/audio_clips.h"

#include <map>
#include <set>

#include "engine/core/log.h"

namespace engine {
namespace {

struct Entry {
    // clip stays null until the first Get.
    AudioRecipe recipe;
    AudioClipPtr clip;
};

AudioRecipe DemoClick() {
    AudioRecipe recipe;
    recipe.duration = 0.06f;
    recipe.partials = {{Waveform::Sine, 1800.0f, 0.7f}, {Waveform::Noise, 0.0f, 0.3f}};
    recipe.envelope = {0.001f, 0.02f, 0.3f, 0.03f};
    recipe.pitchSweep = 0.5f;
    return recipe;
}

AudioRecipe DemoChime() {
    AudioRecipe recipe;
    recipe.duration = 0.5f;
    recipe.partials = {
        {Waveform::Sine, 660.0f, 0.6f}, {Waveform::Sine, 990.0f, 0.3f}, {Waveform::Triangle, 1320.0f, 0.1f}};
    recipe.envelope = {0.005f, 0.15f, 0.4f, 0.3f};
    recipe.pitchSweep = 1.5f;
    return recipe;
}

struct Registry {
    // std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, Entry, std::less<>> entries;
    std::set<std::string, std::less<>> reportedMissing;

    // Filling in the demo clips here means a fresh Registry, as Reset assigns, has them too.
    Registry() {
        entries[AudioClips::kDemoClick] = {DemoClick(), nullptr};
        entries[AudioClips::kDemoChime] = {DemoChime(), nullptr};
    }
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void AudioClips::Register(const std::string& name, const AudioRecipe& recipe) {
    TheRegistry().entries[name] = {recipe, nullptr};
}

bool AudioClips::Has(std::string_view name) {
    return TheRegistry().entries.contains(name);
}

AudioClipPtr AudioClips::Get(std::string_view name) {
    Registry& registry = TheRegistry();
    auto found = registry.entries.find(name);
    if (found == registry.entries.end()) {
        // emplace reports true only when the name is new to the set, so repeated requests do not
        // flood the log.
        if (registry.reportedMissing.emplace(name).second)
            Log::Warning("Audio: no clip named \"" + std::string(name) + "\"");
        return nullptr;
    }
    Entry& entry = found->second;
    if (!entry.clip) entry.clip = std::make_shared<const AudioClip>(found->first, entry.recipe);
    return entry.clip;
}

void AudioClips::Reset() {
    TheRegistry() = Registry();
}

}  // namespace engine
