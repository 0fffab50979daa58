// The boosters used during a level from the play HUD: the Super Spin, the
// laser sight and the meteor; what each press costs, refuses, sends and
// saves, and the bindings the HUD's buttons read.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "board/board_effect_templates.h"
#include "board/board_feedback.h"
#include "board/board_records.h"
#include "board/bubble_component.h"
#include "board/game_state.h"
#include "board/grid_group_component.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/random.h"
#include "engine/core/templates.h"
#include "engine/device/device_info.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sprite_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "frame/debug_console.h"
#include "frame/firebase_helper.h"
#include "frame/helper.h"
#include "progress/progress_manager.h"
#include "services/cloud_save_manager.h"
#include "services/iap_manager.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"

namespace {

// Shared by all three boosters, so that a successful use feels the same whichever button was
// pressed.
constexpr int kSuccessHaptic = 4;
constexpr float kSpinSpeed = 20;
constexpr float kWhirlWidth = 16;
constexpr float kWhirlAlpha = 0.7f;
// The whole turn over kWhirlSeconds, which makes 300 per second. ThrowWhirl gives it the sign of
// the spin direction.
constexpr float kWhirlTurn = 600;
constexpr float kWhirlSeconds = 2;
// A sync follows about one spin in three, which keeps repeated spins from each causing one.
constexpr float kCloudSyncChance = 0.33f;
constexpr float kDimmerFadeSeconds = 0.25f;
constexpr int kMeteorPackSize = 3;
constexpr const char* kMeteorProduct = "com.quillmoor.pomberly.ingameboostermeteor";
// Builds that ask testers for their opinion of the meteor offer.
constexpr std::array<std::string_view, 6> kTestFeatureVersions{"58", "59", "60", "61", "62", "63"};

ProgressManager& Progress() {
    return *ProgressManager::Instance();
}

// Without a HUD the message is dropped, so callers need not check for one.
void Overlay(const std::string& message) {
    if (UIManager* ui = UIManager::instance) ui->ShowOverlayMessage(message);
}

// The HUD's dimmer, once the meteor is gone from the front of the queue.
void FadeOutDimmer() {
    UIManager* ui = UIManager::instance;
    engine::GameObject* dimmer = ui != nullptr ? ui->GetLevelBackgroundDimmer() : nullptr;
    auto* sprite = dimmer != nullptr ? dimmer->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (sprite == nullptr) return;
    // The fade outlasts this call, so the callback keeps a handle and not the pointer, which would
    // dangle if the scene were torn down meanwhile.
    const GameObjectHandle handle = dimmer->handle();
    engine::TweenFade(sprite, 0, kDimmerFadeSeconds).OnComplete([handle] {
        // Switched off once the fade ends, not destroyed: the dimmer belongs to the HUD and is
        // needed for the next meteor.
        if (engine::GameObject* d = handle.Get()) d->SetActive(false);
    });
}

// The whirl over the cluster: it keeps turning the way the board spins and
// fades out with it.
void ThrowWhirl(engine::Vec3 at, float direction) {
    engine::GameObject* whirl = engine::Templates::Instantiate(BoardEffectTemplates::whirl, at);
    if (whirl == nullptr) return;
    // Scaled before the sprite is touched, so the template's own size does not matter.
    PlayManager::scaleToPix(whirl, kWhirlWidth);
    auto* sprite = whirl->GetComponent<engine::SpriteRenderer>();
    if (sprite == nullptr) return;
    sprite->SetColor(engine::Color::White().WithAlpha(kWhirlAlpha));
    // Relative, so the turn is added to whatever rotation the template starts with. It lasts
    // exactly as long as the fade below, and the whirl is still turning when it disappears.
    engine::TweenLocalRotate(whirl->transform(), direction * kWhirlTurn, kWhirlSeconds).SetRelative();
    const GameObjectHandle handle = whirl->handle();
    engine::TweenFade(sprite, 0, kWhirlSeconds).OnComplete([handle] {
        if (engine::GameObject* w = handle.Get()) engine::Object::Destroy(w);
    });
}

// Compares the whole version string, so "58" matches while "58.1" does not.
bool IsTestFeatureVersion() {
    const std::string version = engine::DeviceInfo::AppVersion();
    for (std::string_view v : kTestFeatureVersions) {
        if (version == v) return true;
    }
    return false;
}

}  // namespace

