#pragma once

#include <string>
#include <string_view>
#include <vector>

// The addresses and names the consent texts and views link to. They are
// settings of the build, not texts from outside: a link in a consent text is
// opened only when its address is one of these https:// pages.
struct ConsentSettings {
    struct Partner {
        std::string label;
        std::string privacyPolicyUrl;
    };

    std::string productName = "Pomberly";
    std::string makerLegalName = "Quillmoor Games Ltd";
    std::string termsUrl = "https://www.quillmoor.com/pomberly/terms";
    std::string privacyUrl = "https://www.quillmoor.com/pomberly/privacy";
    // The analytics service, the attribution service, the engine's crash
    // diagnostics and the analytics provider's crash reporting, in that order.
    std::vector<Partner> partners = {
        {"Analytics Service", "https://www.quillmoor.com/pomberly/partners/analytics-privacy"},
        {"Attribution Service", "https://www.quillmoor.com/pomberly/partners/attribution-privacy"},
        {"Game Engine Diagnostics (Crash Reporting)", "https://www.quillmoor.com/pomberly/partners/engine-privacy"},
        {"Analytics Service Crash Reporting", "https://www.quillmoor.com/pomberly/partners/analytics-privacy"},
    };

    static const ConsentSettings& Current();

    // True for an https:// address kept above; any other link id is refused.
    bool IsKnownAddress(std::string_view address) const;
    // Opens a known address with the system's opener; false (logged) otherwise.
    bool OpenKnownAddress(std::string_view address) const;
};
