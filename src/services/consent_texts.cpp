/*
 * Builds the rich-text wording of the consent screens out of the names and addresses in
 * ConsentSettings, and writes it into a ConsentData record. The text functions only join strings
 * and keep no state, so they can be called in any order. Addresses reach the texts through Link
 * alone, which makes each link id an address that the settings hold. FillIn runs the consent
 * builders over the three items of a record and leaves the answers in them alone.
 */
#include "services/consent_texts.h"

namespace ConsentTexts {
namespace {

// Each entry brings its own leading newline, so a heading ending in one newline is followed by one
// blank line and then the first bullet. With no partners the result is empty.
std::string PartnerList(const ConsentSettings& settings) {
    std::string list;
    for (const ConsentSettings::Partner& partner : settings.partners) {
        list += "\n- " + Link(partner.privacyPolicyUrl, partner.label);
    }
    return list;
}

// Keeps an item that is already there, so its consentStatus survives; a new item starts with an
// empty status, which reads as never answered.
ConsentVariable& Ensure(std::optional<ConsentVariable>& item) {
    if (!item) item.emplace();
    return *item;
}

}  // namespace

// Both strings go in unescaped, so address must hold no double quote, which would end the link id
// early.
std::string Link(const std::string& address, const std::string& label) {
    return "<u><link=\"" + address + "\">" + label + "</link></u>";
}

std::string IntroductionText(const ConsentSettings& settings) {
    return "With your consent, we collect certain personally identifiable information from your device such as IP "
           "address and advertising identifier. Sharing this data helps us keep " +
           settings.productName + " free and continue improving it.";
}

std::string AnalyticsConsentText() {
    return "I consent my data to be collected for <b>Support & Analytical Purposes</b>.";
}

std::string AnalyticsConsentInformation(const ConsentSettings& settings) {
    return "This allows us to analyze and understand better how you and other users are using the game so that we "
           "can improve the app experience.\n\nOur analytics partners:\n" +
           PartnerList(settings) + "\n\nYou can always change your choice later in the game settings.";
}

std::string AdConsentText() {
    return "I consent my data to be collected for <b>Advertising Purposes</b>.";
}

std::string AdConsentInformation(const ConsentSettings& settings) {
    return "This allows us to serve you relevant targeted advertisements based on your personal preferences. If you "
           "do not consent, you may see a larger share of non-targeted ads.\n\nThe advertising ID of your device may "
           "be disclosed to our analytics and advertisement partners:\n\n" +
           PartnerList(settings) + "\n\nYou can always change your choice later in the game settings.";
}

std::string TermsConsentText(const ConsentSettings& settings) {
    return "I certify that I am over the age of sixteen, have read, understood and accepted " +
           settings.makerLegalName + "'s <b>Terms of Service</b> and <b>Privacy Notice</b>.";
}

std::string TermsConsentInformation(const ConsentSettings& settings) {
    return "Please see our " + Link(settings.termsUrl, "Terms of Service") + " and " +
           Link(settings.privacyUrl, "Privacy Notice") + ".";
}

std::string TermsAndPrivacyFooter(const ConsentSettings& settings) {
    return Link(settings.termsUrl, "Terms of Service") + " | " + Link(settings.privacyUrl, "Privacy Notice");
}

void FillIn(ConsentData& data, const ConsentSettings& settings) {
    data.consentIntroductionText = IntroductionText(settings);

    ConsentVariable& analytics = Ensure(data.analyticsConsent);
    analytics.consentText = AnalyticsConsentText();
    analytics.consentInformation = AnalyticsConsentInformation(settings);
    // Clears a mark that a loaded record may carry, since only the terms item is compulsory.
    analytics.consentCompulsory.reset();

    ConsentVariable& ad = Ensure(data.adConsent);
    ad.consentText = AdConsentText();
    ad.consentInformation = AdConsentInformation(settings);
    ad.consentCompulsory.reset();

    ConsentVariable& terms = Ensure(data.agePrivacyAndTermsConsent);
    terms.consentText = TermsConsentText(settings);
    terms.consentInformation = TermsConsentInformation(settings);
    terms.consentCompulsory = "yes";

    data.consentTextVersion = kConsentTextVersion;
}

}  // namespace ConsentTexts