// Starts a Super Spin. The HUD button passes false and meets every check. A forced spin, the
// continue after a game over, skips the unlock, the stock and the bubbles in flight, but is still
// refused while GS is halted or over, so its caller has to clear both flags first.
void PlayManager::onSpinButton(bool forced) {
    if (GS == nullptr) return;
    ProgressManager& progress = Progress();
    if (!forced) {
        if (!progress.IsSpinUnlocked()) {
            Overlay("Super Spin unlocks after level " +
                    std::to_string(ProgressManager::UnlockSpinAfterLevel()) + "!");
            return;
        }
        // An empty stock leads to the shop, not to a message. Nothing has been spent or saved at
        // this point.
        if (progress.GetSpinCount() <= 0) {
            if (UIManager::instance != nullptr) UIManager::instance->ShowShopScreen(true, false, false);
            return;
        }
    }
    // Tested after the lock and the stock, so those still get their answer on a halted board. From
    // here on the spin goes ahead and is charged.
    if (GS->halted || GS->gameOver || (!forced && countBulletBubbles() > 0)) return;

    // The saved game shows the board before this spin. Dropping it first means a resume cannot
    // bring back a board on which the spin was never used.
    removeSerializedGameState();
    DebugConsole::Log(std::string("SPINNNN! From Gameover:") + (forced ? "True" : "False"));
    // The continue after a game over spins for free the first time.
    if (forced && !progress.GetFreeSuperSpinUsed()) {
        progress.SetFreeSuperSpinUsed(true);
        // Balances the charge further down: a stock of 0 goes to 1 here and back to 0 there. The
        // next forced spin finds the flag set and costs one.
        progress.AddToSpinCount(1);
    }
    // Raised before the event parameters are gathered, so the logged count already includes this
    // spin.
    GS->spinsused += 1;
    progress.AddToBoostersUsedCount(1);
    BoardFeedback::Play("whooshClip");
    BoardFeedback::Haptic(kSuccessHaptic);
    GS->spinning = true;
    // Also locks the buttons: further spins and any loading or unloading of a meteor are refused
    // until the halt is lifted.
    GS->halted = true;
    GS->previousInGameBoosterUsedFrame = GS->frameCounter;

    if (engine::GameObject* group = GS->gridGroup.Get()) {
        // Used for the whirl if the group carries no gridGroupComponent.
        float direction = -1;
        if (auto* spin = group->GetComponent<gridGroupComponent>()) {
            // Keeps the way the board is already turning and replaces only the speed: 3 becomes 20
            // and -3 becomes -20. A board at rest counts as negative and gets -20.
            direction = spin->rotationSpeed > 0 ? 1.0f : -1.0f;
            spin->rotationSpeed = direction * kSpinSpeed;
        }
        ThrowWhirl(group->transform()->position(), direction);
    }

    progress.AddToSpinCount(-1);
    const auto parameters = getLevelEventParameters();
    FirebaseHelper::Log("BoosterUsedSpin", parameters);
    // Sent for button presses only, so the two events together tell bought continues from ordinary
    // spins.
    if (!forced) FirebaseHelper::Log("InGameSpinUsed", parameters);
    if (engine::Random::Value() < kCloudSyncChance) {
        if (CloudSaveManager* cloud = CloudSaveManager::instance) cloud->SyncCloudProgress(true);
    }
}

// The order of the checks decides what the player is told and whether a laser is spent. Unlimited
// time and a laser already on both answer with a message before the stock is looked at, so neither
// can cost a laser or open the shop. A halted board does not matter here, because the laser
// changes nothing on it.
void PlayManager::onLaserButton() {
    if (GS == nullptr) return;
    ProgressManager& progress = Progress();
    if (!progress.IsLaserUnlocked()) {
        Overlay("Laser unlocks after level " + std::to_string(ProgressManager::UnlockLaserAfterLevel()) +
                "!");
    } else if (progress.IsInfiniteLaserOn()) {
        Overlay("Unlimited Laser is on\nfor another " +
                Helper::GetFormattedTimeRemaining(progress.GetInfiniteLaserSecondsRemaining(0), "Finished",
                                                  false) +
                "!");
    } else if (GS->laserMode) {
        Overlay("Laser is on!\nOnce activated, it stays on\nuntil you lose a level.");
    } else if (progress.GetLaserCount() <= 0) {
        if (UIManager::instance != nullptr) UIManager::instance->ShowShopScreen(false, true, false);
    } else {
        removeSerializedGameState();
        GS->lasersused += 1;
        progress.AddToBoostersUsedCount(1);
        // A second press now ends in the "Laser is on!" branch, so one level cannot be charged
        // twice while the mode lasts.
        GS->laserMode = true;
        GS->previousInGameBoosterUsedFrame = GS->frameCounter;
        BoardFeedback::Play("laseractivateClip");
        BoardFeedback::Haptic(kSuccessHaptic);
        progress.AddToLaserCount(-1);
        FirebaseHelper::Log("BoosterUsedLaser", getLevelEventParameters());
    }
}

