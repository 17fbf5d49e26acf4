#include "platform/physics/box_collider_2d.hpp"

#include <cmath>

#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/physics_world.hpp"

namespace platform {

BoxCollider2D::BoxCollider2D(PhysicsWorld& world) : world_(world) {}

// OnDisable normally unregisters first; this covers a component torn down without its hooks.
BoxCollider2D::~BoxCollider2D() { Unregister(); }

void BoxCollider2D::OnEnable() {
    box_ = ComputeBox();
    layer_ = gameObject().layer();
    trigger_ = isTrigger;
    ColliderDesc desc;
    desc.box = box_;
    desc.layer = layer_;
    desc.isTrigger = trigger_;
    desc.owner = this;
    id_ = world_.Add(desc);
}

void BoxCollider2D::OnDisable() { Unregister(); }

void BoxCollider2D::LateUpdate() { SyncTransform(); }

void BoxCollider2D::SyncTransform() {
    if (!id_) return;
    box_ = ComputeBox();
    world_.SetBox(id_, box_);
    // Only on change, so that a bad layer is logged once rather than every frame.
    if (gameObject().layer() != layer_) {
        layer_ = gameObject().layer();
        world_.SetLayer(id_, layer_);
    }
    if (isTrigger != trigger_) {
        trigger_ = isTrigger;
        world_.SetTrigger(id_, trigger_);
    }
}

OrientedBox BoxCollider2D::ComputeBox() const {
    const Transform& t = transform();
    const Vec3 scale = t.LossyScale();
    // A mirrored axis covers the same ground, so the extents drop the sign while the offset keeps it.
    const Vec2 half{std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f};
    return OrientedBox{t.TransformPoint(offset), half, t.Rotation()};
}

void BoxCollider2D::Unregister() {
    if (!id_) return;
    world_.Remove(id_);
    id_ = ColliderId{};
}

}  // namespace platform
