/*
 * Opens a web page only when its address is one the settings list; others are logged and refused.
 */
#include "services/consent_settings.h"

#include "engine/device/url.h"
#include "frame/debug_console.h"

const ConsentSettings& ConsentSettings::Current() {
    static const ConsentSettings settings;
    return settings;
}

bool ConsentSettings::IsKnownAddress(std::string_view address) const {
    // Comes first, so a listed address without https is refused too, as is an empty one.
    if (!address.starts_with("https://")) return false;
    // The match is exact: an added trailing slash already makes an address unknown.
    if (address == termsUrl || address == privacyUrl) return true;
    for (const Partner& partner : partners) {
        if (address == partner.privacyPolicyUrl) return true;
    }
    return false;
}

bool ConsentSettings::OpenKnownAddress(std::string_view address) const {
    if (!IsKnownAddress(address)) {
        DebugConsole::LogWarning("[Consent] Refusing to open an unknown link: " + std::string(address));
        return false;
    }
    return engine::Url::Open(address);
}