void PlayManager::onMeteorButton() {
    if (GS == nullptr) return;
    ProgressManager& progress = Progress();
    // Only loading and unloading depend on this. The lock message and the purchase popup appear
    // even while a bubble is in flight.
    const bool blocked = GS->halted || GS->gameOver || countBulletBubbles() > 0;
    if (!progress.IsMeteorUnlocked()) {
        Overlay("Meteor unlocks after level " + std::to_string(ProgressManager::UnlockMeteorAfterLevel()) +
                "!");
    } else if (IsMeteorActive()) {
        // Unloading gives the meteor back: it is paid for only when it lands.
        if (!blocked) {
            rotateNewBubbles(false, true);
            FadeOutDimmer();
        }
        // Plays even if the unloading was refused, so the press is always answered.
        BoardFeedback::Play("snowMeltClip");
    } else if (progress.GetMeteorCount() > 0) {
        // The meteor goes in front of waiting bubbles, so there must be a queue. Refused presses
        // end here without a sound and without touching the saved game.
        if (blocked || !GS->newbubbles || GS->newbubbles->table.empty()) return;
        removeSerializedGameState();
        DebugConsole::Log("Meteor!");
        BoardFeedback::Play("meteorActivateClip");
        BoardFeedback::Haptic(kSuccessHaptic);
        GS->previousInGameBoosterUsedFrame = GS->frameCounter;
        std::vector<GameObjectHandle>& table = GS->newbubbles->table;
        // Opens an empty slot at the front for addNewBubble to fill at index 0. A queue of two
        // becomes three long, and the waiting bubbles move back one place instead of being
        // overwritten.
        table.insert(table.begin(), GameObjectHandle{});
        addNewBubble(0, Meteor);
    } else if (FirebaseHelper::IsMeteorBoosterEnabled()) {
        if (UIManager::instance == nullptr) return;
        // With no meteors in stock the press becomes an offer. The count callback adds what was
        // obtained to the stock; it does not load a meteor, which takes another press.
        UIManager::instance->ShowBoosterPurchasePopup(
            "Meteor", "meteor", kMeteorProduct, "Shoot a meteor that clears any object it hits!",
            UIManager::instance->meteorSymbolLarge, kMeteorPackSize,
            IAPManager::instance != nullptr ? IAPManager::instance->GetLocalizedProductPriceString(kMeteorProduct)
                                            : "N/A",
            [](int count) { Progress().AddToMeteorCount(count); },
            [] {
                if (UIPopupScript* popup = UIPopupScript::Instance()) popup->ClosePopup();
            },
            !progress.GetFreeMeteorPurchased(), IsTestFeatureVersion());
    } else {
        Overlay("This feature has been disabled");
    }
}

// Settles the meteor that onMeteorButton loaded. Spin and laser are charged on the press, but a
// meteor can be unloaded again, so its stock, its use count and its event all wait until here.
void PlayManager::onMeteorLanded() {
    FadeOutDimmer();
    GS->meteorsused += 1;
    ProgressManager& progress = Progress();
    progress.AddToMeteorCount(-1);
    progress.AddToBoostersUsedCount(1);
    // Comes after meteorsused is raised, so the event counts this meteor.
    FirebaseHelper::Log("BoosterUsedMeteor", getLevelEventParameters());
}

bool PlayManager::IsLaserModeOn() const {
    return GS != nullptr && GS->laserMode;
}

void PlayManager::useLaser() {}

void PlayManager::useSpin() {}

// The buttons are scene objects that may outlive a level, so their callbacks
// reach the controller through a handle and read the play state afresh.
UIIngameBoosterPanelItem PlayManager::laserPanelItem() {
    // Only the click and the activated state go through the handle. Stock, lock and unlimited time
    // are read from the player's progress, which does not depend on this controller.
    const engine::Handle<PlayManager> self = engine::HandleOf(this);
    return {
        .OnClick =
            [self] {
                if (PlayManager* play = self.Get()) play->onLaserButton();
            },
        .GetCount = [] { return Progress().GetLaserCount(); },
        .IsLocked = [] { return !Progress().IsLaserUnlocked(); },
        .IsActivated =
            [self] {
                const PlayManager* play = self.Get();
                return play != nullptr && play->IsLaserModeOn();
            },
        .IsInfinityMode = [] { return Progress().IsInfiniteLaserOn(); },
        .GetInfinityModeSecondsRemaining = [] { return Progress().GetInfiniteLaserSecondsRemaining(0); },
    };
}

// A spin is over as soon as it is spent and has no unlimited form, so the activated and unlimited
// answers are constant.
UIIngameBoosterPanelItem PlayManager::spinPanelItem() {
    const engine::Handle<PlayManager> self = engine::HandleOf(this);
    return {
        .OnClick =
            [self] {
                if (PlayManager* play = self.Get()) play->onSpinButton(false);
            },
        .GetCount = [] { return Progress().GetSpinCount(); },
        .IsLocked = [] { return !Progress().IsSpinUnlocked(); },
        .IsActivated = [] { return false; },
        .IsInfinityMode = [] { return false; },
        .GetInfinityModeSecondsRemaining = [] { return 0; },
    };
}

// The button shows as activated while a meteor is loaded, which is the same test that makes the
// next press unload it.
UIIngameBoosterPanelItem PlayManager::meteorPanelItem() {
    const engine::Handle<PlayManager> self = engine::HandleOf(this);
    return {
        .OnClick =
            [self] {
                if (PlayManager* play = self.Get()) play->onMeteorButton();
            },
        .GetCount = [] { return Progress().GetMeteorCount(); },
        .IsLocked = [] { return !Progress().IsMeteorUnlocked(); },
        .IsActivated =
            [self] {
                const PlayManager* play = self.Get();
                return play != nullptr && play->IsMeteorActive();
            },
        .IsInfinityMode = [] { return false; },
        .GetInfinityModeSecondsRemaining = [] { return 0; },
    };
}
