#pragma once
// A named node of a scene: tag, layer, active flag, a Transform and its components. The engine owns
// every GameObject; create them through Engine::CreateGameObject and end them with Engine::Destroy
// (deferred to the end of the frame). Hold them across frames only through Ref<GameObject>.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"

namespace platform {

class Component;
class Engine;

class GameObject final : public Object {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    /// Activating wakes and enables its components and those below; deactivating disables them and stops
    /// their routines.
    void SetActive(bool active);

    /// Scene build index of the root's scene; Engine::kPersistentScene once kept across loads.
    int SceneIndex() const;
    bool IsDestroyRequested() const { return destroyRequested_; }

    /// Adds a component built from `args`. Awake and OnEnable run inside the call when the object is active.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDying(*c)) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDying(*c)) out.push_back(t);
        }
        return out;
    }
    /// This object first, then its descendants depth first; inactive objects are skipped unless asked for.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const Transform* child : transform_.Children()) {
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->Parent()) {
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        }
        return nullptr;
    }

    /// Direct child by name or '/' path; null when absent.
    GameObject* FindChild(std::string_view path) const;
    /// First descendant of that name at any depth.
    GameObject* FindDeep(std::string_view name) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class Engine;
    friend class Transform;

    void Attach(std::unique_ptr<Component> component);
    static bool IsDying(const Component& c);
    void OnHierarchyChanged(bool wasActiveInHierarchy);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (const Transform* child : transform_.Children()) {
            child->gameObject().CollectInChildren(out, includeInactive);
        }
    }

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    int sceneIndex_ = 0;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform

#include "platform/object/component.hpp"
