#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace platform {

// The local store's confirmation sheet, where a player's store would show
// its own: the product, its price, Buy and Cancel. It answers once: Buy or
// Cancel, or Cancel when it goes without a tap (its scene was left).
class LocalStoreSheet final : public engine::Component {
  public:
    using Answer = std::function<void(bool buy)>;

    static constexpr const char* kObjectName = "LocalStoreSheet";

    static LocalStoreSheet* Show(const std::string& productTitle, const std::string& price, Answer answer);

    // What the buttons do; the sheet goes after the first answer.
    void Buy() { Close(true); }
    void Cancel() { Close(false); }

  protected:
    void OnDestroy() override;

  private:
    void Close(bool buy);

    Answer answer_;
};

// The store's "Purchase complete" notice for the product just paid for: over
// the game for a moment, or until tapped.
class LocalPurchaseNotice final : public engine::Component {
  public:
    static constexpr const char* kObjectName = "LocalPurchaseNotice";
    static constexpr float kSeconds = 2.5f;

    static LocalPurchaseNotice* Show(const std::string& productTitle);

  protected:
    void Update() override;

  private:
    float shownFor_ = 0;
};

}  // namespace platform
