#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween_core.h"

namespace engine::detail {

// A timeline of tweens and callbacks played as one tween. Children are placed at start times; the
// sequence drives them with its own (eased) time, so they start, reverse and restart together.
class SequenceCore final : public TweenCore {
  public:
    // Layout calls; a tween that is already playing, finished or placed elsewhere is refused.
    bool Append(const std::shared_ptr<TweenCore>& child);
    bool Insert(double at, const std::shared_ptr<TweenCore>& child);
    // Starts together with the element placed last.
    bool Join(const std::shared_ptr<TweenCore>& child);
    void AppendInterval(double seconds);
    // The sequence lasts at least until at + seconds.
    void InsertInterval(double at, double seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(double at, std::function<void()> callback);

    // Layout is possible until the sequence first plays.
    bool CanChangeLayout() const;

  protected:
    void Apply(double passTime) override;
    void OnPassChange(int oldLoop, bool oldForward, bool newForward) override;

  private:
    struct Child {
        std::shared_ptr<TweenCore> tween;  // empty for a callback
        std::function<void()> callback;
        double start = 0.0;
        double length = 0.0;
        bool touched = false;  // reached in the current pass
        bool finished = false;
        double local = 0.0;
    };

    bool Place(double at, const std::shared_ptr<TweenCore>& child);
    void Extend(double end);
    void Forward(double time);
    void Backward(double time);
    static void Show(Child& child, double local);

    std::vector<Child> children_;
    double lastStart_ = 0.0;
    double cursor_ = 0.0;
    bool rewound_ = true;  // nothing of the current pass reached yet
};

}  // namespace engine::detail
