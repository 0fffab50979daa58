/*
 * Parses the world file and turns each broken rule into a line of text, collected in one vector
 * that the helpers append to. A file that cannot be read ends the check at once, since there are
 * no worlds to look at. Otherwise the worlds are taken in file order, first their own name and
 * height, then their levels, then their picture, which is fetched through the caller's reader. A
 * failed rule does not stop the later worlds from being checked, so one run can report many
 * problems.
 */
#include "mapgen/world_validator.h"

#include <cmath>
#include <regex>

#include "map/world_template.h"
#include "mapgen/map_plan.h"
#include "mapgen/world_picture.h"

namespace {

std::string WorldLabel(std::size_t index) { return "world " + std::to_string(index + 1); }

// The width and height an SVG declares, none when it declares none.
std::optional<std::pair<int, int>> DeclaredSize(const std::string& svg) {
    // Width has to come before height, and both must be plain whole numbers: width="1080" matches,
    // while "1080px" or "1080.5" counts as no declared size.
    static const std::regex kSize(R"re(<svg[^>]*\bwidth="(\d+)"[^>]*\bheight="(\d+)")re");
    // The size is on the opening tag, at the start of the file.
    const std::string head = svg.substr(0, svg.find('>') + 1);
    // The match points into head, so head must stay alive until both numbers are converted.
    std::smatch match;
    if (!std::regex_search(head, match, kSize)) return std::nullopt;
    return std::make_pair(std::stoi(match[1]), std::stoi(match[2]));
}

void CheckLevels(const WorldTemplate& world, std::size_t index, std::vector<std::string>& problems) {
    const std::string label = WorldLabel(index);
    const auto& children = world.children.value_or(std::vector<WorldTemplateChild>{});
    const std::vector<WorldTemplateChild> levels = world.LevelPlaceholders();
    // A wrong count is reported without returning; the loops below run over the levels that were
    // found.
    if (levels.size() != static_cast<std::size_t>(MapPlan::kLevelsPerWorld)) {
        problems.push_back(label + " has " + std::to_string(levels.size()) + " level positions, not " +
                           std::to_string(MapPlan::kLevelsPerWorld));
    }
    // The level positions come first among the children, numbered in order.
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const std::string expected = std::string(WorldTemplates::kLevelPlaceholderName) + std::to_string(k + 1);
        // The bounds test comes first so that a short child list is reported instead of read past
        // its end. A child with no name also differs from the expected one.
        if (k >= children.size() || children[k].name != expected) {
            problems.push_back(label + " child " + std::to_string(k + 1) + " should be " + expected);
        }
    }
    // x is measured from the middle of the world, so the limit holds on both sides. If the width
    // were 10 and the reach 1, x could run from -4 to 4.
    const float widest = WorldTemplates::kWorldWidth / 2 - MapPlan::kButtonReach;
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const WorldTemplateChild& level = levels[k];
        const std::string where = label + " level " + std::to_string(k + 1);
        if (std::abs(level.x) > widest) problems.push_back(where + " reaches out of the view");
        if (level.y < MapPlan::kButtonReach || level.y > world.height - MapPlan::kButtonReach) {
            problems.push_back(where + " reaches out of its world");
        }
        if (k > 0) {
            const WorldTemplateChild& before = levels[k - 1];
            // Equal heights fail too. The first level of a world has nothing before it and is not
            // compared with the previous world.
            if (level.y <= before.y) problems.push_back(where + " does not rise above the level before");
            // A distance of exactly the minimum passes.
            if (std::hypot(level.x - before.x, level.y - before.y) < MapPlan::kMinButtonSpacing) {
                problems.push_back(where + " overlaps the level before");
            }
        }
    }
}

void CheckPicture(const WorldTemplate& world, std::size_t index, const PictureReader& readPicture,
                  std::vector<std::string>& problems) {
    const std::string label = WorldLabel(index);
    if (!world.picture || world.picture->empty()) {
        problems.push_back(label + " has no picture");
        return;
    }
    const auto svg = readPicture(*world.picture);
    if (!svg) {
        problems.push_back(label + " picture " + *world.picture + " is missing");
        return;
    }
    const auto size = DeclaredSize(*svg);
    // Rounded, not truncated: a float product landing just under a whole number, such as
    // 1079.9999, would otherwise lose a pixel and reject a correct picture.
    const int width = static_cast<int>(std::lround(WorldTemplates::kWorldWidth * WorldPicture::kPixelsPerUnit));
    // The picture is taller than its world by the overlap. With a height of 20 and an overlap of
    // 0.5, it must declare 2050 pixels.
    const int height = static_cast<int>(
        std::lround((world.height + WorldTemplates::kPictureOverlap) * WorldPicture::kPixelsPerUnit));
    if (!size || size->first != width || size->second != height) {
        problems.push_back(label + " picture is not " + std::to_string(width) + " x " + std::to_string(height));
    }
}

}  // namespace

std::vector<std::string> ValidateWorlds(std::string_view text, const PictureReader& readPicture) {
    std::vector<std::string> problems;
    const auto worlds = WorldTemplates::Read(text);
    if (!worlds.ok()) return {"the world file cannot be read: " + worlds.error()};
    if (worlds.value().size() != static_cast<std::size_t>(MapPlan::kWorldCount)) {
        problems.push_back("there are " + std::to_string(worlds.value().size()) + " worlds, not " +
                           std::to_string(MapPlan::kWorldCount));
    }
    // With the headroom above the last open world, one world must fill the
    // tallest supported view.
    const float tallestView = 2 * (WorldTemplates::kWorldWidth / 2) / MapPlan::kNarrowestAspect;
    for (std::size_t w = 0; w < worlds.value().size(); ++w) {
        const WorldTemplate& world = worlds.value()[w];
        const std::string label = WorldLabel(w);
        if (world.name != "World " + std::to_string(w + 1)) problems.push_back(label + " is misnamed");
        // Both floors apply and share one message. If the tallest view were 20 and the headroom 4,
        // a world would need a height of at least 16, or the fixed minimum if that is larger.
        if (world.height + MapPlan::kScrollHeadroom < tallestView || world.height < MapPlan::kMinWorldHeight) {
            problems.push_back(label + " is too low for the scroll range");
        }
        if (world.height > MapPlan::kMaxWorldHeight) problems.push_back(label + " is too tall");
        CheckLevels(world, w, problems);
        CheckPicture(world, w, readPicture, problems);
    }
    return problems;
}
