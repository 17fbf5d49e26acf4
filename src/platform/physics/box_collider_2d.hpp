#pragma once
// A box collider on a game object: keeps one PhysicsWorld collider at the object's world transform, on the
// object's layer, while the component is active and enabled.
#include "platform/math/vec.hpp"
#include "platform/object/component.hpp"
#include "platform/physics/oriented_box.hpp"
#include "platform/physics/physics_types.hpp"

namespace platform {

class PhysicsWorld;

/// Registration follows the component's life: OnEnable adds the collider, OnDisable (which also runs before
/// destruction and when the object is deactivated) removes it, so an inactive or disabled collider is never hit.
/// Hits carry this component as their `owner` (a `BoxCollider2D*` stored as `void*`).
///
/// The world box is worked out from the transform when the collider is enabled, in every LateUpdate (after the
/// frame's updates, routines and tweens have moved things) and on SyncTransform. Queries made during a frame
/// therefore see where objects stood at the end of the previous frame; code that moves an object and queries
/// against it in the same frame calls SyncTransform after the move.
class BoxCollider2D : public Component {
public:
    /// `world` is not owned and must outlive this component (the engine keeps its world past every object).
    explicit BoxCollider2D(PhysicsWorld& world);
    ~BoxCollider2D() override;

    /// Full size in the object's local units, before the object's scale. Read at every sync.
    Vec2 size{1.0f, 1.0f};
    /// Centre relative to the object's origin in local units: it turns, scales and mirrors with the object.
    Vec2 offset;
    /// Read at every sync.
    bool isTrigger = false;

    /// Pushes the current transform, size, offset, trigger flag and layer to the world now.
    void SyncTransform();
    /// The box as last pushed to the world.
    const OrientedBox& WorldBox() const { return box_; }
    /// The world's id for this collider; names nothing while the component is not active and enabled.
    ColliderId Id() const { return id_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    OrientedBox ComputeBox() const;
    void Unregister();

    PhysicsWorld& world_;
    ColliderId id_;
    OrientedBox box_;
    int layer_ = 0;
    bool trigger_ = false;
};

}  // namespace platform
