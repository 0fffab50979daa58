#pragma once

#include <string>
#include <string_view>

namespace engine {

// What a tween is known by for kills and completes: a text ("DestroyOnSceneChange") or an object
// (a screen, a blocker). The object is only compared, never dereferenced.
class TweenId {
  public:
    TweenId() = default;
    TweenId(const char* text) : text_(text), isText_(true) {}
    TweenId(std::string text) : text_(std::move(text)), isText_(true) {}
    TweenId(std::string_view text) : text_(text), isText_(true) {}
    TweenId(const void* object) : object_(object) {}

    bool empty() const { return !isText_ && object_ == nullptr; }

    bool operator==(const TweenId& other) const {
        if (empty() || other.empty()) return false;
        if (isText_ != other.isText_) return false;
        return isText_ ? text_ == other.text_ : object_ == other.object_;
    }

  private:
    std::string text_;
    const void* object_ = nullptr;
    bool isText_ = false;
};

}  // namespace engine
