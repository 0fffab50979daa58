/*
 * Forwards each layout call of a handle to the sequence core behind it, through Layout, which
 * picks out the cores that may be changed from here. A handle that refers to nothing, to a killed
 * sequence or to one placed in another sequence makes the call a quiet no-op, and chaining goes
 * on.
 */
#include "engine/tween/sequence.h"

#include <memory>
#include <utility>

#include "engine/tween/sequence_core.h"

namespace engine {
namespace {

// Sequence handles are only made for sequence cores.
std::shared_ptr<detail::SequenceCore> Layout(const std::weak_ptr<detail::TweenCore>& core) {
    auto locked = core.lock();
    // A parent sequence reads a child's length once, when it is placed, so a nested sequence must
    // not grow afterwards.
    if (!locked || locked->killed || locked->nested) return nullptr;
    return std::static_pointer_cast<detail::SequenceCore>(locked);
}

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (auto sequence = Layout(core_)) sequence->Append(tween.core().lock());
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (auto sequence = Layout(core_)) sequence->Insert(atSeconds, tween.core().lock());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto sequence = Layout(core_)) sequence->Join(tween.core().lock());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto sequence = Layout(core_)) sequence->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::InsertInterval(float atSeconds, float seconds) {
    if (auto sequence = Layout(core_)) sequence->InsertInterval(atSeconds, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto sequence = Layout(core_)) sequence->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (auto sequence = Layout(core_)) sequence->InsertCallback(atSeconds, std::move(callback));
    return *this;
}

}  // namespace engine
