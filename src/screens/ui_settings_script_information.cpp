/*
 * Builds the information popup and the technical page behind it, which in turn leads to the reset
 * code popup. No stack of open popups is kept: each record's close handler names the step before
 * it, from technical to information to settings, and that step is built anew. The technical text
 * is put together once per opening, while addresses and the consent view are looked up at the tap.
 */
#include <string>

#include "engine/device/device_info.h"
#include "frame/date_time.h"
#include "frame/debug_console.h"
#include "frame/firebase_helper.h"
#include "frame/helper.h"
#include "frame/menu_manager.h"
#include "frame/text_form.h"
#include "platform/attribution/attribution.h"
#include "progress/progress_manager.h"
#include "services/game_notifications_script.h"
#include "screens/ui_settings_script.h"
#include "services/consent_manager.h"
#include "services/consent_settings.h"
#include "services/consent_view_templates.h"
#include "ui/popup_details.h"

namespace {

// Applies to each capped field separately, not to the whole text, so one very long value cannot
// crowd out the others.
constexpr int kDeviceTextLength = 100;

// The flag only marks the item as an external link; what a tap does depends on the handler alone.
UIGenericButtonGroupItem TextButton(std::string text, std::function<void()> onClick, bool isExternalLink) {
    UIGenericButtonGroupItem item;
    item.text = std::move(text);
    item.OnClick = std::move(onClick);
    item.isExternalLink = isExternalLink;
    return item;
}

// Unix seconds as a UTC date-time, the same form for both clocks.
std::string UtcDateTime(std::int64_t unixSeconds) {
    // Counts from the Unix epoch with the kind set to UTC: 86400 gives midnight on 2 January 1970,
    // and 0 gives the epoch itself.
    return DateTime::UnixEpoch().WithKind(DateTimeKind::Utc).AddSeconds(unixSeconds).ToString();
}

}  // namespace

std::shared_ptr<PopupDetails> UISettingsScript::SettingsAboutDetails() {
    auto details = std::make_shared<PopupDetails>();
    details->title = "Information";
    details->isCloseButtonVisible = true;
    // Leads back to the settings menu, not to the bare scene.
    details->closeButtonOnClick = [this] { ShowSettings(); };
    auto& buttons = details->genericButtonGroupItems.emplace();
    // The consent settings are read when the button is tapped, so the address opened is the one
    // current then. The next button works the same way.
    buttons.push_back(TextButton(
        "Terms of Service",
        [] { ConsentSettings::Current().OpenKnownAddress(ConsentSettings::Current().termsUrl); }, true));
    buttons.push_back(TextButton(
        "Privacy Notice",
        [] { ConsentSettings::Current().OpenKnownAddress(ConsentSettings::Current().privacyUrl); }, true));
    buttons.push_back(TextButton(
        "Information Sharing / \n Do Not Sell My Info",
        [] {
            // The view named by MenuManager comes first; the built-in template name stands in when
            // there is no such manager. Without a ConsentManager the tap has no effect.
            const std::string view = MenuManager::instance != nullptr
                                         ? MenuManager::instance->consentViewPrefab
                                         : std::string(ConsentViewTemplates::kConsentView);
            if (ConsentManager* consent = ConsentManager::Instance()) consent->ShowConsentSettings(view);
        },
        false));
    buttons.push_back(TextButton(
        "Technical Information", [this] { ShowSettingsTechnicalInformation(); }, false));
    return details;
}

// Still gives a full text when there is no progress: PID reads "N/A", the last server time is 0
// and so prints as the epoch, and the clock mark is "0".
std::string UISettingsScript::TechnicalInfoText() {
    ProgressManager* progress = ProgressManager::Instance();
    const std::string progressId = progress != nullptr ? TextForm(progress->GetProgressId()) : "N/A";
    const int lastServer = progress != nullptr ? progress->GetLastRetrievedServerUnixTimestamp() : 0;
    const bool clockRight = progress != nullptr && progress->WasUserDeviceClockAtRightTimeAtLastCheck();
    // One field per line. Both clocks are printed in UTC, so they can be compared directly; the
    // mark behind the server time is 1 when the device clock was right at the last check. The
    // brackets around the choice of "1" or "0" are needed because + binds tighter than ?:.
    return "Version: " + engine::DeviceInfo::AppVersion() +
           "\nDevice: " + Helper::CapStringToLength(engine::DeviceInfo::Model(), kDeviceTextLength) +
           "\nOS: " + Helper::CapStringToLength(engine::DeviceInfo::OperatingSystem(), kDeviceTextLength) +
           "\nPID: " + progressId + "\nAID: " + Helper::CapStringToLength(platform::Attribution::Current().GetDeviceId(), kDeviceTextLength) +
           "\nFID: " + Helper::CapStringToLength(FirebaseHelper::GetFirebaseInstanceId(), kDeviceTextLength) +
           "\nLocal Now: " + UtcDateTime(Helper::getUTCTimeStamp()) +
           "\nLast Server: " + UtcDateTime(lastServer) + " (" + (clockRight ? "1" : "0") + ")";
}

std::shared_ptr<PopupDetails> UISettingsScript::TechnicalInformationDetails() {
    auto details = std::make_shared<PopupDetails>();
    details->title = "Technical Information";
    details->isCloseButtonVisible = true;
    // The close button and "Back" do the same; "Reset Progress" only opens the code popup and
    // resets nothing by itself.
    details->closeButtonOnClick = [this] { ShowSettingsAbout(); };
    details->messageSmallPrint = kRightsNotice;
    details->negativeActionButtonText = "Reset Progress";
    details->negativeActionButtonOnClick = [this] { ShowSettingsResetCodePopup(); };
    details->actionButtonText = "Back";
    details->actionButtonOnClick = [this] { ShowSettingsAbout(); };
    // A fixed text: the times shown do not run on, and opening the page again brings them up to
    // date.
    details->technicalInfoText = TechnicalInfoText();
    return details;
}

void UISettingsScript::ShowSettingsAbout() {
    Show(SettingsAboutDetails());
}

void UISettingsScript::ShowSettingsTechnicalInformation() {
    // The notification status goes to the log only and is not part of the popup's text. It is
    // written on each opening, with "Unknown" when there is no notifications script.
    DebugConsole::Log("[Notifications] Notifications Authorization Status = " +
                      (GameNotificationsScript::instance != nullptr
                           ? GameNotificationsScript::instance->GetNotificationAuthorizationStatusDebugString()
                           : std::string("Unknown")));
    Show(TechnicalInformationDetails());
}
