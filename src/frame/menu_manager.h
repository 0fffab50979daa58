#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "frame/menu_templates.h"
#include "services/consent_view_templates.h"

struct SeasonInformation;

// The menu scene's controller, a component of the persistent root object. It
// sets "Menu" up each time it is entered: reports the visit, starts the menu
// music once per run, builds the menu canvas and a background that follows the
// season, and offers at most one prompt. Its play button leads to the map.
class MenuManager : public engine::Component {
  public:
    // The one prompt a visit of the menu may offer.
    enum class Prompt { None, LowStorage, ResumeLevel };

    static inline MenuManager* instance = nullptr;

    std::string musicClip = "musicClip";
    std::string menuCanvasPrefab = MenuTemplateNames::kMenuCanvas;
    // Handed to the consent settings by the settings screen.
    std::string consentViewPrefab = ConsentViewTemplates::kConsentView;
    std::string normalBackground = MenuTemplateNames::kNormalBackground;
    std::string xmasBackground = MenuTemplateNames::kXmasBackground;
    std::string halloweenBackground = MenuTemplateNames::kHalloweenBackground;
    std::string easterBackground = MenuTemplateNames::kEasterBackground;
    std::string summerSolsticeBackground = MenuTemplateNames::kSummerSolsticeBackground;
    std::string thanksgivingBackground = MenuTemplateNames::kThanksgivingBackground;
    std::string stPatricksDayBackground = MenuTemplateNames::kStPatricksDayBackground;
    std::string valentinesDayBackground = MenuTemplateNames::kValentinesDayBackground;

    // Called by the root object when "Menu" becomes the active scene.
    void initializeScene();
    // The play button's handler.
    void StartMapScene();

    // Below 200 MB free (and known) the storage warning, else the resume offer
    // when a valid saved level exists; the save is asked only when storage is fine.
    static Prompt ChoosePrompt(int storageSpaceMB, const std::function<bool()>& validInGameSaveFileExists);
    // The background template for the seasonal event running (none: normal).
    const std::string& BackgroundFor(const SeasonInformation* season) const;

    // Start-of-run state: no menu controller.
    static void ResetRunState();

  protected:
    void Awake() override;
    void OnDestroy() override;
};
