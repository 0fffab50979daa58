/*
 * Holds the answers in consentData and passes them on to analytics and attribution. Awake claims
 * the single instance and then loads the record. Each setter fills in the texts, changes one
 * answer, writes the file and then, if asked, tells the services. A failed write leaves
 * writePending_ set, and Update, pause and quit try it again from the record in memory.
 */
#include "services/consent_manager.h"

#include <filesystem>
#include <system_error>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/io/storage.h"
#include "frame/debug_console.h"
#include "frame/firebase_helper.h"
#include "frame/persistent_singleton.h"
#include "platform/analytics/analytics.h"
#include "platform/attribution/attribution.h"
#include "services/consent_texts.h"

namespace {

// Returns a reference, so the empty status needs static storage; a temporary would dangle. An
// unset item and one with an empty status look the same to callers.
const std::string& StatusOf(const std::optional<ConsentVariable>& item) {
    static const std::string unanswered;
    return item ? item->consentStatus : unanswered;
}

}  // namespace

ConsentManager* ConsentManager::Instance() {
    if (instance != nullptr) return instance;
    // The found object is returned without being stored here; claiming the instance is left to
    // Awake.
    if (auto* found = engine::GameObject::FindObjectOfType<ConsentManager>()) return found;
    return engine::GameObject::Create("ConsentManager")->AddComponent<ConsentManager>();
}

void ConsentManager::ResetRunState() {
    instance = nullptr;
}

void ConsentManager::Awake() {
    // An instance that fails to claim the place stops here, before it reads or writes the consent
    // file.
    if (!ClaimPersistentInstance(instance, this)) return;
    LoadConsent();
}

void ConsentManager::OnDestroy() {
    ReleaseInstance(instance, this);
}

void ConsentManager::Update() {
    // WriteConsentFile renews lastWriteAttempt_ at each try, so a write that failed at 10 s is
    // tried again from 15 s on, not every frame.
    if (writePending_ && engine::Time::realtimeSinceStartupAsDouble() - lastWriteAttempt_ >= kWriteRetrySeconds) {
        RetryPendingWrite();
    }
}

void ConsentManager::OnApplicationPause(bool paused) {
    // Skips the five-second wait, since mobile systems may end a paused app without a quit call.
    if (paused) RetryPendingWrite();
}

void ConsentManager::OnApplicationQuit() {
    RetryPendingWrite();
}

std::string ConsentManager::GetAnalyticsConsentStatus() const {
    return StatusOf(consentData.analyticsConsent);
}

std::string ConsentManager::GetAdConsentStatus() const {
    return StatusOf(consentData.adConsent);
}

std::string ConsentManager::GetAgePrivacyAndTermsConsentStatus() const {
    return StatusOf(consentData.agePrivacyAndTermsConsent);
}

std::string ConsentManager::GetConsentTextVersion() const {
    return consentData.consentTextVersion;
}

const ConsentManager::ConsentData& ConsentManager::GetConsentStatus() {
    ConsentTexts::FillIn(consentData, ConsentSettings::Current());
    return consentData;
}

void ConsentManager::SetAnalyticsConsentStatus(const std::string& status, bool passToSdks) {
    DebugConsole::Log("[Consent] Saving analytics consent status: " + status);
    ConsentTexts::FillIn(consentData, ConsentSettings::Current());
    // The item is dereferenced unchecked, which relies on FillIn having just set it.
    consentData.analyticsConsent->consentStatus = status;
    WriteConsentFile();
    if (!passToSdks) return;
    // Any status other than yes or no, such as an empty one, is stored but changes no switch and
    // sends no event.
    if (status == "yes") {
        PassAnalyticsConsentInformation(true);
        SendStatusEvent("ConsentStatus_Analytics", status);
    } else if (status == "no") {
        // Sent while collection is still on, so the refusal itself is counted.
        SendStatusEvent("ConsentStatus_Analytics", status);
        platform::Analytics::Current().SetUserProperty("disabledAnalyticsConsent", "true");
        PassAnalyticsConsentInformation(false);
    }
}

void ConsentManager::SetAdConsentStatus(const std::string& status, bool passToSdks) {
    DebugConsole::Log("[Consent] Saving ad consent status: " + status);
    ConsentTexts::FillIn(consentData, ConsentSettings::Current());
    consentData.adConsent->consentStatus = status;
    WriteConsentFile();
    // Only a refusal reaches analytics here; a yes is stored and nothing more.
    if (passToSdks && status == "no") platform::Analytics::Current().SetUserProperty("disabledAdConsent", "true");
}

void ConsentManager::SetPrivacyNoticeConsentStatus(const std::string& status, bool passToSdks) {
    DebugConsole::Log("[Consent] Saving terms & privacy consent status: " + status);
    ConsentTexts::FillIn(consentData, ConsentSettings::Current());
    consentData.agePrivacyAndTermsConsent->consentStatus = status;
    WriteConsentFile();
    if (passToSdks) SendStatusEvent("ConsentStatus_Terms", status);
}

void ConsentManager::PassAnalyticsConsentInformation(bool outcome) {
    DebugConsole::Log(outcome ? "[CM] Passing analytics consent status TRUE"
                              : "[CM] Passing analytics consent status FALSE");
    PassAnalyticsConsentStatus(outcome);
}

void ConsentManager::DeleteConsentDataFile() {
    // The record in memory is untouched, so the next setter writes the file anew with the old
    // answers in it.
    engine::Storage::Delete(consentDataFileName);
}

bool ConsentManager::AnalyticsConsentCountsAsGiven() const {
    const std::string status = GetAnalyticsConsentStatus();
    // A stored answer settles it, even after a damaged file: the checks below matter only while
    // the question is open.
    if (!status.empty()) return status != "no";
    if (answerMayBeLost_) return false;
    // Whatever was kept counts, even a pipe that stood in the file's place.
    std::error_code error;
    // symlink_status does not follow a link, so a dangling one still counts as kept.
    return !std::filesystem::exists(
        std::filesystem::symlink_status(engine::Storage::DataFolder() / damagedConsentDataFileName, error));
}

void ConsentManager::PassAnalyticsConsentStatus(bool status) {
    platform::Analytics::Current().SetAnalyticsCollectionEnabled(status);
    platform::Attribution::Current().AnonymizeUser(!status);
}

void ConsentManager::SendConsentInformationToFirebase() {
    DebugConsole::Log("Attempted to send Consent information to Firebase");
    const std::string analytics = GetAnalyticsConsentStatus();
    if (!analytics.empty()) SendStatusEvent("ConsentStatus_Analytics", analytics);
    const std::string terms = GetAgePrivacyAndTermsConsentStatus();
    if (!terms.empty()) SendStatusEvent("ConsentStatus_Terms", terms);
}

void ConsentManager::SendStatusEvent(std::string_view eventName, const std::string& status) const {
    FirebaseHelper::Log(eventName, {FirebaseHelper::FirebaseParameter("status", status),
                                    FirebaseHelper::FirebaseParameter("consentVersion",
                                                                      consentData.consentTextVersion)});
}
