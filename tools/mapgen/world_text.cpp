#include "mapgen/world_text.h"

#include <fmt/format.h>

#include "engine/io/json.h"

namespace WorldText {

std::string Write(const std::vector<WorldTemplate>& worlds) {
    // Names are escaped by the JSON library; lengths are written by hand so
    // that a hundredth stays a hundredth in the file.
    const auto quoted = [](const std::optional<std::string>& text) { return engine::Json(text.value_or("")).dump(); };
    std::string out = "{\"worlds\": [\n";
    for (std::size_t w = 0; w < worlds.size(); ++w) {
        const WorldTemplate& world = worlds[w];
        out += fmt::format("{{\"name\": {}, \"family\": {}, \"height\": {:.2f}, \"picture\": {}, \"children\": [",
                           quoted(world.name), quoted(world.family), world.height, quoted(world.picture));
        const auto& children = world.children.value_or(std::vector<WorldTemplateChild>{});
        for (std::size_t k = 0; k < children.size(); ++k) {
            out += fmt::format("{}{{\"name\": {}, \"x\": {:.2f}, \"y\": {:.2f}}}", k == 0 ? "" : ", ",
                               quoted(children[k].name), children[k].x, children[k].y);
        }
        out += w + 1 < worlds.size() ? "]},\n" : "]}\n";
    }
    return out + "]}\n";
}

}  // namespace WorldText
