#include "platform/purchasing/local_store_prices.h"

#include <array>
#include <utility>

namespace platform {
namespace {

// The store's own listing of the game's products, in its own price texts.
constexpr std::array<std::pair<std::string_view, std::string_view>, 18> kPrices{{
    {"com.quillmoor.pomberly.superspingameover", "$0.99"},
    {"com.quillmoor.pomberly.laser5", "$2.99"},
    {"com.quillmoor.pomberly.laser10", "$4.99"},
    {"com.quillmoor.pomberly.laser25", "$9.99"},
    {"com.quillmoor.pomberly.laser100", "$34.99"},
    {"com.quillmoor.pomberly.laser300", "$99.99"},
    {"com.quillmoor.pomberly.superspin5pack", "$2.99"},
    {"com.quillmoor.pomberly.superspin10pack", "$4.99"},
    {"com.quillmoor.pomberly.superspin25pack", "$9.99"},
    {"com.quillmoor.pomberly.superspin100pack", "$34.99"},
    {"com.quillmoor.pomberly.superspin300pack", "$99.99"},
    {"com.quillmoor.pomberly.bubblepass", "$9.99"},
    {"com.quillmoor.pomberly.removeads", "$1.99"},
    {"com.quillmoor.pomberly.pregameboosterbomb", "$1.99"},
    {"com.quillmoor.pomberly.pregameboosterflashbomb", "$1.99"},
    {"com.quillmoor.pomberly.pregameboostercolorbomb", "$1.99"},
    {"com.quillmoor.pomberly.ingameboostermeteor", "$3.99"},
    {"com.quillmoor.pomberly.starterpack", "$2.99"},
}};

}  // namespace

std::optional<std::string> LocalStorePrice(std::string_view productId) {
    for (const auto& [id, price] : kPrices) {
        if (id == productId) return std::string(price);
    }
    return std::nullopt;
}

}  // namespace platform
