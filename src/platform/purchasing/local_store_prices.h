#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The price text this machine's store shows for each product it sells; none
// for a product it does not know.
std::optional<std::string> LocalStorePrice(std::string_view productId);

// The product's title on the store's sheets; the id itself for a product the
// store does not list.
std::string LocalStoreTitle(std::string_view productId);

}  // namespace platform
