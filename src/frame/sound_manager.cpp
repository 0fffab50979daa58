/*
 * Creates five audio sources on one persistent object and routes the game's effects, music,
 * ambience and fades through them. Awake builds the sources together and then applies the mute
 * choice stored with the progress, so the play methods have sources only after it has run on the
 * claimed instance. Fades are tweens on a source's volume, which look the source up through a
 * handle since it may be destroyed while they run.
 */
#include "frame/sound_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/random.h"
#include "engine/tween/tween_manager.h"
#include "frame/helper.h"
#include "frame/persistent_singleton.h"
#include "progress/progress_manager.h"

SoundManager* SoundManager::instance = nullptr;

namespace {

engine::Tween FadeVolume(engine::AudioSource* source, float targetVolume, float seconds) {
    // The fade starts from the volume the source has when the tween reads it, so callers set a
    // starting volume first.
    const engine::Handle<engine::AudioSource> handle = engine::HandleOf(source);
    return engine::TweenManager::Instance()
        .To([handle] { return handle.Get()->volume(); },
            [handle](float volume) { handle.Get()->SetVolume(volume); }, targetVolume, seconds)
        .SetTarget(source)
        .SetLink(handle);
}

}  // namespace

void SoundManager::ResetRunState() {
    instance = nullptr;
}

void SoundManager::Awake() {
    // A second instance leaves here with null source pointers, which the null tests in the other
    // methods rely on.
    if (!ClaimPersistentInstance(instance, this)) return;

    engine::GameObject* object = gameObject();
    efxSource = object->AddComponent<engine::AudioSource>();
    efxSourceLong = object->AddComponent<engine::AudioSource>();
    musicSource = object->AddComponent<engine::AudioSource>();
    mapBirdSource = object->AddComponent<engine::AudioSource>();
    mapSpaceSource = object->AddComponent<engine::AudioSource>();
    // Matched by index with Sources(), so the two orders must change together: entry 2 is the
    // music priority and sources[2] is musicSource.
    const int priorities[] = {kEfxPriority, kEfxLongPriority, kMusicPriority, kAmbiencePriority,
                              kAmbiencePriority};
    const std::vector<engine::AudioSource*> sources = Sources();
    for (std::size_t i = 0; i < sources.size(); ++i) {
        sources[i]->SetPlayOnAwake(false);
        sources[i]->SetPriority(priorities[i]);
    }
    mapBirdSource->SetLoop(true);
    mapSpaceSource->SetLoop(true);

    const ProgressManager* progress = ProgressManager::Instance();
    // SetMute also writes the value back to the progress; at this point it is the value just read,
    // or false when there is no progress.
    SetMute(progress != nullptr && progress->GetMute());
}

void SoundManager::OnDestroy() {
    ReleaseInstance(instance, this);
}

std::vector<engine::AudioSource*> SoundManager::Sources() const {
    // Awake creates the five together, so one null test stands for all of them.
    if (efxSource == nullptr) return {};
    return {efxSource, efxSourceLong, musicSource, mapBirdSource, mapSpaceSource};
}

void SoundManager::SetMute(bool value) {
    for (engine::AudioSource* source : Sources()) source->SetMute(value);
    if (ProgressManager* progress = ProgressManager::Instance()) progress->SetMute(value);
}

bool SoundManager::GetMute() const {
    // One source can answer for all five because SetMute changes them together.
    return efxSource != nullptr && efxSource->mute();
}

void SoundManager::FlipMute() {
    SetMute(!GetMute());
}

void SoundManager::PlaySingle(const engine::AudioClipPtr& clip, float volumeScale) {
    if (clip == nullptr || efxSource == nullptr) return;
    efxSource->PlayOneShot(clip, volumeScale);
}

void SoundManager::PlaySingleLong(const engine::AudioClipPtr& clip) {
    if (clip == nullptr || efxSourceLong == nullptr) return;
    efxSourceLong->PlayOneShot(clip, 1.0f);
}

void SoundManager::PlaySingleOncePerTimeInterval(const engine::AudioClipPtr& clip, float volumeScale,
                                                 float timeInterval) {
    if (clip == nullptr || efxSourceLong == nullptr) return;
    const engine::Handle<engine::AudioSource> source = engine::HandleOf(efxSourceLong);
    // The throttle key is the clip's name alone, so a repeat at another volume is held back too.
    Helper::PerformActionAtMostOncePerTimeInterval(
        [source, clip, volumeScale] {
            if (engine::AudioSource* s = source.Get()) s->PlayOneShot(clip, volumeScale);
        },
        clip->name(), timeInterval);
}

void SoundManager::PlayMusic(const engine::AudioClipPtr& clip) {
    if (musicSource == nullptr) return;
    musicSource->SetClip(clip);
    musicSource->Play();
}

void SoundManager::FadeOutMusic(float time) {
    FadeOutSource(musicSource, time);
}

void SoundManager::FadeOutSource(engine::AudioSource* source, float time) {
    if (source == nullptr) return;
    const engine::Handle<engine::AudioSource> handle = engine::HandleOf(source);
    // The source is stopped with its volume left at 0; FadeInSource sets startVolume before
    // playing an idle source again.
    FadeVolume(source, 0.0f, time).OnComplete([handle] {
        if (engine::AudioSource* s = handle.Get()) s->Stop();
    });
}

void SoundManager::FadeInSource(engine::AudioSource* source, const engine::AudioClipPtr& clip, float transitionTime,
                                float targetVolume, float startVolume) {
    if (source == nullptr) return;
    // A source that is already playing keeps its clip and ignores startVolume: at volume 0.3 with
    // target 1, it rises from 0.3.
    if (!source->isPlaying()) {
        source->SetClip(clip);
        source->SetVolume(startVolume);
        source->Play();
    }
    FadeVolume(source, targetVolume, transitionTime);
}

void SoundManager::RandomizeSfx(const std::vector<engine::AudioClipPtr>& clips) {
    if (clips.empty() || efxSource == nullptr) return;
    const int index = engine::Random::Range(0, static_cast<int>(clips.size()));
    const float pitch = engine::Random::Range(lowPitchRange, highPitchRange);
    // The effects source is shared with PlaySingle, which does not set the pitch back to 1. With
    // the default range the value lies between 0.95 and 1.05.
    efxSource->SetPitch(pitch);
    efxSource->SetClip(clips[static_cast<std::size_t>(index)]);
    efxSource->Play();
}
