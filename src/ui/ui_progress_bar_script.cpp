/*
 * Eases a bar's fill towards the value GetProgress returns and places star markers on three
 * anchors as the fill passes their borders. Start empties the bar and places the first markers, so
 * SetOldStars and forceSecondStarOn take full effect only when called before it. Without a meter
 * rectangle, Update does nothing and lights no star.
 */
#include "ui/ui_progress_bar_script.h"

#include "board/play_manager.h"
#include "engine/core/templates.h"

namespace {

// A border counts as reached a hair early, so a fill that only ever
// approaches 1 still lights the last star.
constexpr float kBorderTolerance = 0.001f;

}  // namespace

void UIProgressBarScript::SetStarBorders(float sb1, float sb2, float sb3) {
    starBorder1 = sb1;
    starBorder2 = sb2;
    starBorder3 = sb3;
}

engine::Vec3 UIProgressBarScript::GetStarWorldPosition(int index) const {
    if (index < 0 || index >= static_cast<int>(starLocations.size())) return {};
    const engine::Transform* anchor = starLocations[static_cast<std::size_t>(index)];
    if (anchor == nullptr) return {};
    // The bar may have been laid out anew since the last frame.
    if (const auto* rect = anchor->gameObject()->GetComponent<engine::RectTransform>()) rect->SyncAncestry();
    return anchor->position();
}

void UIProgressBarScript::Start() {
    barRT = progressMeter != nullptr ? progressMeter->GetComponent<engine::RectTransform>() : nullptr;
    if (barRT != nullptr) barRT->SetAnchorMax({0, 1});
    PlaceStar(1, false);
    PlaceStar(2, shouldForceSecondStarOn);
    PlaceStar(3, false);
}

void UIProgressBarScript::Update() {
    if (barRT == nullptr) return;
    const float progress = GetProgress ? GetProgress() : 0;
    // Each update closes half the gap: towards 0.8 from empty, the fill goes 0.4, 0.6, 0.7. The
    // speed therefore depends on the frame rate.
    const float fill = (progress + barRT->anchorMax().x) / 2;
    barRT->SetAnchorMax({fill, 1});
    for (int star = 1; star <= 3; ++star) {
        bool& lit = StarFlag(star);
        // From empty towards 1, the tenth update gives about 0.99902, enough for a border of 1.
        // The flag stops later updates from placing the lit marker again.
        if (lit || fill < StarBorder(star) - kBorderTolerance) continue;
        PlaceStar(star, true);
        lit = true;
    }
}

void UIProgressBarScript::PlaceStar(int star, bool lit) {
    engine::Transform* anchor = starLocations[static_cast<std::size_t>(star - 1)];
    if (anchor == nullptr) return;
    const bool collected = oldStars >= star;
    // The daily puzzle outranks a collected star, but only for lit markers.
    const std::string& marker = !lit                         ? (collected ? starOffCollected : starOff)
                                : PlayManager::isDailyPuzzle() ? starOnPink
                                : collected                    ? starOnCollected
                                                               : starOn;
    engine::GameObject* object = engine::Templates::Instantiate(marker, engine::Vec3{});
    if (object == nullptr) return;
    engine::Transform* transform = object->transform();
    transform->SetLocalEulerZ(0);
    transform->SetLocalScale({1, 1, 1});
    transform->SetLocalPosition({});
    // Parenting with false keeps the local values reset above, so the marker sits exactly on its
    // anchor.
    transform->SetParent(anchor, false);
}

bool& UIProgressBarScript::StarFlag(int star) {
    return star == 1 ? starOn1 : star == 2 ? starOn2 : starOn3;
}

float UIProgressBarScript::StarBorder(int star) const {
    return star == 1 ? starBorder1 : star == 2 ? starBorder2 : starBorder3;
}
