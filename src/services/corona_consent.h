#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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

// The outcome an older version's consent file holds, in each form that
// version wrote it: "consentOutcomeBoolean" as a boolean or as the text
// "true" or "false". Only the outcome is used, so the other fields may hold
// anything. Why not, when the text holds no outcome.
engine::Result<bool> CoronaConsentOutcome(std::string_view text);
