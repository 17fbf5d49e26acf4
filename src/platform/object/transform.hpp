#pragma once
// Position, rotation (degrees about z) and scale of a game object relative to its parent, and the
// parent/child links of the hierarchy. Owned by its GameObject; parents never own children's memory
// (the engine does), they only list them in order.
#include <string_view>
#include <vector>

#include "platform/math/affine.hpp"
#include "platform/math/vec.hpp"

namespace platform {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 localPosition;
    float localRotation = 0.0f;  ///< degrees about z, counter-clockwise
    Vec3 localScale{1.0f, 1.0f, 1.0f};

    GameObject& gameObject() const { return owner_; }
    Transform* Parent() const { return parent_; }
    const std::vector<Transform*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    /// Re-parents this transform (null: becomes a root). With `keepWorld` the world position, rotation and
    /// scale stay as they were; otherwise the local values stay. Parenting to a descendant is refused.
    bool SetParent(Transform* parent, bool keepWorld = true);

    /// Direct child by name, or a '/'-separated path of names ("Panel/Title").
    Transform* Find(std::string_view path) const;
    /// First transform of that name anywhere below this one, depth first in sibling order.
    Transform* FindDeep(std::string_view name) const;

    Affine2D LocalMatrix() const;
    Affine2D WorldMatrix() const;

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    /// World rotation: the sum of the local rotations up the chain (scale never changes it).
    float Rotation() const;
    void SetRotation(float worldDegrees);
    /// World scale as the product of the ancestors' scales (exact without rotated non-uniform parents).
    Vec3 LossyScale() const;

    Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }
    Vec2 TransformDirection(Vec2 local) const { return Rotate(local, Rotation()); }

    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class Engine;
    friend class GameObject;
    void DetachFromParent();

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace platform
