#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/io/json.h"
#include "platform/remote_config/remote_config.h"

namespace platform {

// How the local remote configuration client reads a stored JSON value in
// each kind. Numbers and booleans may also be written as texts ("0.5",
// "true"), as remote consoles store every value as text; JSON-valued keys may
// be written as nested JSON and read as its text. None when the value cannot
// be read in that kind.
namespace RemoteJsonValue {

std::optional<double> AsDouble(const engine::Json& value);
std::optional<std::string> AsString(const engine::Json& value);
std::optional<std::int64_t> AsLong(const engine::Json& value);
std::optional<bool> AsBool(const engine::Json& value);

engine::Json FromRemoteValue(const RemoteValue& value);

}  // namespace RemoteJsonValue

}  // namespace platform
