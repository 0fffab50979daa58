#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "services/consent_data.h"
#include "services/consent_variable.h"
#include "services/corona_consent.h"

// Keeps the player's three consent answers (analytics, advertising, age and
// terms) in "consentData.json", migrates them once from the older version's
// files, runs the first-launch terms popup, opens the consent settings and
// switches the data-collecting services by the analytics answer. Created on
// first use on a persistent object of its own; a second instance destroys
// its own object.
//
// Implemented by topic: consent_manager.cpp (lifecycle, answers, services),
// consent_manager_file.cpp (the file and the migration), consent_manager_flow.cpp
// (the first-launch flow and the settings view).
class ConsentManager : public engine::Component {
  public:
    using ConsentVariable = ::ConsentVariable;
    using ConsentData = ::ConsentData;
    using CoronaConsent = ::CoronaConsent;

    static constexpr const char* consentDataFileName = "consentData.json";
    // Where a consent file that cannot be read is kept. While it exists and
    // the analytics question is unanswered, the answer lost with the file may
    // have been a refusal, so collection stays off until the player answers
    // in the consent settings.
    static constexpr const char* damagedConsentDataFileName = "consentData.json.corrupt";
    static constexpr const char* coronaConsentFileName = "consentOutcome.txt";
    static constexpr const char* coronaAdConsentFileName = "adConsentOutcome.txt";

    static inline ConsentManager* instance = nullptr;
    // The instance, else one found among the loaded objects, else a new
    // persistent object "ConsentManager" with the component; creating it
    // loads or migrates the record and writes the file.
    static ConsentManager* Instance();

    // The consent view's template, remembered from the consent flow.
    std::string consentViewPrefab;
    // Never without its three items once created.
    ConsentData consentData;

    // Runs OnComplete at once for a player who has started or completed a
    // level; otherwise after the "Terms of Use" popup was accepted.
    void ShowConsentFlowIfNecessary(const std::string& viewTemplate, std::function<void()> OnComplete);
    // The settings screen's consent view, preset from the stored answers.
    void ShowConsentSettings(const std::string& viewTemplate);

    std::string GetAnalyticsConsentStatus() const;
    // Whether the services may collect: an unanswered question counts as
    // consent, except when an answer may have been lost: after a damaged or
    // unreadable consent file or older version's file, or while a kept copy
    // of one exists (above).
    bool AnalyticsConsentCountsAsGiven() const;
    std::string GetAdConsentStatus() const;
    std::string GetAgePrivacyAndTermsConsentStatus() const;
    std::string GetConsentTextVersion() const;
    // Fills the texts in again and hands out the record.
    const ConsentData& GetConsentStatus();

    // Each stores one answer and rewrites the file; with passToSdks the
    // services are told as well.
    void SetAnalyticsConsentStatus(const std::string& status, bool passToSdks);
    void SetAdConsentStatus(const std::string& status, bool passToSdks);
    void SetPrivacyNoticeConsentStatus(const std::string& status, bool passToSdks);

    // Logs the outcome and applies it to the services' collection switches.
    void PassAnalyticsConsentInformation(bool outcome);
    // Analytics collection on when true; attribution anonymises when false.
    static void PassAnalyticsConsentStatus(bool status);
    // "ConsentStatus_Analytics" and "ConsentStatus_Terms", each only when answered.
    void SendConsentInformationToFirebase();

    // Deletes the file; the record goes back to unanswered.
    void ClearConsentAndDeleteConsentFile();
    // Deletes the file only; the answers in memory stay.
    void DeleteConsentDataFile();

    // The ad-consent steps of a build with an ad network. This game plugs in
    // none, so nothing calls them: the popup asks the question and stores the
    // answer without telling anyone; the two steps before it only go on.
    void ShowCustomAdConsentPopup(const std::string& viewTemplate);
    void RequestAttAuthorization(std::function<void()> OnComplete);
    void HandleAdConsent(std::function<void()> OnComplete, bool isFirstLaunch);
    // No ad network to tell.
    void PassAdConsentInformation(bool outcome);
    // Runs OnComplete once 0.25 s of real time have passed.
    void ExecuteWithDelay(std::function<void()> OnComplete);
    // Whether the device's region is in the EU or the UK; false without one.
    static bool IsEuUser();

    // Start-of-run state: no consent manager.
    static void ResetRunState();

  protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    // What reading the consent file gave: the record, whether a file that
    // was read could not be used, and whether one exists that could not be
    // read at all (it is left where it is).
    struct ConsentFileRead {
        std::optional<ConsentData> record;
        bool damaged = false;
        bool unreadable = false;
    };
    // How often a write that failed is tried again, in seconds of real time.
    static constexpr double kWriteRetrySeconds = 5;
    void LoadConsent();
    ConsentFileRead ReadConsentFile() const;
    // Moves the damaged file aside; false (logged) when it stays in place.
    bool KeepDamagedConsentFile() const;
    // The older version's two files as one record; none unless both read.
    std::optional<ConsentData> RecoverCoronaConsent();
    // The outcome of one of the older version's files; none when it is
    // missing or damaged (a damaged one marks the answer as maybe lost).
    std::optional<bool> ReadCoronaFile(const char* fileName);
    // Writes the record; a failure is logged and tried again later (and a
    // refusal that cannot be written is marked so that the next start does
    // not read consent).
    void WriteConsentFile();
    void RetryPendingWrite();
    void MarkUnwrittenRefusal();
    static ConsentData StartingRecord();
    void SendStatusEvent(std::string_view eventName, const std::string& status) const;

    // Set when the stored answer may have been a refusal this run cannot see.
    bool answerMayBeLost_ = false;
    bool writePending_ = false;
    double lastWriteAttempt_ = 0;
};
