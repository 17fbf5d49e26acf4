/*
 * Implements the parts of a game object that need the engine or the transform tree. Whether it is
 * active depends on its own flag and those of all its ancestors, worked out on demand. Changes to
 * a flag or a parent both end in OnHierarchyChanged, which tells the engine only when the combined
 * result differs.
 */
#include "platform/object/game_object.hpp"

#include "platform/engine/engine.hpp"

namespace platform {

GameObject::GameObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->Parent()) {
        if (!t->gameObject().activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Read before the flag changes, as the old result cannot be recovered afterwards.
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    OnHierarchyChanged(was);
}

void GameObject::OnHierarchyChanged(bool wasActiveInHierarchy) {
    const bool now = activeInHierarchy();
    // Under an inactive parent both values are false, so toggling a child there only stores its
    // flag.
    if (now != wasActiveInHierarchy) engine_.PropagateActivation(*this, now);
}

int GameObject::SceneIndex() const {
    const Transform* t = &transform_;
    while (t->Parent()) t = t->Parent();
    // Only the root's index counts; a child's own value is ignored.
    return t->gameObject().sceneIndex_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner must be set and the component listed before the engine is called, because its
    // hooks may use engine() or look up sibling components.
    raw->owner_ = this;
    components_.push_back(std::move(component));
    engine_.RegisterComponent(raw);
    engine_.WakeAndEnable(*raw);
}

bool GameObject::IsDying(const Component& c) { return c.destroyRequested_; }

GameObject* GameObject::FindChild(std::string_view path) const {
    Transform* t = transform_.Find(path);
    return t ? &t->gameObject() : nullptr;
}

GameObject* GameObject::FindDeep(std::string_view name) const {
    Transform* t = transform_.FindDeep(name);
    return t ? &t->gameObject() : nullptr;
}

}  // namespace platform
