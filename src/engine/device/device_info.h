#pragma once

#include <string>

namespace engine {

// Facts about this machine and build, for support texts.
class DeviceInfo {
  public:
    // Vendor and product of the machine when the firmware tells them,
    // otherwise the processor architecture, e.g. "LENOVO 20XW" or "x86_64".
    static std::string Model();
    // The operating system's own name and kernel release, e.g.
    // "Debian GNU/Linux 12 (bookworm) (Linux 6.1.0-18-amd64)".
    static std::string OperatingSystem();
    // The build's version, BuildSettings::kVersion.
    static std::string AppVersion();
};

}  // namespace engine
