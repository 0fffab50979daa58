#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/device/display.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
class GameObject;
}

// The screen of a won level: the banner with the level's name, the content
// panel with the score and the best score counting up and one line of what
// was earned, the spinning miniature of the board over the dimmed level
// background, and the button back to the map. After a three-star win from
// level 30 on, a square screenshot of it is offered for sharing. It also owns
// the level background dimmer the meteor fades in and out.
class UIVictoryScript : public engine::Component {
  public:
    // The screenshot file, in the application's temporary cache folder.
    static constexpr const char* kScreenshotFileName = "victoryScreenshot.png";
    static constexpr int kScreenshotFromLevel = 30;

    // ---- Parts of the template ------------------------------------------------
    engine::GameObject* continueButton = nullptr;
    engine::Text* levelPassedText = nullptr;
    engine::Text* scoreText = nullptr;
    engine::Text* hiScoreText = nullptr;
    engine::GameObject* hiScorePanel = nullptr;
    engine::Text* rewardsText = nullptr;
    std::string victoryLevelWindowPrefab = "VictoryLevelWindow";
    std::string levelBackgroundDimmerPrefab = "LevelBackgroundDimmer";
    engine::GameObject* shareButton = nullptr;
    engine::GameObject* closeButton = nullptr;
    engine::GameObject* screenshotPanel = nullptr;
    engine::GameObject* contentPanel = nullptr;
    engine::GameObject* bannerPanel = nullptr;
    engine::Image* screenshotFlash = nullptr;
    engine::Image* screenshotImage = nullptr;
    engine::Image* backgroundDimmer = nullptr;

    // ---- State ------------------------------------------------------------------
    engine::Handle<engine::GameObject> levelWindow;
    engine::Handle<engine::GameObject> levelBackgroundDimmer;
    int scoreTarget = 0;
    int hiScoreTarget = 0;
    int hiScoreOld = 0;
    // The values shown, counting up from 0.
    float score = 0;
    float hiScore = 0;
    std::string giftBoosterSymbol;
    int giftBoosterMultiplier = 0;
    bool isContinueButtonClicked = false;

    // level <= 0 is the daily puzzle; hiScore is the best before this win,
    // starReward the stars this win brings.
    void SetParams(int level, int score, int hiScore, int starReward);
    engine::GameObject* GetLevelBackgroundDimmer() const { return levelBackgroundDimmer.Get(); }

    void ContinueButtonClick();
    void ShareButtonClick();
    void CloseButtonClick();
    void OpenMapScene();

    // The line of what the win earned: stars, the level-completion reward
    // and new event items.
    std::string BuildRewardsLine(int level, int starReward);
    // Takes the screenshot when the win qualifies and Continue was not
    // tapped; runs 3 s after the screen opens.
    void TryToTakeScreenshot();
    // The square of a W x H screen (pixels, origin bottom left) the
    // screenshot holds: the banner and the miniature.
    static engine::ScreenRect ScreenshotSquare(int W, int H);

  protected:
    // The template's parts are set after the script is added: binding and
    // preparing wait for the first frame.
    void Start() override;
    void Update() override;

  private:
    void Prepare();
    void ShowScreenshot();
};
