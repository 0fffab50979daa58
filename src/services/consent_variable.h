#pragma once

#include <optional>
#include <string>

#include "engine/io/json.h"

// One consent answer and the texts shown with it. Only the status carries
// information: the texts are filled in again from the running version's
// constants whenever the record is written or shown.
struct ConsentVariable {
    // "yes", "no", or empty while the question was never answered.
    std::string consentStatus;
    // The sentence beside the toggle.
    std::string consentText;
    // The learn-more text.
    std::string consentInformation;
    // "yes" for the terms item; unset for the others.
    std::optional<std::string> consentCompulsory;
};

POMBERLY_JSON_RECORD(ConsentVariable, consentStatus, consentText, consentInformation, consentCompulsory)
