/*
 * Builds short descriptions from Linux sources: the DMI files in sysfs, os-release, uname and the
 * build settings. The file helpers give an empty string when their source is missing, and the
 * public methods join what they found or fall back to a coarser fact. Nothing is cached, so each
 * call reads its sources again.
 */
#include "engine/device/device_info.h"

#include <sys/utsname.h>

#include <fstream>
#include <string_view>

#include "build_settings.h"

namespace engine {
namespace {

std::string FirstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    // A file that did not open leaves line empty, so callers see a missing path and a blank first
    // line alike.
    std::getline(file, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    return line;
}

// PRETTY_NAME of os-release, quotes removed; empty when absent.
std::string OsReleaseName() {
    std::ifstream file("/etc/os-release");
    constexpr std::string_view key = "PRETTY_NAME=";
    for (std::string line; std::getline(file, line);) {
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        // The size check keeps a lone quote from counting as both ends.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        return value;
    }
    return "";
}

}  // namespace

std::string DeviceInfo::Model() {
    std::string vendor = FirstLine("/sys/class/dmi/id/sys_vendor");
    std::string product = FirstLine("/sys/class/dmi/id/product_name");
    // The space is added only when both parts exist.
    std::string model = vendor.empty() ? product : (product.empty() ? vendor : vendor + " " + product);
    if (!model.empty()) return model;
    struct utsname names {};
    if (uname(&names) == 0) return names.machine;
    return "unknown";
}

std::string DeviceInfo::OperatingSystem() {
    struct utsname names {};
    std::string kernel = uname(&names) == 0 ? std::string(names.sysname) + " " + names.release : "";
    std::string name = OsReleaseName();
    if (name.empty()) return kernel.empty() ? "unknown" : kernel;
    return kernel.empty() ? name : name + " (" + kernel + ")";
}

std::string DeviceInfo::AppVersion() {
    return BuildSettings::kVersion;
}

}  // namespace engine
