#pragma once

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

// Builds the rows, items and panels the popup's sections clone, and
// registers each as an object template under the name its widget uses.
// Implemented by part: ui_widget_templates.cpp (counters, row buttons,
// symbol list rows, ticks, message panel, horizontal scroll views),
// ui_reward_templates.cpp (ladder, bundle, reward icons),
// ui_shop_templates.cpp (shop groups and items).
class UIWidgetTemplates {
  public:
    UIWidgetTemplates() = delete;

    static void RegisterAll();

    static engine::GameObject* BuildCurrencyCounter(engine::Transform* parent);
    static engine::GameObject* BuildGenericButtonRow(engine::Transform* parent);
    static engine::GameObject* BuildSymbolListRow(engine::Transform* parent);
    static engine::GameObject* BuildTickedProgressBarTick(engine::Transform* parent);
    static engine::GameObject* BuildMessagePanel(engine::Transform* parent);

    static engine::GameObject* BuildRewardsSequencePanel(engine::Transform* parent);
    static engine::GameObject* BuildRewardsSequenceItem(engine::Transform* parent);
    static engine::GameObject* BuildRewardsBundlePanel(engine::Transform* parent);
    static engine::GameObject* BuildRewardsBundleItem(engine::Transform* parent);
    static engine::GameObject* BuildRewardItem(engine::Transform* parent);
    static engine::GameObject* BuildClickableRewardItem(engine::Transform* parent);
    // Rays that turn slowly behind a reward, once in secondsPerTurn.
    static void AddTurningRays(engine::GameObject* rays, float secondsPerTurn);

    static engine::GameObject* BuildShopItemGroup(engine::Transform* parent);
    static engine::GameObject* BuildShopItem(engine::Transform* parent);

    // A horizontal scroll view of the given size whose content row centres
    // while it fits; returns the content.
    static engine::RectTransform* HorizontalScroll(engine::RectTransform* view, float spacing,
                                                   engine::ScrollRect** scrollRect);
};
