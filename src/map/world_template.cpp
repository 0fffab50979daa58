#include "map/world_template.h"

#include "engine/core/log.h"
#include "engine/io/resources.h"

std::vector<WorldTemplateChild> WorldTemplate::LevelPlaceholders() const {
    std::vector<WorldTemplateChild> placeholders;
    if (!children) return placeholders;
    for (const WorldTemplateChild& child : *children) {
        if (child.name && child.name->find(WorldTemplates::kLevelPlaceholderName) != std::string::npos) {
            placeholders.push_back(child);
        }
    }
    return placeholders;
}

namespace WorldTemplates {

engine::Result<std::vector<WorldTemplate>> Read(std::string_view text) {
    auto set = engine::FromJsonText<WorldTemplateSet>(text);
    if (!set.ok()) return engine::Result<std::vector<WorldTemplate>>::Failure(engine::ErrorKind::Parse, set.error());
    if (!set.value().worlds) return engine::Result<std::vector<WorldTemplate>>::Failure(engine::ErrorKind::Type, "no worlds");
    return engine::Result<std::vector<WorldTemplate>>::Success(std::move(*set.value().worlds));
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
