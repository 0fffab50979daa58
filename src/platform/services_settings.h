#pragma once

#include <optional>
#include <string_view>

#include "engine/io/json.h"

namespace platform {

// "services.json" in the data folder: how the local services behave, set by
// a tester, one object per service. Read afresh at every call.
inline constexpr const char* kServicesSettingsFile = "services.json";

// The object the file holds under `section`; none (logged when the file is
// there but unusable) when there is no such object.
std::optional<engine::Json> ServicesSettingsSection(std::string_view section);

}  // namespace platform
