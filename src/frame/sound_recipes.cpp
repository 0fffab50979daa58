/*
 * Describes the game's sounds as data and hands them to the engine's clip registry by name. Small
 * shape functions fix the waveforms, envelope proportions and gain for one family of sound and
 * leave values such as pitch or length to the caller; all of them end in Make, which fills the
 * recipe. The finished table is built once, on first request, and shared from then on, so
 * registering also builds it if nothing has asked for it earlier. The code here computes no
 * samples itself.
 */
#include "frame/sound_recipes.h"

#include <initializer_list>

#include "engine/audio/audio_clips.h"

namespace {

using engine::AudioEnvelope;
using engine::AudioPartial;
using engine::AudioRecipe;
using engine::Waveform;

// The last three arguments are plain numbers, so swapping sweep and gain still compiles. A sweep
// of 1 keeps the pitch level, above 1 raises it and below 1 lowers it. The seed matters only to
// recipes with a noise partial; Pop, Zap and table entries that pass none share the default 1.
AudioRecipe Make(float duration, std::initializer_list<AudioPartial> partials, AudioEnvelope envelope,
                 float pitchSweep, float gain, std::uint32_t noiseSeed = 1) {
    AudioRecipe recipe;
    recipe.duration = duration;
    // Copies the partials into the recipe. An initializer_list only refers to an array that ends
    // with the caller's expression, so the list itself could not be kept.
    recipe.partials = partials;
    recipe.envelope = envelope;
    recipe.pitchSweep = pitchSweep;
    recipe.gain = gain;
    recipe.noiseSeed = noiseSeed;
    return recipe;
}

// A round, bubbly pop: a sine that jumps up in pitch with a breath of noise.
AudioRecipe Pop(float frequency, float sweep, float duration = 0.1f) {
    // The envelope scales with the length so that short and long pops keep one shape: 0.1 seconds
    // gives 0.002, 0.04 and 0.04 seconds around the level 0.25, which together stay inside the
    // clip. The direction comes from the caller's sweep: popEffectClip rises with 1.9, while
    // eyeDestroyClip falls with 0.6.
    return Make(duration,
                {{Waveform::Sine, frequency, 1.0f}, {Waveform::Sine, frequency * 2, 0.3f}, {Waveform::Noise, 6000, 0.08f}},
                {0.002f, duration * 0.4f, 0.25f, duration * 0.4f}, sweep, 0.6f);
}

// A snap of noise with a short tone under it: wrap, shells, knocks.
AudioRecipe Snap(float noiseRate, float tone, float duration, std::uint32_t seed) {
    // Noise is twice as strong as the tone, 0.8 against 0.4, so the tone only colours the snap.
    // The sweep is fixed at 0.7, so snaps differ by noise rate, tone, length and seed. For
    // woodClip, 0.09 seconds gives envelope times of 0.001, 0.027 and 0.045 seconds.
    return Make(duration, {{Waveform::Noise, noiseRate, 0.8f}, {Waveform::Triangle, tone, 0.4f}},
                {0.001f, duration * 0.3f, 0.2f, duration * 0.5f}, 0.7f, 0.6f, seed);
}

// A bell-like tone with two overtones.
AudioRecipe Chime(float frequency, float duration) {
    // The overtones are whole multiples, so 1320 Hz brings 2640 and 3960 Hz. The first two
    // envelope times are fixed at 0.083 seconds together, and the last takes 0.7 of the length.
    // They fit only from about 0.28 seconds up: the shortest chime in the table, 0.3 seconds, uses
    // 0.083 + 0.21 = 0.293.
    return Make(duration,
                {{Waveform::Sine, frequency, 1.0f}, {Waveform::Sine, frequency * 2.0f, 0.35f},
                 {Waveform::Sine, frequency * 3.0f, 0.12f}},
                {0.003f, 0.08f, 0.45f, duration * 0.7f}, 1.0f, 0.45f);
}

// Several notes struck together and left to ring: stingers and fanfares.
AudioRecipe Chord(std::initializer_list<float> frequencies, float duration, float sweep, Waveform waveform,
                  float gain) {
    // Starts with no partials because the number of notes varies. The fixed 0.21 seconds plus 0.6
    // of the length need a chord of at least 0.525 seconds; a jingle of 0.7 uses 0.21 + 0.42 =
    // 0.63.
    AudioRecipe recipe = Make(duration, {}, {0.01f, 0.2f, 0.6f, duration * 0.6f}, sweep, gain);
    // Each note gets full strength, so the total grows with the number of notes and the caller's
    // gain has to make up for it. Five notes at gain 0.17 come to 0.85, and three at 0.28 to 0.84.
    // When adding a note to a chord, lower its gain to match.
    for (const float frequency : frequencies) recipe.partials.push_back({waveform, frequency, 1.0f});
    return recipe;
}

// Air rushing past: noise whose grain rises or falls with the sweep.
AudioRecipe Whoosh(float noiseRate, float sweep, float duration, std::uint32_t seed) {
    // The three envelope times are 0.35, 0.2 and 0.45 of the length and add up to exactly all of
    // it, so the sound swells and fades with no gap at the end. For rocketSound, 0.8 seconds
    // splits into 0.28, 0.16 and 0.36. Raising one share means lowering another.
    return Make(duration, {{Waveform::Noise, noiseRate, 1.0f}},
                {duration * 0.35f, duration * 0.2f, 0.6f, duration * 0.45f}, sweep, 0.45f, seed);
}

// A deep hit: a falling low sine with rumbling noise.
AudioRecipe Boom(float frequency, float duration, std::uint32_t seed) {
    // The sweep is fixed at 0.4, so each boom falls, and the noise rate stays at 400 whatever the
    // tone. For bombClip, 0.6 seconds gives 0.002, 0.18 and 0.36 seconds, ending 0.058 before the
    // clip does.
    return Make(duration, {{Waveform::Sine, frequency, 1.0f}, {Waveform::Noise, 400, 0.7f}},
                {0.002f, duration * 0.3f, 0.35f, duration * 0.6f}, 0.4f, 0.55f, seed);
}

// A springy bounce: a sine that bends up like a plucked ruler.
AudioRecipe Boing(float frequency, float sweep, float duration) {
    // The quieter triangle sits a fifth above the sine, at 1.5 times its frequency: 240 Hz brings
    // 360 Hz. The caller's sweep sets how far the bounce bends.
    return Make(duration, {{Waveform::Sine, frequency, 1.0f}, {Waveform::Triangle, frequency * 1.5f, 0.25f}},
                {0.002f, duration * 0.3f, 0.4f, duration * 0.5f}, sweep, 0.55f);
}

// A buzzing zap for beams and rays.
AudioRecipe Zap(float frequency, float sweep, float duration) {
    // The sweep decides the character: powerUp climbs with 2.2 and powerDown drops with 0.45.
    // There is no seed parameter, so zaps share the noise of seed 1 and differ by tone, sweep and
    // length.
    return Make(duration, {{Waveform::Sawtooth, frequency, 0.6f}, {Waveform::Noise, 3000, 0.25f}},
                {0.002f, duration * 0.3f, 0.5f, duration * 0.4f}, sweep, 0.4f);
}

// A short tick for buttons.
AudioRecipe Click(float frequency) {
    // Length and envelope are fixed, with 0.031 of the 0.04 seconds used, so buttons differ by
    // pitch alone. Click(1500) mixes a square at 1500 Hz with a sine at 3000 Hz.
    return Make(0.04f, {{Waveform::Square, frequency, 0.4f}, {Waveform::Sine, frequency * 2, 0.4f}},
                {0.001f, 0.01f, 0.3f, 0.02f}, 0.8f, 0.45f);
}

// Loops hold one level from end to end, and every frequency fits a whole
// number of cycles into the clip, so the seam cannot click.
AudioRecipe Loop(float duration, std::initializer_list<AudioPartial> partials, float gain, std::uint32_t seed) {
    // Frequency times duration must be a whole number. At 8 seconds that means steps of 0.125 Hz:
    // 110.125 Hz makes 881 cycles and 55.25 Hz makes 442. The sweep has to stay at 1, since a
    // drifting pitch would not meet its own start at the seam.
    return Make(duration, partials, {0.0f, 0.0f, 1.0f, 0.0f}, 1.0f, gain, seed);
}

// Entries that set a noise seed each have their own odd number, from 3 to 61, so their noise
// differs; a new noisy clip can go on from 63. A name is the key a clip is registered under, so
// renaming an entry means renaming it wherever the clip is asked for.
std::vector<SoundRecipe> MakeRecipes() {
    // Close frequency pairs are deliberate detail and should not be rounded: they beat at their
    // difference. In musicClip, 261.6 and 262.1 Hz differ by 0.5 Hz and swell every 2 seconds; in
    // spaceClip, 55 and 55.25 Hz beat every 4 seconds, twice per loop. The chords' mood lies in
    // their ratios: winClip opens with 659.3 / 523.3, about 1.26, a major third, while loseClip
    // opens with 466.2 / 392.0, about 1.19, a minor third, and also sinks with a sweep of 0.75.
    std::vector<SoundRecipe> recipes = {
        // The board: shots, bounces and pops of every kind.
        {"bubbleShootClip", Make(0.12f, {{Waveform::Sine, 420, 1.0f}, {Waveform::Noise, 2500, 0.2f}},
                                 {0.002f, 0.04f, 0.4f, 0.06f}, 2.2f, 0.55f)},
        {"bounceWallClip", Boing(240, 1.6f, 0.12f)},
        {"popEffectClip", Pop(620, 1.9f)},
        {"iceClip", Make(0.18f, {{Waveform::Triangle, 2400, 0.6f}, {Waveform::Sine, 3600, 0.4f}, {Waveform::Noise, 9000, 0.3f}},
                         {0.001f, 0.05f, 0.3f, 0.1f}, 0.85f, 0.5f, 3)},
        {"goldClip", Chime(1320, 0.35f)},
        {"surpriseClip", Make(0.25f, {{Waveform::Sine, 520, 1.0f}, {Waveform::Sine, 780, 0.6f}},
                              {0.005f, 0.08f, 0.5f, 0.12f}, 2.0f, 0.5f)},
        {"woodClip", Snap(900, 180, 0.09f, 5)},
        {"eyeOpenClip", Boing(330, 1.3f, 0.15f)},
        {"eyeDestroyClip", Pop(420, 0.6f, 0.16f)},
        {"birdHousePopClip", Snap(1200, 260, 0.1f, 7)},
        {"birdHouseDestroyClip", Snap(700, 160, 0.2f, 9)},
        {"birdHouseBirdClip", Make(0.22f, {{Waveform::Sine, 2600, 1.0f}, {Waveform::Sine, 2608, 0.8f}},
                                   {0.01f, 0.05f, 0.6f, 0.08f}, 1.5f, 0.35f)},
        {"bubbleWrapPopClip", Snap(7000, 900, 0.05f, 11)},
        {"bubbleWrapDestroyClip", Snap(5000, 600, 0.12f, 13)},
        {"honeyCombPopClip", Pop(380, 1.4f, 0.12f)},
        {"honeyCombDestroyClip", Snap(1500, 300, 0.18f, 15)},
        {"blackHoleEatClip", Make(0.4f, {{Waveform::Sine, 500, 1.0f}, {Waveform::Noise, 800, 0.3f}},
                                  {0.02f, 0.1f, 0.6f, 0.2f}, 0.25f, 0.5f, 17)},
        {"blackHoleDestroyClip", Boom(140, 0.45f, 19)},
        {"rainbowClip", Make(0.35f, {{Waveform::Sine, 880, 0.7f}, {Waveform::Sine, 1108.7f, 0.5f}, {Waveform::Sine, 1318.5f, 0.4f}},
                             {0.005f, 0.1f, 0.5f, 0.2f}, 1.6f, 0.4f)},
        {"snowMeltClip", Whoosh(9000, 0.7f, 0.3f, 21)},
        {"honeyClip", Make(0.25f, {{Waveform::Sine, 180, 1.0f}, {Waveform::Sine, 270, 0.4f}},
                           {0.01f, 0.08f, 0.5f, 0.12f}, 1.8f, 0.55f)},
        {"bombClip", Boom(90, 0.6f, 23)},
        {"flashClip", Zap(1800, 0.5f, 0.3f)},
        {"whooshClip", Whoosh(2500, 2.0f, 0.45f, 25)},
        {"chainClip", Make(0.2f, {{Waveform::Square, 1900, 0.4f}, {Waveform::Sine, 2850, 0.5f}, {Waveform::Noise, 7000, 0.2f}},
                           {0.001f, 0.04f, 0.3f, 0.12f}, 0.95f, 0.45f, 27)},
        {"liquidBlobClip1", Pop(300, 2.4f, 0.14f)},
        {"liquidBlobClip2", Pop(360, 2.2f, 0.14f)},
        {"liquidBlobClip3", Pop(430, 2.0f, 0.14f)},
        {"meteorActivateClip", Zap(300, 2.5f, 0.4f)},
        {"meteorShootClip", Whoosh(1800, 0.5f, 0.5f, 29)},
        {"meteorHitClip", Boom(70, 0.7f, 31)},
        {"skullClip", Make(0.6f, {{Waveform::Square, 110, 0.5f}, {Waveform::Sine, 116.5f, 0.5f}},
                           {0.01f, 0.2f, 0.6f, 0.3f}, 0.6f, 0.45f)},
        {"laseractivateClip", Zap(440, 2.0f, 0.35f)},
        {"lasershootClip", Zap(2200, 0.3f, 0.25f)},
        {"crashClip", Snap(3000, 120, 0.4f, 33)},
        {"newstarClip", Chime(1568, 0.5f)},
        {"stageClearClip", Chord({523.3f, 659.3f, 784.0f, 1046.5f}, 0.9f, 1.0f, Waveform::Triangle, 0.18f)},
        {"punishClip", Make(0.4f, {{Waveform::Sawtooth, 150, 0.6f}, {Waveform::Square, 157, 0.3f}},
                            {0.005f, 0.1f, 0.6f, 0.2f}, 0.8f, 0.4f)},
        {"complimentClip", Chord({784.0f, 987.8f, 1174.7f}, 0.6f, 1.05f, Waveform::Sine, 0.25f)},
        {"starPowerAppear", Make(0.5f, {{Waveform::Sine, 660, 0.6f}, {Waveform::Sine, 990, 0.4f}, {Waveform::Noise, 8000, 0.1f}},
                                 {0.05f, 0.1f, 0.6f, 0.25f}, 2.0f, 0.45f, 35)},
        {"starPowerRayLaunch", Zap(1200, 0.45f, 0.3f)},
        {"starPowerComplete", Chord({659.3f, 830.6f, 987.8f, 1318.5f}, 0.8f, 1.0f, Waveform::Sine, 0.2f)},
        {"pregameBoosterActivateClip", Zap(520, 1.8f, 0.3f)},
        {"pregameBoosterAppearClip", Chime(1046.5f, 0.4f)},
        {"butterflyCollectionClip", Chime(1760, 0.45f)},
        {"butterflyFlapClip", Whoosh(60, 1.2f, 0.18f, 37)},
        // Outcomes: win and lose stingers.
        {"winClip", Chord({523.3f, 659.3f, 784.0f, 1046.5f}, 1.4f, 1.0f, Waveform::Sine, 0.22f)},
        {"loseClip", Chord({392.0f, 466.2f, 587.3f}, 1.2f, 0.75f, Waveform::Triangle, 0.28f)},
        {"winSound", Chord({587.3f, 740.0f, 880.0f, 1174.7f}, 1.2f, 1.0f, Waveform::Sine, 0.22f)},
        {"gameOverSound", Chord({349.2f, 415.3f, 523.3f}, 1.0f, 0.7f, Waveform::Triangle, 0.28f)},
        {"levelFailedPopupSound", Chord({311.1f, 370.0f, 466.2f}, 0.9f, 0.8f, Waveform::Sine, 0.3f)},
        // Screens and popups: clicks, chimes and the rest.
        {"clickClip", Click(1500)},
        {"popupCloseButtonClip", Click(1100)},
        {"attentionClip", Make(0.3f, {{Waveform::Square, 880, 0.35f}, {Waveform::Square, 1174.7f, 0.35f}},
                               {0.002f, 0.05f, 0.5f, 0.15f}, 1.0f, 0.4f)},
        {"popupOpenClip", Whoosh(4000, 1.8f, 0.25f, 39)},
        {"popupOpenSound", Whoosh(3500, 1.6f, 0.3f, 41)},
        {"purchaseSound", Chord({1046.5f, 1318.5f, 1568.0f}, 0.7f, 1.0f, Waveform::Sine, 0.25f)},
        {"saveSound", Chime(880, 0.35f)},
        {"loadSound", Chime(660, 0.35f)},
        {"itemCollectSound", Chime(1975.5f, 0.3f)},
        {"rewardsAppearSound", Make(0.3f, {{Waveform::Sine, 1568, 0.6f}, {Waveform::Sine, 2349.3f, 0.4f}, {Waveform::Noise, 10000, 0.1f}},
                                    {0.005f, 0.08f, 0.5f, 0.15f}, 1.3f, 0.4f, 43)},
        {"championsLeagueHighscoreClip", Chord({523.3f, 784.0f, 1046.5f, 1568.0f}, 1.0f, 1.02f, Waveform::Triangle, 0.2f)},
        {"showGiftScreenClip", Whoosh(5000, 1.5f, 0.4f, 45)},
        {"openGiftBoxClip", Chord({880.0f, 1108.7f, 1318.5f, 1760.0f}, 0.8f, 1.1f, Waveform::Sine, 0.2f)},
        {"starClip1", Chime(1046.5f, 0.4f)},
        {"starClip2", Chime(1318.5f, 0.4f)},
        {"starClip3", Chime(1568.0f, 0.5f)},
        {"newLevelOpening", Chord({659.3f, 987.8f, 1318.5f}, 0.7f, 1.05f, Waveform::Sine, 0.25f)},
        {"lockOpen", Snap(2500, 700, 0.2f, 47)},
        {"cameraTransitionIn", Whoosh(2000, 1.8f, 0.6f, 49)},
        {"cameraTransitionOut", Whoosh(2000, 0.55f, 0.6f, 51)},
        {"congratulations", Chord({523.3f, 659.3f, 784.0f, 1046.5f, 1318.5f}, 1.2f, 1.0f, Waveform::Sine, 0.17f)},
        {"powerUp", Zap(400, 2.2f, 0.35f)},
        {"powerDown", Zap(800, 0.45f, 0.35f)},
        // Event panels.
        {"backgroundSound", Chord({261.6f, 392.0f, 523.3f}, 1.2f, 1.0f, Waveform::Triangle, 0.25f)},
        {"pillarSinkSound", Boom(110, 0.8f, 53)},
        {"jumpSound", Boing(300, 2.0f, 0.2f)},
        {"treasureFoundSound", Chord({1046.5f, 1318.5f, 1568.0f, 2093.0f}, 0.9f, 1.0f, Waveform::Sine, 0.2f)},
        {"rocketSound", Whoosh(1500, 3.0f, 0.8f, 55)},
        {"stickerPeelSound", Whoosh(6000, 1.8f, 0.2f, 57)},
        // The timed events' status popups open with a short chord of their own.
        {"newYearJingle", Chord({523.3f, 659.3f, 784.0f, 1046.5f}, 0.7f, 1.0f, Waveform::Sine, 0.18f)},
        {"valentinesDayJingle", Chord({440.0f, 554.4f, 659.3f}, 0.7f, 1.0f, Waveform::Sine, 0.18f)},
        {"stPatricksDayJingle", Chord({392.0f, 493.9f, 587.3f, 784.0f}, 0.7f, 1.0f, Waveform::Triangle, 0.18f)},
        {"anniversaryJingle", Chord({523.3f, 659.3f, 784.0f, 1046.5f, 1318.5f}, 0.7f, 1.0f, Waveform::Sine, 0.18f)},
        {"easterJingle", Chord({587.3f, 740.0f, 880.0f}, 0.7f, 1.0f, Waveform::Triangle, 0.18f)},
        {"springBlossomJingle", Chord({659.3f, 830.6f, 987.8f}, 0.7f, 1.0f, Waveform::Sine, 0.18f)},
        {"summerSolsticeJingle", Chord({698.5f, 880.0f, 1046.5f}, 0.7f, 1.0f, Waveform::Triangle, 0.18f)},
        {"fishingTripJingle", Chord({349.2f, 440.0f, 523.3f}, 0.7f, 1.0f, Waveform::Sine, 0.18f)},
        {"beachVacationJingle", Chord({493.9f, 622.3f, 740.0f}, 0.7f, 1.0f, Waveform::Triangle, 0.18f)},
        {"harvestFestivalJingle", Chord({329.6f, 415.3f, 493.9f}, 0.7f, 1.0f, Waveform::Triangle, 0.18f)},
        {"halloweenJingle", Chord({293.7f, 349.2f, 415.3f}, 0.7f, 1.0f, Waveform::Sawtooth, 0.18f)},
        {"thanksgivingJingle", Chord({392.0f, 493.9f, 587.3f}, 0.7f, 1.0f, Waveform::Sine, 0.18f)},
        {"xmasJingle", Chord({1046.5f, 1318.5f, 1568.0f, 2093.0f}, 0.7f, 1.0f, Waveform::Sine, 0.18f)},
        {"azureButterflyJingle", Chord({880.0f, 1108.7f, 1318.5f}, 0.7f, 1.0f, Waveform::Sine, 0.18f)},
        {"peacockButterflyJingle", Chord({784.0f, 987.8f, 1174.7f}, 0.7f, 1.0f, Waveform::Sine, 0.18f)},
        {"monarchButterflyJingle", Chord({698.5f, 880.0f, 1046.5f}, 0.7f, 1.0f, Waveform::Sine, 0.18f)},
        {"brimstoneButterflyJingle", Chord({987.8f, 1244.5f, 1480.0f}, 0.7f, 1.0f, Waveform::Sine, 0.18f)},
        {"ulyssesButterflyJingle", Chord({659.3f, 830.6f, 987.8f}, 0.7f, 1.0f, Waveform::Sine, 0.18f)},
        {"emeraldButterflyJingle", Chord({740.0f, 932.3f, 1108.7f}, 0.7f, 1.0f, Waveform::Sine, 0.18f)},
        {"emperorButterflyJingle", Chord({587.3f, 740.0f, 880.0f}, 0.7f, 1.0f, Waveform::Sine, 0.18f)},
        {"easternTigerButterflyJingle", Chord({830.6f, 1046.5f, 1244.5f}, 0.7f, 1.0f, Waveform::Sine, 0.18f)},
        {"starRaceJingle", Chord({523.3f, 784.0f, 1046.5f, 1568.0f}, 0.7f, 1.0f, Waveform::Triangle, 0.18f)},
        // A gentle pad for the menu: a major seventh whose near-unison pairs
        // beat slowly, swelling in and out over its length.
        {"musicClip", Make(16.0f,
                           {{Waveform::Sine, 261.6f, 0.5f}, {Waveform::Sine, 262.1f, 0.4f}, {Waveform::Sine, 329.6f, 0.4f},
                            {Waveform::Sine, 392.0f, 0.35f}, {Waveform::Sine, 392.6f, 0.3f}, {Waveform::Sine, 493.9f, 0.25f},
                            {Waveform::Triangle, 130.8f, 0.3f}},
                           {3.0f, 2.0f, 0.8f, 4.0f}, 1.0f, 0.12f)},
        // The map's ambience: a twitter of close high tones over a breeze,
        // and a deep, slowly beating drone for space.
        {"birdsClip", Loop(8.0f,
                           {{Waveform::Sine, 2800.0f, 0.25f}, {Waveform::Sine, 2806.0f, 0.25f}, {Waveform::Sine, 3500.0f, 0.15f},
                            {Waveform::Sine, 3503.5f, 0.15f}, {Waveform::Noise, 1500, 0.12f}},
                           0.4f, 59)},
        {"spaceClip", Loop(8.0f,
                           {{Waveform::Sine, 55.0f, 0.5f}, {Waveform::Sine, 55.25f, 0.4f}, {Waveform::Sine, 82.5f, 0.3f},
                            {Waveform::Triangle, 110.125f, 0.15f}, {Waveform::Noise, 120, 0.08f}},
                           0.3f, 61)},
    };
    return recipes;
}

}  // namespace

const std::vector<SoundRecipe>& GameSoundRecipes() {
    // A function-local static is initialised on the first call, once even if several threads
    // arrive together. Later calls return the same vector, so references to its entries stay valid
    // until the program's static objects are destroyed.
    static const std::vector<SoundRecipe> recipes = MakeRecipes();
    return recipes;
}

void RegisterSoundRecipes() {
    // Entries are registered in table order. Adding a clip takes only a new table entry, with no
    // change here.
    for (const SoundRecipe& entry : GameSoundRecipes()) engine::AudioClips::Register(entry.name, entry.recipe);
}
