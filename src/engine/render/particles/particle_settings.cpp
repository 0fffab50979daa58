#include "engine/render/particles/particle_settings.h"

#include <utility>

namespace engine {
namespace {

// The position of t between the keys around it: the index of the later key
// and the blend towards it.
template <class Key>
std::pair<std::size_t, float> Locate(const std::vector<Key>& keys, float t) {
    std::size_t next = 0;
    while (next < keys.size() && keys[next].time < t) ++next;
    if (next == 0) return {0, 1};
    if (next == keys.size()) return {keys.size() - 1, 1};
    const float span = keys[next].time - keys[next - 1].time;
    return {next, span > 0 ? (t - keys[next - 1].time) / span : 1};
}

}  // namespace

Color ParticleGradient::Evaluate(float lifeFraction) const {
    if (keys.empty()) return Color::White();
    const auto [next, blend] = Locate(keys, lifeFraction);
    if (next == 0 || blend >= 1) return keys[next].color;
    return Color::Lerp(keys[next - 1].color, keys[next].color, blend);
}

float ParticleCurve::Evaluate(float lifeFraction) const {
    if (keys.empty()) return 1;
    const auto [next, blend] = Locate(keys, lifeFraction);
    if (next == 0 || blend >= 1) return keys[next].value;
    return keys[next - 1].value + (keys[next].value - keys[next - 1].value) * blend;
}

}  // namespace engine
