#pragma once

#include <string_view>
#include <vector>

#include "engine/core/affine_matrix.h"
#include "engine/core/object.h"
#include "engine/core/vector.h"

namespace engine {

class GameObject;

// Position, z rotation and scale of a game object relative to its parent, and
// its place among its siblings. Owned by its GameObject; lives exactly as
// long. Root objects are siblings within their scene, so the sibling index of
// a root is its place in the scene's root list.
class Transform final : public Object {
  public:
    GameObject* gameObject() const { return gameObject_; }

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 position);
    // Degrees, read back in [0, 360).
    float localEulerZ() const { return localEulerZ_; }
    void SetLocalEulerZ(float degrees);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale);

    Vec3 position() const;
    void SetPosition(Vec3 worldPosition);
    // The sum of the z rotations up the chain, in [0, 360).
    float eulerZ() const;
    void SetEulerZ(float worldDegrees);
    // The world scale with the world rotation taken out (approximate under
    // sheared parents, exact otherwise).
    Vec3 lossyScale() const;

    Vec3 TransformPoint(Vec3 localPoint) const;
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;
    const AffineMatrix& localToWorldMatrix() const;
    AffineMatrix worldToLocalMatrix() const;

    // Re-parents (null: to the scene root) as the last child. With
    // worldPositionStays the world position, rotation and scale are kept,
    // otherwise the local values are. A parent inside this object's own
    // subtree is refused and logged. The object joins the parent's scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* parent() const { return parent_; }
    Transform* root() const;
    // True when this is t or lies below it.
    bool IsChildOf(const Transform* t) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    // Null when out of range.
    Transform* GetChild(int index) const;
    // The first direct child with that name, or null.
    Transform* FindChild(std::string_view name) const;
    const std::vector<Transform*>& children() const { return children_; }

    int GetSiblingIndex() const;
    // Clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

  private:
    friend class GameObject;
    friend class World;
    friend class Lifecycle;

    explicit Transform(GameObject* owner) : gameObject_(owner) {}
    ~Transform() override = default;

    // Marks this subtree's cached world matrices stale.
    void Invalidate();
    // The sibling list this transform sits in (its parent's children or its scene's roots).
    std::vector<Transform*>& SiblingList() const;

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_;
    float localEulerZ_ = 0;
    Vec3 localScale_{1, 1, 1};
    mutable AffineMatrix world_;
    mutable bool worldDirty_ = true;
};

}  // namespace engine
