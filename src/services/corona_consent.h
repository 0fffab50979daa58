#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/io/json.h"

// The older version's consent files ("consentOutcome.txt",
// "adConsentOutcome.txt"); only the outcome is carried over.
struct CoronaConsent {
    // A file of a few hundred bytes; its longest text is the consent wording.
    static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 10;

    std::string consentTextVersion;
    std::string consentText;
    std::string consentOutcomeString;
    bool consentOutcomeBoolean = false;
    std::int32_t timeStamp = 0;
};

POMBERLY_JSON_RECORD(CoronaConsent, consentTextVersion, consentText, consentOutcomeString, consentOutcomeBoolean,
                     timeStamp)
