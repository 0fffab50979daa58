#pragma once

namespace engine {

// Display facts, haptics, the URL opener and the in-process clipboard back to
// their start-of-run values.
void ResetDevices();

}  // namespace engine
