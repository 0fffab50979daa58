/*
 * Keeps children in the order they were placed and moves a cursor over them: Apply turns pass time
 * into eased sequence time, then Forward or Backward brings the children to that time. The
 * touched, finished and local fields remember what each child last showed, so a callback runs once
 * per forward crossing and resting tweens are not written again. Between passes, OnPassChange
 * completes the old one and sets children and cursor for the next.
 */
#include "engine/tween/sequence_core.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/log.h"

namespace engine::detail {

bool SequenceCore::CanChangeLayout() const {
    return !HasStarted() && !killed;
}

bool SequenceCore::Place(double at, const std::shared_ptr<TweenCore>& child) {
    if (!CanChangeLayout()) {
        Log::Warning("Tween sequence: cannot change a sequence that has already played");
        return false;
    }
    if (!child || child.get() == this || child->nested || child->killed || child->HasStarted()) {
        Log::Warning("Tween sequence: only a new, unplayed tween can be added to a sequence");
        return false;
    }
    // From here the child's own handle can no longer control it; its length is read once and stays
    // fixed.
    child->nested = true;
    Child entry;
    entry.tween = child;
    entry.start = std::max(at, 0.0);
    entry.length = child->LengthInSequence();
    children_.push_back(std::move(entry));
    lastStart_ = children_.back().start;
    Extend(lastStart_ + children_.back().length);
    return true;
}

void SequenceCore::Extend(double end) {
    duration = static_cast<float>(std::max<double>(duration, end));
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& child) {
    // Duration includes intervals: a 1 second tween, then a 0.5 second interval, puts the next
    // tween at 1.5.
    return Place(duration, child);
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& child) {
    return Place(at, child);
}

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& child) {
    return Place(lastStart_, child);
}

void SequenceCore::AppendInterval(double seconds) {
    if (!CanChangeLayout()) return;
    Extend(duration + std::max(seconds, 0.0));
}

void SequenceCore::InsertInterval(double at, double seconds) {
    if (!CanChangeLayout()) return;
    Extend(std::max(at, 0.0) + std::max(seconds, 0.0));
}

void SequenceCore::AppendCallback(std::function<void()> callback) {
    InsertCallback(duration, std::move(callback));
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (!CanChangeLayout()) return;
    Child entry;
    entry.callback = std::move(callback);
    entry.start = std::max(at, 0.0);
    children_.push_back(std::move(entry));
    // Callbacks move lastStart_ too, so a following Join lines up with the callback; intervals
    // leave it alone.
    lastStart_ = children_.back().start;
    Extend(lastStart_);
}

void SequenceCore::Show(Child& child, double local) {
    child.local = local;
    TweenCore& tween = *child.tween;
    if (!tween.TargetAlive()) return;
    // Inside its delay a child that has not started is left unwritten; one that has, on the way
    // back, holds its start value.
    const double position = local - tween.delay;
    if (position >= 0.0) {
        tween.SetPosition(position);
    } else if (tween.HasStarted()) {
        tween.SetPosition(0.0);
    }
}

void SequenceCore::Forward(double time) {
    // By index: a callback may not add children (layout is closed), but it may kill this sequence.
    for (std::size_t i = 0; i < children_.size() && !killed; ++i) {
        Child& child = children_[i];
        // Children are in placement order, not time order, so a later one may still be due.
        if (time < child.start) continue;
        const double local = std::min(time - child.start, child.length);
        if (child.touched && local == child.local) continue;
        const bool firstTouch = !child.touched;
        child.touched = true;
        if (!child.tween) {
            child.local = 0.0;
            if (firstTouch && child.callback) {
                auto callback = child.callback;
                callback();
            }
            continue;
        }
        Show(child, local);
        if (local >= child.length && !child.finished) {
            child.finished = true;
            if (child.tween->onComplete && child.tween->TargetAlive()) {
                auto callback = child.tween->onComplete;
                callback();
            }
        }
    }
}

void SequenceCore::Backward(double time) {
    // Runs from last to first so that, where children write the same property, the earliest placed
    // has the last word.
    for (std::size_t i = children_.size(); i-- > 0;) {
        Child& child = children_[i];
        if (!child.touched) continue;
        const double local = std::clamp(time - child.start, 0.0, child.length);
        if (child.tween && local != child.local) Show(child, local);
        if (local < child.length) child.finished = false;
        if (time < child.start) child.touched = false;
    }
}

void SequenceCore::Apply(double passTime) {
    double time = 0.0;
    if (duration > 0.0f)
        time = std::clamp(static_cast<double>(Eased(passTime)) * duration, 0.0, double{duration});
    // After a rewind the cursor still holds a time from the old pass: if that was 2, a restart at
    // 0.1 would, without rewound_, go to Backward, which skips untouched children.
    if (rewound_ || time >= cursor_) {
        Forward(time);
    } else {
        Backward(time);
    }
    rewound_ = false;
    cursor_ = time;
}

void SequenceCore::OnPassChange(int oldLoop, bool oldForward, bool newForward) {
    if (oldLoop >= 0) {
        if (oldForward) {
            Forward(duration);
        } else {
            Backward(0.0);
        }
    }
    if (newForward) {
        // Lies before even a start of 0, so every touched flag is cleared.
        Backward(-std::numeric_limits<double>::infinity());
        rewound_ = true;
    } else {
        Forward(duration);
        rewound_ = false;
        cursor_ = duration;
    }
}

}  // namespace engine::detail
