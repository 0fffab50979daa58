#pragma once

#include <string>

#include "services/consent_data.h"
#include "services/consent_settings.h"

// The consent texts of the running version (rich text; links carry the
// page address as their id).
namespace ConsentTexts {

inline constexpr const char* kConsentTextVersion = "2023-10-16";

std::string IntroductionText(const ConsentSettings& settings);
std::string AnalyticsConsentText();
std::string AnalyticsConsentInformation(const ConsentSettings& settings);
std::string AdConsentText();
std::string AdConsentInformation(const ConsentSettings& settings);
std::string TermsConsentText(const ConsentSettings& settings);
std::string TermsConsentInformation(const ConsentSettings& settings);
// "Terms of Service | Privacy Notice" as two links.
std::string TermsAndPrivacyFooter(const ConsentSettings& settings);
// An underlined link labelled label that opens address.
std::string Link(const std::string& address, const std::string& label);

// Creates missing items, then writes every text, the compulsory mark and the
// version from the constants; the statuses stay as they are.
void FillIn(ConsentData& data, const ConsentSettings& settings);

}  // namespace ConsentTexts
