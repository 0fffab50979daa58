/*
 * Answers price and title lookups from a table fixed at compile time. Both public functions go
 * through ListingOf and return their own strings; they differ in what an unlisted product gives,
 * no price but its id as the title.
 */
#include "platform/purchasing/local_store_prices.h"

#include <array>

namespace platform {
namespace {

// The views point at string literals, which last for the whole run, so a listing owns no memory.
struct Listing {
    std::string_view id;
    std::string_view title;
    std::string_view price;
};

// The store's own listing of the game's products: the titles and price
// texts it shows on its sheets.
constexpr std::array<Listing, 18> kListings{{
    {"com.quillmoor.pomberly.superspingameover", "1 Super Spin", "$0.99"},
    {"com.quillmoor.pomberly.laser5", "5 Lasers", "$2.99"},
    {"com.quillmoor.pomberly.laser10", "10 Lasers", "$4.99"},
    {"com.quillmoor.pomberly.laser25", "25 Lasers", "$9.99"},
    {"com.quillmoor.pomberly.laser100", "100 Lasers", "$34.99"},
    {"com.quillmoor.pomberly.laser300", "300 Lasers", "$99.99"},
    {"com.quillmoor.pomberly.superspin5pack", "5 Super Spins", "$2.99"},
    {"com.quillmoor.pomberly.superspin10pack", "10 Super Spins", "$4.99"},
    {"com.quillmoor.pomberly.superspin25pack", "25 Super Spins", "$9.99"},
    {"com.quillmoor.pomberly.superspin100pack", "100 Super Spins", "$34.99"},
    {"com.quillmoor.pomberly.superspin300pack", "300 Super Spins", "$99.99"},
    {"com.quillmoor.pomberly.bubblepass", "Bubble Pass", "$9.99"},
    {"com.quillmoor.pomberly.removeads", "Remove Ads", "$1.99"},
    {"com.quillmoor.pomberly.pregameboosterbomb", "3 Bombs", "$1.99"},
    {"com.quillmoor.pomberly.pregameboosterflashbomb", "3 Flash Bombs", "$1.99"},
    {"com.quillmoor.pomberly.pregameboostercolorbomb", "3 Color Bombs", "$1.99"},
    {"com.quillmoor.pomberly.ingameboostermeteor", "3 Meteors", "$3.99"},
    {"com.quillmoor.pomberly.starterpack", "Starter Pack", "$2.99"},
}};

// Compares full ids only: "laser5" alone finds nothing, unlike a product key in the service
// settings. The returned pointer leads into the static table and stays valid; null means unlisted.
const Listing* ListingOf(std::string_view productId) {
    for (const Listing& listing : kListings) {
        if (listing.id == productId) return &listing;
    }
    return nullptr;
}

}  // namespace

std::optional<std::string> LocalStorePrice(std::string_view productId) {
    const Listing* listing = ListingOf(productId);
    if (listing == nullptr) return std::nullopt;
    // The price is finished display text, currency sign included, and not a number to reckon with.
    return std::string(listing->price);
}

std::string LocalStoreTitle(std::string_view productId) {
    const Listing* listing = ListingOf(productId);
    // The copy matters for the fallback, where the view belongs to the caller.
    return std::string(listing != nullptr ? listing->title : productId);
}

}  // namespace platform
