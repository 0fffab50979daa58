/*
 * Reads the consent outcome from an older version's file by parsing the text and looking at one
 * field; the first thing that does not fit ends in a failure with its reason.
 */
#include "services/corona_consent.h"

namespace {

engine::Result<bool> Failure(std::string message) {
    return engine::Result<bool>::Failure(engine::ErrorKind::Type, std::move(message));
}

}  // namespace

engine::Result<bool> CoronaConsentOutcome(std::string_view text) {
    auto json = engine::ParseJson(text);
    if (!json.ok()) return engine::Result<bool>::Failure(json.kind(), json.error());
    if (!json.value().is_object()) return Failure("expected an object, got " + std::string(json.value().type_name()));
    const auto outcome = json.value().find("consentOutcomeBoolean");
    if (outcome == json.value().end()) return Failure("consentOutcomeBoolean is missing");
    if (outcome->is_boolean()) return engine::Result<bool>::Success(outcome->get<bool>());
    if (outcome->is_string()) {
        const std::string& written = outcome->get_ref<const std::string&>();
        // Only these spellings count: "TRUE" falls through to the failure below.
        if (written == "true" || written == "True") return engine::Result<bool>::Success(true);
        if (written == "false" || written == "False") return engine::Result<bool>::Success(false);
    }
    // With replace, bytes that are not valid UTF-8 do not make dump throw; the quoted value is cut
    // to 40 bytes.
    return Failure("consentOutcomeBoolean: expected a boolean, got " + outcome->dump(-1, ' ', false,
                                                                                    engine::Json::error_handler_t::replace)
                                                                           .substr(0, 40));
}
