/*
 * Picks the sprite atlas whose resolution suits the screen and hands it to a callback.
 * RequestAtlas reads the screen width, lets ChooseAtlasName try the names from small to full, and
 * looks up the winner in the list held by the binder.
 */
#include "frame/sprite_atlas_binder.h"

#include <algorithm>

#include "engine/device/display.h"
#include "frame/debug_console.h"
#include "frame/persistent_singleton.h"
#include "frame/text_form.h"

namespace {

// Both limits are exclusive: a width of 768 already skips the quarter variant, and 1536 gets the
// full atlas.
constexpr int kFourthResBelowWidth = 768;
constexpr int kHalfResBelowWidth = 1536;
// The game runs on desktops only.
constexpr bool kIsIOS = false;

}  // namespace

void SpriteAtlasBinder::Awake() {
    ClaimPersistentInstance(instance, this);
}

void SpriteAtlasBinder::OnDestroy() {
    ReleaseInstance(instance, this);
}

std::optional<std::string> SpriteAtlasBinder::ChooseAtlasName(
    std::string_view tag, int screenWidth, bool isIOS, const std::function<bool(const std::string&)>& exists) {
    const std::string full(tag);
    // A missing variant falls through to the next larger one: at width 700 without "@fourthRes",
    // "@halfRes" is tried, then the plain name.
    if (!isIOS && screenWidth < kFourthResBelowWidth && exists(full + "@fourthRes")) return full + "@fourthRes";
    if (screenWidth < kHalfResBelowWidth && exists(full + "@halfRes")) return full + "@halfRes";
    if (exists(full)) return full;
    return std::nullopt;
}

void SpriteAtlasBinder::RequestAtlas(std::string_view tag,
                                     const std::function<void(const SpriteAtlas*)>& reply) {
    DebugConsole::Log("Requesting atlas: " + std::string(tag));
    const auto chosen = ChooseAtlasName(tag, engine::Display::Width(), kIsIOS,
                                        [this](const std::string& name) { return FindAtlasByName(name) != nullptr; });
    // Called exactly once, before this method returns, with null when no variant exists.
    reply(chosen ? FindAtlasByName(*chosen) : nullptr);
}

void SpriteAtlasBinder::AtlasRegistered(const SpriteAtlas& atlas) const {
    DebugConsole::Log("Registered atlas (current screen resolution " + TextForm(engine::Display::Width()) + " x " +
                      TextForm(engine::Display::Height()) + "): " + atlas.name);
}

const SpriteAtlas* SpriteAtlasBinder::FindAtlasByName(std::string_view name) const {
    const auto it = std::find_if(SpriteAtlases.begin(), SpriteAtlases.end(),
                                 [name](const SpriteAtlas& atlas) { return atlas.name == name; });
    // Points into the vector itself, so adding or removing atlases can invalidate it.
    return it != SpriteAtlases.end() ? &*it : nullptr;
}
