#include "engine/audio/audio_system.h"

#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/time.h"

namespace engine {

void AudioSystem::Install() {
    // Never destroyed: the system registry may be gone when statics unwind.
    static AudioSystem* system = new AudioSystem();
    if (!EngineSystems::IsRegistered(system)) EngineSystems::Register(system, SystemOrder::Audio);
}

void AudioSystem::OnFrame(FramePhase phase) {
    if (phase == FramePhase::AfterUpdate) AudioMixer::Advance(Time::unscaledDeltaTime());
}

void ResetAudio() {
    AudioMixer::Reset();
    AudioClips::Reset();
}

}  // namespace engine
