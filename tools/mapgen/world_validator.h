#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Checks a world template file against the rules the map relies on: the
// number of worlds and levels, level positions that rise strictly with the
// level number, stay inside the view and never overlap, worlds tall enough
// for the scroll range, and a picture of the world's own size for each.
// Returns one line per problem; empty when the file is sound.
using PictureReader = std::function<std::optional<std::string>(const std::string& sprite)>;
std::vector<std::string> ValidateWorlds(std::string_view text, const PictureReader& readPicture);
