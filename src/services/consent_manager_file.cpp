#include <utility>

#include "engine/core/time.h"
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
    } else if (stored.damaged || stored.unreadable) {
        // No migration: the older files may say yes where this one said no.
        // Whether or not the file can be kept aside, its answer is unknown.
        answerMayBeLost_ = true;
        consentData = StartingRecord();
        DebugConsole::Log("Consent file damaged; analytics stays off until answered in the consent settings");
        if (stored.damaged && KeepDamagedConsentFile()) WriteConsentFile();
    } else if (engine::Storage::Exists(damagedConsentDataFileName)) {
        // A refusal that could not be written left its mark here; the older
        // files are not asked either.
        answerMayBeLost_ = true;
        consentData = StartingRecord();
        DebugConsole::Log("Consent file not found after a damaged one; analytics stays off until answered");
        WriteConsentFile();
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
        // One the system would not open may hold a good answer: it stays.
        if (text.kind() == engine::ErrorKind::Io) return {.record = std::nullopt, .damaged = false, .unreadable = true};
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

std::optional<bool> ConsentManager::ReadCoronaFile(const char* fileName) {
    const std::string folder = engine::DocumentsFolder::Path().string();
    const std::string candidates[] = {fileName, std::string("Documents/") + fileName};
    for (const std::string& relative : candidates) {
        DebugConsole::Log("Trying to read contents of Corona Consent from file: " + folder + "/" + relative);
        auto text = engine::DocumentsFolder::ReadText(relative, CoronaConsent::kMaxFileBytes);
        if (!text.ok()) {
            // No older version's file is the usual case; one that is there but
            // unreadable is not, and may hold a refusal.
            if (text.missing()) {
                DebugConsole::Log("Could not read Corona Consent from above file");
            } else {
                DebugConsole::LogWarning("Could not read Corona Consent from above file");
                answerMayBeLost_ = true;
            }
            continue;
        }
        DebugConsole::Log("SUCCESS: " + text.value());
        auto outcome = CoronaConsentOutcome(text.value());
        if (!outcome.ok()) {
            DebugConsole::LogWarning("Erroneous corona data string: " + outcome.error());
            answerMayBeLost_ = true;
            return std::nullopt;
        }
        return outcome.value();
    }
    return std::nullopt;
}

std::optional<ConsentData> ConsentManager::RecoverCoronaConsent() {
    const auto consent = ReadCoronaFile(coronaConsentFileName);
    if (!consent) return std::nullopt;
    const auto adConsent = ReadCoronaFile(coronaAdConsentFileName);
    if (!adConsent) return std::nullopt;
    ConsentData recovered = StartingRecord();
    recovered.analyticsConsent->consentStatus = YesOrNo(*consent);
    recovered.agePrivacyAndTermsConsent->consentStatus = YesOrNo(*consent);
    recovered.adConsent->consentStatus = YesOrNo(*adConsent);
    return recovered;
}

ConsentData ConsentManager::StartingRecord() {
    ConsentData fresh;
    ConsentTexts::FillIn(fresh, ConsentSettings::Current());
    return fresh;
}

void ConsentManager::WriteConsentFile() {
    ConsentTexts::FillIn(consentData, ConsentSettings::Current());
    lastWriteAttempt_ = engine::Time::realtimeSinceStartupAsDouble();
    // The answer stays in memory even when the write fails; the failure is
    // logged and the write tried again.
    const engine::WriteResult written = engine::Storage::WriteText(consentDataFileName, engine::ToJsonText(consentData));
    writePending_ = !written.ok();
    if (written.ok()) return;
    DebugConsole::LogError("Consent file could not be written: " + written.error());
    if (GetAnalyticsConsentStatus() == "no") MarkUnwrittenRefusal();
}

void ConsentManager::MarkUnwrittenRefusal() {
    // The file on disk may still say yes. Moving it aside needs no space, and
    // a kept copy (or an empty mark where none was) reads as unanswered with
    // collection off at the next start: never as consent.
    if (engine::Storage::Exists(damagedConsentDataFileName)) return;
    const bool moved = engine::Storage::Exists(consentDataFileName) && KeepDamagedConsentFile();
    if (!moved) engine::Storage::AppendText(damagedConsentDataFileName, "");
}

void ConsentManager::RetryPendingWrite() {
    if (writePending_) WriteConsentFile();
}

void ConsentManager::ClearConsentAndDeleteConsentFile() {
    engine::Storage::Delete(consentDataFileName);
    consentData = StartingRecord();
}
