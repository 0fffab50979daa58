/*
 * Fills the registries that the rest of the UI draws on by name: interface templates first, then
 * short synthesized sounds. RegisterAssets is the entry point and hands over to each template
 * class in turn, ending with RegisterSounds. The sounds are not loaded from files here; each is a
 * recipe of waveforms, a duration, a sweep, a gain and an envelope. Names already present in the
 * clip registry are left as they are.
 */
#include "engine/audio/audio_clips.h"
#include "events/ui_champions_league_button_template.h"
#include "events/ui_event_panel_templates.h"
#include "events/ui_timed_challenge_templates.h"
#include "screens/ui_gift_box_template.h"
#include "screens/ui_map_button_templates.h"
#include "screens/ui_settings_button_template.h"
#include "screens/ui_victory_template.h"
#include "ui/ui_booster_panel_template.h"
#include "ui/ui_manager.h"
#include "ui/ui_map_hud_templates.h"
#include "ui/ui_play_hud_templates.h"
#include "ui/ui_shell_templates.h"
#include "ui/ui_starter_pack_template.h"

namespace {

using engine::AudioPartial;
using engine::AudioRecipe;
using engine::Waveform;

// The partials come in by value and are moved into the recipe, so the brace lists below are built
// once and handed on. Leaving out the envelope gives a default-constructed one, though each call
// below passes its own.
AudioRecipe Recipe(float duration, std::vector<AudioPartial> partials, float sweep, float gain,
                   engine::AudioEnvelope envelope = {}) {
    AudioRecipe recipe;
    recipe.duration = duration;
    recipe.partials = std::move(partials);
    recipe.pitchSweep = sweep;
    recipe.gain = gain;
    recipe.envelope = envelope;
    return recipe;
}

void RegisterSounds() {
    // The check makes registration repeatable: a second run adds nothing, and a clip registered
    // earlier under the same name wins over the recipe here.
    const auto add = [](const char* name, const AudioRecipe& recipe) {
        if (!engine::AudioClips::Has(name)) engine::AudioClips::Register(name, recipe);
    };
    // Envelopes are shared between sounds, so changing a number here alters each sound that names
    // it; tap, for instance, shapes both ui_click and ui_item_collect.
    const engine::AudioEnvelope tap{0.002f, 0.03f, 0.2f, 0.03f};
    const engine::AudioEnvelope chime{0.005f, 0.12f, 0.4f, 0.2f};
    add("ui_click", Recipe(0.06f, {{Waveform::Sine, 1200, 1}, {Waveform::Triangle, 2400, 0.3f}}, 0.7f, 0.35f, tap));
    add("ui_attention", Recipe(0.35f, {{Waveform::Square, 330, 0.5f}, {Waveform::Sine, 660, 0.6f}}, 0.8f, 0.3f, chime));
    add("ui_popup_open", Recipe(0.22f, {{Waveform::Sine, 520, 1}, {Waveform::Sine, 1040, 0.3f}}, 1.6f, 0.35f, chime));
    add("ui_popup_close", Recipe(0.18f, {{Waveform::Sine, 700, 1}, {Waveform::Triangle, 350, 0.4f}}, 0.6f, 0.3f, chime));
    add("ui_highscore", Recipe(1.2f, {{Waveform::Triangle, 440, 1}, {Waveform::Sine, 880, 0.5f}}, 2.0f, 0.35f, chime));
    add("ui_item_collect", Recipe(0.16f, {{Waveform::Sine, 990, 1}, {Waveform::Sine, 1980, 0.35f}}, 1.3f, 0.3f, tap));
    add("ui_rewards_appear", Recipe(0.2f, {{Waveform::Triangle, 660, 1}, {Waveform::Sine, 1320, 0.3f}}, 1.5f, 0.3f, chime));
    // This and ui_power_down are a mirrored pair: the same two waveforms and weights with 300 and
    // 600 swapped, and sweeps on opposite sides of 1.
    add("ui_power_up", Recipe(0.5f, {{Waveform::Sawtooth, 300, 0.4f}, {Waveform::Sine, 600, 0.8f}}, 2.2f, 0.3f, chime));
    add("ui_power_down", Recipe(0.5f, {{Waveform::Sawtooth, 600, 0.4f}, {Waveform::Sine, 300, 0.8f}}, 0.45f, 0.3f, chime));
    add("ui_purchase", Recipe(0.45f, {{Waveform::Sine, 784, 1}, {Waveform::Sine, 1175, 0.6f}}, 1.25f, 0.35f, chime));
    add("ui_save", Recipe(0.3f, {{Waveform::Sine, 600, 1}}, 1.5f, 0.3f, chime));
    add("ui_load", Recipe(0.3f, {{Waveform::Sine, 900, 1}}, 0.66f, 0.3f, chime));
    const engine::AudioEnvelope tick{0.001f, 0.01f, 0.1f, 0.02f};
    const engine::AudioEnvelope fanfare{0.01f, 0.2f, 0.5f, 0.4f};
    add("gift_wheel_pointer_click", Recipe(0.03f, {{Waveform::Square, 1800, 0.6f}}, 0.8f, 0.2f, tick));
    add("gift_wheel_button_click",
        Recipe(0.25f, {{Waveform::Triangle, 520, 1}, {Waveform::Sine, 1040, 0.4f}}, 1.8f, 0.3f, fanfare));
    add("gift_wheel_congratulations",
        Recipe(1.0f, {{Waveform::Triangle, 523, 1}, {Waveform::Sine, 784, 0.6f}, {Waveform::Sine, 1047, 0.4f}}, 1.5f,
               0.35f, fanfare));
    add("daily_puzzle_congratulations",
        Recipe(0.9f, {{Waveform::Sine, 659, 1}, {Waveform::Triangle, 988, 0.5f}}, 1.4f, 0.35f, fanfare));
    add("ui_level_failed", Recipe(0.7f, {{Waveform::Triangle, 392, 1}, {Waveform::Sine, 196, 0.5f}}, 0.7f, 0.35f, chime));
}

}  // namespace

// Templates are instantiated by name elsewhere in this class, so this should run before the
// Initialize methods ask for them.
void UIManager::RegisterAssets() {
    UIShellTemplates::RegisterAll();
    UIGiftBoxTemplate::RegisterAll();
    UIMapButtonTemplates::RegisterAll();
    UIVictoryTemplate::RegisterAll();
    UIPlayHudTemplates::RegisterAll();
    UIBoosterPanelTemplate::Register();
    UIMapHudTemplates::RegisterAll();
    UIChampionsLeagueButtonTemplate::RegisterAll();
    UIEventPanelTemplates::RegisterAll();
    UITimedChallengeTemplates::RegisterAll();
    UIStarterPackTemplate::RegisterAll();
    UISettingsButtonTemplate::Register();
    RegisterSounds();
}
