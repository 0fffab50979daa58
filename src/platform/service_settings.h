#pragma once

#include <optional>
#include <string_view>

#include "engine/io/json.h"

namespace platform {

// "services.json" in the data folder: how a tester scripts the local outside
// services, one object per service. It is read afresh at each use, so an edit
// takes effect without a restart.
inline constexpr const char* kServiceSettingsFile = "services.json";

// The object under `section`; none (and a warning when the file is there but
// broken) when the file, the section or its object is missing.
std::optional<engine::Json> ServiceSettingsSection(std::string_view section);

}  // namespace platform
