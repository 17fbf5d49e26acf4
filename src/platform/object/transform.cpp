/*
 * Maintains the parent and child links of the scene tree and converts between local and world
 * placement. Only local values are stored; world ones are worked out on each call by walking up
 * the parents, so a change to an ancestor shows at once, at a cost that grows with depth.
 * SetParent updates the links on both sides, then reports to the owner, whose active state may
 * depend on the new ancestors.
 */
#include "platform/object/transform.hpp"

#include <algorithm>

#include "platform/object/game_object.hpp"

namespace platform {

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    // Removed first, so the index refers to the list without this child: moving A to 1 in A, B, C
    // gives B, A, C.
    sib.erase(std::find(sib.begin(), sib.end(), this));
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

// Any index beyond the end is clamped to it, so a huge one means last.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// A transform counts as a child of itself, which SetParent relies on to refuse itself as parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    parent_ = nullptr;
}

bool Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return true;
    // Hanging a node below itself would close a loop, and the walks up the parents would never
    // end.
    if (parent && parent->IsChildOf(*this)) return false;
    // World values and the active state come from the current parent chain, so they must be read
    // before detaching.
    const Vec3 worldPos = Position();
    const float worldRot = Rotation();
    const Vec3 worldScale = LossyScale();
    const bool wasActive = owner_.activeInHierarchy();
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        // Dividing by the new parent's scale keeps the world scale: 6 under a parent of 2 becomes
        // 3 locally. A parent scale of 0 gives 0 rather than a division by zero.
        const Vec3 ps = parent_ ? parent_->LossyScale() : Vec3{1, 1, 1};
        localScale = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                      ps.z != 0 ? worldScale.z / ps.z : 0};
        SetRotation(worldRot);
        SetPosition(worldPos);
    }
    // Runs after the links are in place, because the new active state is read through them.
    owner_.OnHierarchyChanged(wasActive);
    return true;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            if (child->owner_.name() == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        // Without a slash this was the last part, and the empty path ends the loop.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path matches nothing rather than this transform.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* child : children_) {
        if (child->owner_.name() == name) return child;
        // Searches a child's whole subtree before its next sibling, so a deep match under the
        // first child beats a direct second child.
        if (Transform* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

Affine2D Transform::LocalMatrix() const {
    return Affine2D::TRS(localPosition.xy(), localRotation, {localScale.x, localScale.y});
}

Affine2D Transform::WorldMatrix() const {
    Affine2D m = LocalMatrix();
    // Each ancestor multiplies from the left, so the point passes through the nearest parent first
    // and the root last.
    for (const Transform* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
    return m;
}

Vec3 Transform::Position() const {
    if (!parent_) return localPosition;
    const Vec2 xy = parent_->WorldMatrix().Apply(localPosition.xy());
    // Depth lies outside the 2D matrix: z values simply add up, untouched by rotation or scale.
    return {xy.x, xy.y, parent_->Position().z + localPosition.z};
}

void Transform::SetPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    const Vec2 xy = parent_->WorldMatrix().Inverse().Apply(world.xy());
    localPosition = {xy.x, xy.y, world.z - parent_->Position().z};
}

float Transform::Rotation() const {
    // Rotations add up along the chain independently of scale, so a mirrored body keeps its angle.
    float r = localRotation;
    for (const Transform* p = parent_; p; p = p->parent_) r += p->localRotation;
    return r;
}

void Transform::SetRotation(float worldDegrees) {
    // Removes what the parents contribute: a world angle of 30 under a parent at 90 is stored as
    // -60.
    localRotation = parent_ ? worldDegrees - parent_->Rotation() : worldDegrees;
}

Vec3 Transform::LossyScale() const {
    Vec3 s = localScale;
    for (const Transform* p = parent_; p; p = p->parent_) {
        // Multiplies axis by axis and ignores rotation, so under a rotated, unevenly scaled parent
        // it differs from the stretch in WorldMatrix.
        s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
    }
    return s;
}

}  // namespace platform
