#pragma once

#include <cstdint>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Sawtooth, Noise };

// One layer of a recipe. For Noise, frequency is how often a new random value
// is drawn (low values rumble; 0 or above the sample rate is white noise).
struct AudioPartial {
    Waveform waveform = Waveform::Sine;
    float frequency = 440.0f;
    float amplitude = 1.0f;
};

// Attack, decay and release in seconds; sustain is a level from 0 to 1. The
// release ends with the sound.
struct AudioEnvelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.6f;
    float release = 0.1f;
};

// How a clip's samples are made, so the game ships no binary sound files:
// layered partials under one envelope, all gliding in pitch together.
struct AudioRecipe {
    float duration = 0.25f;
    std::vector<AudioPartial> partials;
    AudioEnvelope envelope;
    // Factor the frequencies reach at the end (2 = an octave up), exponential.
    float pitchSweep = 1.0f;
    float gain = 0.5f;
    std::uint32_t noiseSeed = 1;
};

}  // namespace engine
