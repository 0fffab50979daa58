#pragma once

#include <functional>
#include <utility>

#include "engine/tween/tween_core.h"
#include "engine/tween/tween_values.h"

namespace engine::detail {

// A tween of one value read and written through callbacks, from a start (read when it first plays)
// to an end, or from a given value back to the current one.
template <class T>
class ValueTween : public TweenCore {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter getter, Setter setter, T endValue, float seconds)
        : getter_(std::move(getter)), setter_(std::move(setter)), input_(endValue) {
        duration = seconds;
    }

    void ChangeToFrom() override {
        if (HasStarted() || from_) return;
        from_ = true;
        end_ = getter_();
        start_ = relative ? Offset(end_, input_) : input_;
        Set(start_);
    }

  protected:
    void Startup() override {
        if (from_) return;
        start_ = getter_();
        end_ = ResolveEnd(start_, input_);
    }

    void Apply(double passTime) override { Set(Lerp(start_, end_, Eased(passTime))); }

    // Where a "to" tween ends, given where it starts.
    virtual T ResolveEnd(const T& start, const T& input) const {
        return relative ? Offset(start, input) : input;
    }

  private:
    void Set(T value) {
        if (snapping) value = Snap(value);
        setter_(value);
    }

    Getter getter_;
    Setter setter_;
    T input_;
    T start_{};
    T end_{};
    bool from_ = false;
};

}  // namespace engine::detail
