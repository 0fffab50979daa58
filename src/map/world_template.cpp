/*
 * Turns the world template JSON into checked WorldTemplate records. LoadBuiltIn fetches the text
 * and passes it to Read, which refuses a file it cannot use as a whole but repairs single numbers
 * that are out of range. Callers of LoadBuiltIn get an empty list on failure, with the reason in
 * the log.
 */
#include "map/world_template.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/io/resources.h"

std::vector<WorldTemplateChild> WorldTemplate::LevelPlaceholders() const {
    std::vector<WorldTemplateChild> placeholders;
    if (!children) return placeholders;
    for (const WorldTemplateChild& child : *children) {
        // The text may stand anywhere in the name, so a numbered placeholder matches too; unnamed
        // children are skipped.
        if (child.name && child.name->find(WorldTemplates::kLevelPlaceholderName) != std::string::npos) {
            placeholders.push_back(child);
        }
    }
    return placeholders;
}

namespace WorldTemplates {
namespace {

// A value already in range returns without a log line; a height of 1200 is logged and becomes
// 1000.
void ClampLogged(float& value, float low, float high, const std::string& name) {
    const float clamped = std::clamp(value, low, high);
    if (clamped == value) return;
    engine::Log::Warning(fmt::format("World templates: {} {} is outside {}..{}; using {}", name, value, low, high, clamped));
    value = clamped;
}

void BringIntoRange(std::vector<WorldTemplate>& worlds) {
    for (std::size_t w = 0; w < worlds.size(); ++w) {
        WorldTemplate& world = worlds[w];
        const std::string name = "worlds[" + std::to_string(w) + "]";
        ClampLogged(world.height, 0, kMaxWorldHeight, name + ".height");
        if (!world.children) continue;
        for (std::size_t c = 0; c < world.children->size(); ++c) {
            WorldTemplateChild& child = (*world.children)[c];
            const std::string childName = name + ".children[" + std::to_string(c) + "]";
            ClampLogged(child.x, -kWorldWidth, kWorldWidth, childName + ".x");
            // The limit is the tallest world allowed, not this world's own height.
            ClampLogged(child.y, -kMaxWorldHeight, kMaxWorldHeight, childName + ".y");
        }
    }
}

}  // namespace

engine::Result<std::vector<WorldTemplate>> Read(std::string_view text) {
    using Worlds = engine::Result<std::vector<WorldTemplate>>;
    auto set = engine::FromJsonText<WorldTemplateSet>(text);
    if (!set.ok()) return Worlds::Failure(engine::ErrorKind::Parse, set.error());
    // A missing list is an error, while an empty one passes as zero worlds.
    if (!set.value().worlds) return Worlds::Failure(engine::ErrorKind::Type, "no worlds");
    std::vector<WorldTemplate>& worlds = *set.value().worlds;
    // Checked before the clamping pass, so an oversized file is refused without a warning for its
    // values; exactly kMaxWorlds is accepted.
    if (worlds.size() > kMaxWorlds) {
        return Worlds::Failure(engine::ErrorKind::Type, fmt::format("{} worlds, more than {}", worlds.size(), kMaxWorlds));
    }
    BringIntoRange(worlds);
    return Worlds::Success(std::move(worlds));
}

std::vector<WorldTemplate> LoadBuiltIn() {
    const auto text = engine::Resources::LoadText(kResourceName);
    if (!text) {
        engine::Log::Error("The world templates are missing");
        return {};
    }
    auto worlds = Read(*text);
    if (!worlds.ok()) {
        engine::Log::Error("The world templates cannot be read: " + worlds.error());
        return {};
    }
    return std::move(worlds.value());
}

}  // namespace WorldTemplates
