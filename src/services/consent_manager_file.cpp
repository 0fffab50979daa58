#include <utility>

#include "engine/io/documents_folder.h"
#include "engine/io/json.h"
#include "engine/io/storage.h"
#include "frame/debug_console.h"
#include "services/consent_manager.h"
#include "services/consent_texts.h"

namespace {

const char* YesOrNo(bool outcome) {
    return outcome ? "yes" : "no";
}

// A file of ours always holds the three items, each with one of the three
// statuses; anything else was damaged or edited, and a refusal may be lost.
std::optional<std::string> RecordProblem(const engine::Json& json, const ConsentData& record) {
    const std::pair<const char*, const std::optional<ConsentVariable>*> items[] = {
        {"adConsent", &record.adConsent},
        {"analyticsConsent", &record.analyticsConsent},
        {"agePrivacyAndTermsConsent", &record.agePrivacyAndTermsConsent},
    };
    for (const auto& [key, item] : items) {
        if (!*item || !json.at(key).contains("consentStatus")) return std::string(key) + " has no status";
        const std::string& status = (*item)->consentStatus;
        if (!status.empty() && status != "yes" && status != "no")
            return std::string(key) + " has the status \"" + status + "\"";
    }
    return std::nullopt;
}

}  // namespace

void ConsentManager::LoadConsent() {
    DebugConsole::Log("Try to read Consent file");
    ConsentFileRead stored = ReadConsentFile();
    if (stored.record) {
        DebugConsole::Log("Successfully read Consent file");
        consentData = std::move(*stored.record);
    } else if (stored.damaged) {
        // No migration: the older files may say yes where this one said no.
        consentData = StartingRecord();
        if (KeepDamagedConsentFile()) {
            DebugConsole::Log(
                "Consent file damaged; analytics stays off until answered in the consent settings");
            WriteConsentFile();
        }
    } else {
        DebugConsole::Log("Consent file not found, trying to read Corona Consent instead");
        if (auto recovered = RecoverCoronaConsent()) {
            consentData = std::move(*recovered);
            PassAnalyticsConsentInformation(GetAnalyticsConsentStatus() == "yes");
            DebugConsole::Log("Successfully recovered Consent from corona file");
        } else {
            DebugConsole::Log("Failed to recover Consent from corona file, generating Consent from scratch");
            consentData = StartingRecord();
        }
        WriteConsentFile();
    }
    ConsentTexts::FillIn(consentData, ConsentSettings::Current());
}

ConsentManager::ConsentFileRead ConsentManager::ReadConsentFile() const {
    auto text = engine::Storage::ReadTextResult(consentDataFileName);
    if (!text.ok()) {
        if (text.missing()) return {};
        DebugConsole::LogError("Consent file could not be read: " + text.error());
        return {.record = std::nullopt, .damaged = true};
    }
    auto json = engine::ParseJson(text.value());
    auto parsed = json.ok() ? engine::FromJson<ConsentData>(json.value())
                            : engine::Result<ConsentData>::Failure(json.kind(), json.error());
    if (!parsed.ok()) {
        DebugConsole::LogError("Consent file could not be parsed: " + parsed.error());
        return {.record = std::nullopt, .damaged = true};
    }
    if (auto problem = RecordProblem(json.value(), parsed.value())) {
        DebugConsole::LogError("Consent file could not be used: " + *problem);
        return {.record = std::nullopt, .damaged = true};
    }
    return {.record = std::move(parsed).value(), .damaged = false};
}

bool ConsentManager::KeepDamagedConsentFile() const {
    const auto kept = engine::Storage::KeepDamaged(consentDataFileName);
    if (!kept.ok()) DebugConsole::LogError("Could not keep the damaged consent file: " + kept.error());
    return kept.ok();
}

std::optional<CoronaConsent> ConsentManager::ReadCoronaFile(const char* fileName) const {
    const std::string folder = engine::DocumentsFolder::Path().string();
    const std::string candidates[] = {fileName, std::string("Documents/") + fileName};
    for (const std::string& relative : candidates) {
        DebugConsole::Log("Trying to read contents of Corona Consent from file: " + folder + "/" + relative);
        auto text = engine::DocumentsFolder::ReadText(relative, CoronaConsent::kMaxFileBytes);
        if (!text.ok()) {
            // No older version's file is the usual case; one that is there but unreadable is not.
            if (text.missing())
                DebugConsole::Log("Could not read Corona Consent from above file");
            else
                DebugConsole::LogWarning("Could not read Corona Consent from above file");
            continue;
        }
        DebugConsole::Log("SUCCESS: " + text.value());
        auto parsed = engine::FromJsonText<CoronaConsent>(text.value());
        if (!parsed.ok()) {
            DebugConsole::LogWarning("Erroneous corona data string: " + parsed.error());
            return std::nullopt;
        }
        return std::move(parsed).value();
    }
    return std::nullopt;
}

std::optional<ConsentData> ConsentManager::RecoverCoronaConsent() const {
    const auto consent = ReadCoronaFile(coronaConsentFileName);
    if (!consent) return std::nullopt;
    const auto adConsent = ReadCoronaFile(coronaAdConsentFileName);
    if (!adConsent) return std::nullopt;
    ConsentData recovered = StartingRecord();
    recovered.analyticsConsent->consentStatus = YesOrNo(consent->consentOutcomeBoolean);
    recovered.agePrivacyAndTermsConsent->consentStatus = YesOrNo(consent->consentOutcomeBoolean);
    recovered.adConsent->consentStatus = YesOrNo(adConsent->consentOutcomeBoolean);
    return recovered;
}

ConsentData ConsentManager::StartingRecord() {
    ConsentData fresh;
    ConsentTexts::FillIn(fresh, ConsentSettings::Current());
    return fresh;
}

void ConsentManager::WriteConsentFile() {
    ConsentTexts::FillIn(consentData, ConsentSettings::Current());
    // The answer stays in memory even when the write fails; the failure is logged.
    const engine::WriteResult written = engine::Storage::WriteText(consentDataFileName, engine::ToJsonText(consentData));
    if (!written.ok()) DebugConsole::LogError("Consent file could not be written: " + written.error());
}

void ConsentManager::ClearConsentAndDeleteConsentFile() {
    engine::Storage::Delete(consentDataFileName);
    consentData = StartingRecord();
}
