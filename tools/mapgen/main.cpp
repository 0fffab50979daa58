// Writes the world templates ("worlds.json") and the world pictures
// (sprites/worlds/) into the assets folder, or with --check validates them.
//
//   mapgen [--check] [assets-folder]

#include <filesystem>
#include <iostream>
#include <string>

#include "levelgen/tool_files.h"
#include "mapgen/map_plan.h"
#include "mapgen/world_picture.h"
#include "mapgen/world_text.h"
#include "mapgen/world_validator.h"

namespace {

// For world 1 the sprite name "worlds/world_001" becomes sprites/worlds/world_001.svg under the
// folder.
std::filesystem::path PictureFile(const std::filesystem::path& folder, const std::string& sprite) {
    return folder / "sprites" / (sprite + ".svg");
}

int Check(const std::filesystem::path& folder) {
    const auto text = ToolFiles::Read(folder / WorldText::kFileName);
    if (!text) {
        std::cerr << "mapgen: cannot read " << (folder / WorldText::kFileName) << "\n";
        return 1;
    }
    // The validator gets a reader rather than the pictures, so it asks for files by sprite name; a
    // picture that cannot be read reaches it as an empty optional.
    const auto problems = ValidateWorlds(
        *text, [&](const std::string& sprite) { return ToolFiles::Read(PictureFile(folder, sprite)); });
    for (const auto& problem : problems) std::cerr << problem << "\n";
    std::cout << (problems.empty() ? "worlds ok\n" : "worlds have problems\n");
    return problems.empty() ? 0 : 1;
}

// Pictures go first and the world file last, so a failed picture write returns with the previous
// world file still in place.
int Generate(const std::filesystem::path& folder) {
    const auto plan = MapPlan::Plan();
    std::error_code error;
    // Makes sprites/worlds, the parent shared by the pictures, with any missing folders above it.
    // The error code overload keeps a failure from throwing; the results of the writes below
    // decide the exit code.
    std::filesystem::create_directories(PictureFile(folder, MapPlan::PictureName(1)).parent_path(), error);
    for (std::size_t w = 0; w < plan.size(); ++w) {
        if (!ToolFiles::Write(PictureFile(folder, MapPlan::PictureName(plan[w].number)), WorldPicture::Draw(plan, w))) {
            std::cerr << "mapgen: cannot write the pictures into " << folder << "\n";
            return 1;
        }
    }
    if (!ToolFiles::Write(folder / WorldText::kFileName, WorldText::Write(MapPlan::Templates(plan)))) {
        std::cerr << "mapgen: cannot write into " << folder << "\n";
        return 1;
    }
    std::cout << "wrote " << (folder / WorldText::kFileName).string() << " and " << plan.size() << " pictures\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return ToolFiles::RunGenerateOrCheck(argc, argv, "mapgen", Check, Generate);
}
