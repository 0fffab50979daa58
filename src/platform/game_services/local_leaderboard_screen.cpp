#include "platform/game_services/local_leaderboard_screen.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace platform {
namespace {

using engine::Alignment;
using engine::Color;
using engine::RectTransform;
using engine::Transform;

// Above the game's canvases, below the developer console.
constexpr int kSortingOrder = 29000;
constexpr Color kShade{0, 0, 0, 0.72f};
constexpr Color kCard{0.13f, 0.15f, 0.2f, 1};
constexpr Color kButton{0.2f, 0.55f, 0.3f, 1};
constexpr Color kText{0.95f, 0.96f, 1, 1};
constexpr Color kDimText{0.65f, 0.69f, 0.78f, 1};

RectTransform* Box(const char* name, Transform* parent, engine::Vec2 size, engine::Vec2 position) {
    RectTransform* rect = engine::GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rect->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
    return rect;
}

RectTransform* Fill(const char* name, Transform* parent) {
    RectTransform* rect = engine::GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return rect;
}

void Label(RectTransform* rect, std::string text, float size, Color color, bool bold = false) {
    auto* label = rect->gameObject()->AddComponent<engine::Text>();
    label->SetFontSize(size);
    label->SetAlignment(Alignment::MiddleCenter);
    label->SetColor(color);
    label->SetBold(bold);
    label->SetRaycastTarget(false);
    label->SetText(std::move(text));
}

void Paint(RectTransform* rect, Color color) { rect->gameObject()->AddComponent<engine::Image>()->SetColor(color); }

}  // namespace

void ShowLocalLeaderboardScreen(std::string_view leaderboardId,
                                const std::optional<LocalLeaderboards::Standing>& standing) {
    engine::GameObject* root = engine::GameObject::Create("LocalLeaderboardScreen");
    root->AddComponent<RectTransform>();
    root->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({1080, 1920});
    root->AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
    Transform* top = root->transform();

    // The shade takes every touch meant for the game below.
    Paint(Fill("Shade", top), kShade);
    RectTransform* card = Box("Card", top, {860, 900}, {0, 0});
    Paint(card, kCard);
    Transform* inside = card->transform();
    Label(Box("Title", inside, {800, 110}, {0, 340}), "Leaderboard", 72, kText, true);
    Label(Box("Id", inside, {800, 70}, {0, 250}), std::string(leaderboardId), 38, kDimText);
    if (standing) {
        Label(Box("BestCaption", inside, {800, 70}, {0, 130}), "Your best score", 44, kDimText);
        Label(Box("Best", inside, {800, 150}, {0, 30}), fmt::format("{}", standing->bestScore), 120, kText, true);
        Label(Box("Last", inside, {800, 70}, {0, -90}),
              fmt::format("Last reported {} ({} {})", standing->lastScore, standing->reports,
                          standing->reports == 1 ? "report" : "reports"), 38, kDimText);
    } else {
        Label(Box("None", inside, {800, 150}, {0, 40}), "No score reported yet", 52, kText);
    }
    RectTransform* close = Box("CloseButton", inside, {420, 130}, {0, -300});
    Paint(close, kButton);
    Label(Fill("Label", close->transform()), "Close", 52, kText, true);
    const engine::Handle<engine::GameObject> screen = engine::HandleOf(root);
    close->gameObject()->AddComponent<engine::Button>()->onClick().AddListener([screen] {
        if (engine::GameObject* open = screen.Get()) engine::Object::Destroy(open);
    });
}

}  // namespace platform
