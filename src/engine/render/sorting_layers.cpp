/*
 * Keeps one shared, ordered list of layer names and translates between a name and its position.
 * Every method works on the same State(), created on first use. "Default" stays in the list
 * through Define and Reset, and the lookups rely on that.
 */
#include "engine/render/sorting_layers.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::string_view kDefault = "Default";

struct LayerState {
    std::vector<std::string> names{std::string(kDefault)};
    std::set<std::string, std::less<>> reportedUnknown;
};

LayerState& State() {
    static LayerState state;
    return state;
}

}  // namespace

void SortingLayers::Define(const std::vector<std::string>& namesBottomFirst) {
    LayerState& state = State();
    state.names = namesBottomFirst;
    // Defining "Back" and "Front" gives Default 0, Back 1, Front 2. A "Default" already in the
    // list keeps its place.
    if (!Exists(kDefault)) state.names.insert(state.names.begin(), std::string(kDefault));
}

int SortingLayers::ValueOf(std::string_view name) {
    LayerState& state = State();
    const auto found = std::find(state.names.begin(), state.names.end(), name);
    if (found != state.names.end()) return static_cast<int>(found - state.names.begin());
    // The insert succeeds only the first time a name is seen, which limits the warning to one per
    // name.
    if (state.reportedUnknown.emplace(name).second) {
        Log::Warning(fmt::format("Unknown sorting layer \"{}\" drawn as \"{}\"", name, kDefault));
    }
    // This ends after one more call because "Default" is in the list.
    return ValueOf(kDefault);
}

const std::string& SortingLayers::NameOf(int value) {
    const LayerState& state = State();
    const int last = static_cast<int>(state.names.size()) - 1;
    return state.names[static_cast<std::size_t>(std::clamp(value, 0, last))];
}

bool SortingLayers::Exists(std::string_view name) {
    const LayerState& state = State();
    return std::find(state.names.begin(), state.names.end(), name) != state.names.end();
}

void SortingLayers::Reset() {
    // Also forgets the reported names, so an unknown one is logged again.
    State() = LayerState{};
}

}  // namespace engine
