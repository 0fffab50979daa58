// SpriteLibrary is declared with the renderer but reads SVG sizes with
// SDL_image, so its body lives with the rest of the SDL code.
#include "engine/render/sprite_library.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/io/file_names.h"
#include "engine/io/file_system.h"
#include "engine/io/resources.h"

namespace engine {
namespace {

// The source holds the file's whole bytes, SVG text or an encoded picture, so a raster of another
// size needs no second read. It is empty for a missing sprite.
struct LoadedSprite {
    SpriteInfo info;
    std::string source;
};

// The one cache behind every lookup, built on first use. A std::map keeps its entries in place
// when others are added, which lets Find hand out references, and std::less<> lets it search by
// string_view without building a string.
std::map<std::string, LoadedSprite, std::less<>>& Loaded() {
    static std::map<std::string, LoadedSprite, std::less<>> loaded;
    return loaded;
}

// Find keeps this result like any other, so the warning comes once per name until Reset, not once
// per draw.
LoadedSprite Missing(std::string_view name, std::string_view why) {
    Log::Warning(fmt::format("Sprite \"{}\" {}; drawn as a placeholder", name, why));
    return {{std::string(name), SpriteLibrary::kPlaceholderPixels, SpriteLibrary::kPlaceholderPixels, true},
            {}};
}

// The size an SVG states in plain pixels on its root element; none when it
// says it otherwise (units, percentages, only a view box), which SDL_image
// then works out by drawing the file.
std::optional<std::pair<float, float>> StatedPixelSize(std::string_view svg) {
    const std::size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t close = svg.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view root = svg.substr(open, close - open);
    // The space before the key keeps "width" from matching inside "stroke-width". The value must
    // be a bare number, with or without "px": "24px" gives 24, while "50%" and "2em" leave
    // characters after the number and give none.
    const auto attribute = [&](std::string_view key) -> std::optional<float> {
        const std::string pattern = fmt::format(" {}=\"", key);
        const std::size_t at = root.find(pattern);
        if (at == std::string_view::npos) return std::nullopt;
        const std::size_t start = at + pattern.size();
        const std::size_t end = root.find('"', start);
        if (end == std::string_view::npos) return std::nullopt;
        std::string_view text = root.substr(start, end - start);
        if (text.ends_with("px")) text.remove_suffix(2);
        float value = 0;
        const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Written as !(value > 0) so that NaN is turned down along with zero and negative sizes.
        if (error != std::errc{} || last != text.data() + text.size() || !(value > 0)) return std::nullopt;
        return value;
    };
    const auto width = attribute("width");
    const auto height = attribute("height");
    if (!width || !height) return std::nullopt;
    // SDL_image rounds a fractional size up.
    return std::make_pair(std::ceil(*width), std::ceil(*height));
}

// The SVG's own size; drawing it is the last resort, as it costs a full raster.
std::optional<std::pair<float, float>> NaturalSize(const std::string& svg) {
    if (auto stated = StatedPixelSize(svg)) return stated;
    // The stream reads the string's own memory without a copy, so svg must outlive it. An empty
    // file gives no stream, and so no size.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = stream != nullptr ? IMG_LoadSVG_RW(stream) : nullptr;
    // The SVG loader leaves the stream open, so it is closed here whether or not the drawing
    // worked.
    if (stream != nullptr) SDL_RWclose(stream);
    if (surface == nullptr) return std::nullopt;
    const std::pair<float, float> size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
    SDL_FreeSurface(surface);
    return size;
}

LoadedSprite Load(std::string_view name) {
    // The name is checked before it becomes part of a path; one that fails never reaches the disk.
    if (!io_detail::IsRelativePlainPath(name)) return Missing(name, "is not a sprite name");
    const std::filesystem::path file = SpriteLibrary::Folder() / (std::string(name) + ".svg");
    Result<std::string> text =
        io_detail::ReadWholeFile(file, {.maxBytes = Resources::kMaxAssetBytes, .within = {}});
    if (!text.ok()) return Missing(name, text.missing() ? "is missing" : "cannot be read: " + text.error());

    const auto size = NaturalSize(text.value());
    if (!size) return Missing(name, fmt::format("is not a readable SVG ({})", IMG_GetError()));
    // Either side over the limit turns the sprite down; a side of exactly the limit passes.
    if (size->first > SpriteLibrary::kMaxSpritePixels || size->second > SpriteLibrary::kMaxSpritePixels) {
        return Missing(name, fmt::format("is {} x {} pixels, more than {} a side", size->first, size->second,
                                         SpriteLibrary::kMaxSpritePixels));
    }
    return {{std::string(name), size->first, size->second, false}, std::move(text).value()};
}

// Every outcome is kept, failures too, so a file that appears after a failed lookup is not seen
// until Reset. The reference stays valid until Reset; RegisterPicture with the same name changes
// what it refers to.
const LoadedSprite& Find(std::string_view name) {
    auto& loaded = Loaded();
    if (auto found = loaded.find(name); found != loaded.end()) return found->second;
    return loaded.emplace(std::string(name), Load(name)).first->second;
}

}  // namespace

// Decodes the picture only to prove it readable and to measure it, then keeps the encoded bytes
// for later rasters. An entry of the same name is replaced, but only on success: any failure
// returns before the map is touched.
bool SpriteLibrary::RegisterPicture(std::string_view name, const std::filesystem::path& file) {
    Result<std::string> bytes = io_detail::ReadWholeFile(file, {.maxBytes = Resources::kMaxAssetBytes, .within = {}});
    if (!bytes.ok()) {
        Log::Error(fmt::format("Picture {} cannot be read: {}", file.string(), bytes.missing() ? "missing" : bytes.error()));
        return false;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.value().data(), static_cast<int>(bytes.value().size()));
    SDL_Surface* surface = stream != nullptr ? IMG_Load_RW(stream, 0) : nullptr;
    if (stream != nullptr) SDL_RWclose(stream);
    if (surface == nullptr) {
        Log::Error(fmt::format("Picture {} is not a readable image ({})", file.string(), IMG_GetError()));
        return false;
    }
    SpriteInfo info{std::string(name), static_cast<float>(surface->w), static_cast<float>(surface->h), false, true};
    SDL_FreeSurface(surface);
    Loaded().insert_or_assign(std::string(name), LoadedSprite{std::move(info), std::move(bytes).value()});
    return true;
}

Vec2 SpriteInfo::sizeInUnits() const {
    return {pixelWidth / SpriteLibrary::kPixelsPerUnit, pixelHeight / SpriteLibrary::kPixelsPerUnit};
}

const SpriteInfo& SpriteLibrary::Get(std::string_view name) {
    return Find(name).info;
}

// Empty for a missing sprite, so check the missing flag from Get before decoding it.
const std::string& SpriteLibrary::Source(std::string_view name) {
    return Find(name).source;
}

std::filesystem::path SpriteLibrary::Folder() {
    return Resources::AssetsFolder() / "sprites";
}

// References from Get and Source dangle after this. SVG sprites are read again when next asked
// for, but registered pictures are forgotten and must be registered again.
void SpriteLibrary::Reset() {
    Loaded().clear();
}

}  // namespace engine
