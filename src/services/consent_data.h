#pragma once

#include <optional>
#include <string>

#include "engine/io/json.h"
#include "services/consent_variable.h"

// The consent file's record ("consentData.json"): the three answers and the
// texts of the version that wrote it.
struct ConsentData {
    std::string consentIntroductionText;
    // Every write holds all three; a file lacking one is treated as damaged.
    std::optional<ConsentVariable> adConsent;
    std::optional<ConsentVariable> analyticsConsent;
    std::optional<ConsentVariable> agePrivacyAndTermsConsent;
    std::string consentTextVersion;
};

POMBERLY_JSON_RECORD(ConsentData, consentIntroductionText, adConsent, analyticsConsent, agePrivacyAndTermsConsent,
                     consentTextVersion)
