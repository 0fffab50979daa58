/*
 * Builds the store's confirmation sheet and its purchase notice as overlay objects. The sheet
 * holds one answer callback, and both a tap, through Close, and destruction, through OnDestroy,
 * take it out before calling it, so it is called at most once. The notice has no callback and goes
 * away on OK or after its time.
 */
#include "platform/purchasing/local_store_sheet.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "platform/local_screen_parts.h"

namespace platform {
namespace {

using namespace LocalScreenParts;

constexpr engine::Vec2 kSheetSize{1000, 760};
constexpr engine::Vec2 kNoticeSize{1000, 462};

}  // namespace

LocalStoreSheet* LocalStoreSheet::Show(const std::string& productTitle, const std::string& price, Answer answer) {
    engine::GameObject* root = Overlay(kObjectName);
    auto* sheet = root->AddComponent<LocalStoreSheet>();
    sheet->answer_ = std::move(answer);

    engine::RectTransform* panel = Box("Panel", root->transform(), kSheetSize);
    Picture(panel, "platform_sheet_panel");
    engine::Transform* inside = panel->transform();
    Ribbon(inside, kSheetSize.y, "Confirm Purchase");
    Label(Box("Product", inside, {860, 90}, {0, 150}), productTitle, 56, kInk, true);
    Label(Box("Price", inside, {860, 110}, {0, 40}), price, 84, kInk, true);
    Label(Box("Note", inside, {860, 60}, {0, -55}), "Paid through this device's store", 38, kSoftInk);
    // The buttons keep a handle, not a pointer, and look the object up at each tap; a tap after
    // the sheet has gone then does nothing.
    const engine::Handle<engine::GameObject> self = engine::HandleOf(root);
    const auto answerWith = [self](bool buy) {
        return [self, buy] {
            if (engine::GameObject* open = self.Get()) {
                if (auto* shown = open->GetComponent<LocalStoreSheet>()) buy ? shown->Buy() : shown->Cancel();
            }
        };
    };
    Button("CancelButton", inside, 400, {-215, -220}, "ui_button_red", "Cancel", answerWith(false));
    Button("BuyButton", inside, 400, {215, -220}, "ui_button_green", "Buy", answerWith(true));
    return sheet;
}

void LocalStoreSheet::Close(bool buy) {
    // Taken out before Destroy, because OnDestroy would otherwise find it and answer false to a
    // purchase just confirmed. The member is cleared explicitly since a moved-from callable need
    // not be empty.
    Answer answer = std::move(answer_);
    answer_ = nullptr;
    // A second tap finds no answer left and stops here, without destroying or answering again.
    if (!answer) return;
    engine::Object::Destroy(gameObject());
    // Calls the local copy, so the answer no longer depends on the sheet's member.
    answer(buy);
}

void LocalStoreSheet::OnDestroy() {
    // Gone without a tap: the player did not buy.
    Answer answer = std::move(answer_);
    answer_ = nullptr;
    if (answer) answer(false);
}

LocalPurchaseNotice* LocalPurchaseNotice::Show(const std::string& productTitle) {
    engine::GameObject* root = Overlay(kObjectName);
    auto* notice = root->AddComponent<LocalPurchaseNotice>();
    engine::RectTransform* panel = Box("Panel", root->transform(), kNoticeSize);
    Picture(panel, "ui_panel");
    engine::Transform* inside = panel->transform();
    Ribbon(inside, kNoticeSize.y, "Purchase complete");
    Label(Box("Product", inside, {860, 90}, {0, 40}), productTitle, 56, kInk, true);
    const engine::Handle<engine::GameObject> self = engine::HandleOf(root);
    Button("OkButton", inside, 360, {0, -110}, "ui_button_green", "OK", [self] {
        if (engine::GameObject* open = self.Get()) engine::Object::Destroy(open);
    });
    return notice;
}

void LocalPurchaseNotice::Update() {
    // Unscaled time keeps the notice from staying up longer when the game's time is slowed or
    // stopped.
    shownFor_ += engine::Time::unscaledDeltaTime();
    if (shownFor_ >= kSeconds) engine::Object::Destroy(gameObject());
}

}  // namespace platform
