/*
 * Stores a local pose per node and derives world values from it through the parent chain. Setters
 * change local fields and mark the subtree's cached matrices stale, and localToWorldMatrix
 * rebuilds them on the next read. Reordering and re-parenting edit the sibling lists, which for
 * roots live in World, and SetParent ends by letting World deliver the hooks that a changed active
 * state calls for.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

void Transform::SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    Invalidate();
}

void Transform::SetLocalEulerZ(float degrees) {
    localEulerZ_ = NormalizeDegrees(degrees);
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    Invalidate();
}

void Transform::Invalidate() {
    // A stale node has stale descendants already: computing a child always
    // refreshes its parent first.
    if (worldDirty_) return;
    worldDirty_ = true;
    for (Transform* child : children_) child->Invalidate();
}

const AffineMatrix& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        const AffineMatrix local = AffineMatrix::TRS(localPosition_, localEulerZ_, localScale_);
        // The parent stands on the left, so a point passes through the local pose first and the
        // parent's after it.
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

AffineMatrix Transform::worldToLocalMatrix() const {
    return localToWorldMatrix().Inverse();
}

Vec3 Transform::position() const {
    return localToWorldMatrix().translation();
}

void Transform::SetPosition(Vec3 worldPosition) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition);
}

float Transform::eulerZ() const {
    float sum = 0;
    for (const Transform* t = this; t != nullptr; t = t->parent_) sum += t->localEulerZ_;
    return NormalizeDegrees(sum);
}

void Transform::SetEulerZ(float worldDegrees) {
    // A world angle of 30 under a parent at 90 gives -60, which SetLocalEulerZ stores as 300.
    SetLocalEulerZ(worldDegrees - (parent_ ? parent_->eulerZ() : 0.0f));
}

Vec3 Transform::lossyScale() const {
    const AffineMatrix& m = localToWorldMatrix();
    float c = 1, s = 0;
    // With rotation 90 and scale (2, 3), c is 0, s is 1, m10 is 2 and m01 is -3, which gives back
    // 2 and 3.
    CosSinDegrees(eulerZ(), c, s);
    // The diagonal of inverse(world rotation) * world matrix.
    return {c * m.m00 + s * m.m10, -s * m.m01 + c * m.m11, m.m22};
}

Vec3 Transform::TransformPoint(Vec3 localPoint) const {
    return localToWorldMatrix().MultiplyPoint(localPoint);
}

Vec3 Transform::InverseTransformPoint(Vec3 worldPoint) const {
    return worldToLocalMatrix().MultiplyPoint(worldPoint);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* t) const {
    for (const Transform* p = this; p != nullptr; p = p->parent_) {
        if (p == t) return true;
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::FindChild(std::string_view name) const {
    for (Transform* child : children_) {
        if (child->gameObject_->name() == name) return child;
    }
    return nullptr;
}

std::vector<Transform*>& Transform::SiblingList() const {
    if (parent_ != nullptr) return parent_->children_;
    // The flag picks the list, so it must match the list that really holds this root, or searches
    // for it find nothing.
    return World::Roots(gameObject_->inPersistentSet_);
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>& list = SiblingList();
    const auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& list = SiblingList();
    const auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the removal, so the largest index is the number of other siblings. In A, B, C,
    // moving A to 5 clamps to 2 and gives B, C, A.
    const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(SiblingList().size()));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent != nullptr && parent->IsChildOf(this)) {
        Log::Error("Cannot parent \"" + gameObject_->name() + "\" under \"" + parent->gameObject_->name() +
                   "\": that lies in its own subtree");
        return;
    }
    // These values depend on the old parent chain and must be read before any link changes.
    const bool wasActive = gameObject_->activeInHierarchy();
    const bool wasPersistent = gameObject_->persistent();
    const Vec3 worldPosition = position();
    const float worldRotation = eulerZ();
    const Vec3 worldScale = lossyScale();

    std::vector<Transform*>& oldList = SiblingList();
    oldList.erase(std::find(oldList.begin(), oldList.end(), this));
    parent_ = parent;
    if (parent != nullptr) {
        parent->children_.push_back(this);
    } else {
        // The flag was read before the move, so a child taken out to the root level joins the root
        // list of the set it belonged to until then.
        gameObject_->inPersistentSet_ = wasPersistent;
        World::Roots(wasPersistent).push_back(this);
    }

    if (worldPositionStays) {
        localPosition_ = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
        // Rotation is recovered by subtraction and scale by division: world scale 6 under a parent
        // scale of 2 becomes local 3.
        localEulerZ_ = NormalizeDegrees(worldRotation - (parent ? parent->eulerZ() : 0.0f));
        const Vec3 parentScale = parent ? parent->lossyScale() : Vec3{1, 1, 1};
        // A zero parent axis leaves nothing to recover; keep the local value.
        localScale_ = {parentScale.x != 0 ? worldScale.x / parentScale.x : localScale_.x,
                       parentScale.y != 0 ? worldScale.y / parentScale.y : localScale_.y,
                       parentScale.z != 0 ? worldScale.z / parentScale.z : localScale_.z};
    }
    // Needed even when the local values are kept, since the new parent alone changes the world
    // matrix.
    Invalidate();
    // Comes last, because the hooks it may run can read the new pose and hierarchy.
    World::ApplyActivation(gameObject_, wasActive);
}

}  // namespace engine
