#pragma once

#include <functional>
#include <utility>

#include "engine/core/vector.h"
#include "engine/tween/tween_core.h"

namespace engine::detail {

// A tween of a vector that follows a shape worked out from where the value starts (a punch, a
// shake, a jump, a path) rather than a straight line to an end.
class ShapedTween : public TweenCore {
  public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;

    ShapedTween(Getter getter, Setter setter, float seconds)
        : getter_(std::move(getter)), setter_(std::move(setter)) {
        duration = seconds;
    }

  protected:
    // The value at an eased progress, given the start.
    virtual Vec3 At(const Vec3& start, float eased) const = 0;
    // Called once with the start, before the first At.
    virtual void Prepare(const Vec3& /*start*/) {}

    void Startup() final {
        start_ = getter_();
        Prepare(start_);
    }
    void Apply(double passTime) final;

  private:
    Getter getter_;
    Setter setter_;
    Vec3 start_;
};

}  // namespace engine::detail
