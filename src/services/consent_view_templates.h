#pragma once

// The consent view and its row, as object templates.
namespace ConsentViewTemplates {
inline constexpr const char* kConsentView = "ConsentView";
inline constexpr const char* kConsentItem = "ConsentItem";
}  // namespace ConsentViewTemplates

void RegisterConsentViewTemplates();
