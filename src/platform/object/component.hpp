#pragma once
// A behaviour attached to a GameObject. The engine calls the hooks below; a component never calls
// its own hooks. All hooks run on the game thread.
//
// Lifecycle of one component:
//   Awake      once, when it is added to an object that is active in the hierarchy, or else when the
//              object first becomes active.
//   OnEnable   after Awake, and whenever it becomes active and enabled again.
//   Start      once, in the start step of the first frame after it became active and enabled;
//              always before its first Update.
//   Update     every frame while active and enabled, in creation order.
//   LateUpdate every frame after routines and tweens have advanced.
//   OnDisable  when it stops being active and enabled (also just before being destroyed).
//   OnDestroy  once, at the end of the frame in which it (or its object) was destroyed, if it was
//              ever awake. Its routines have been stopped by then.
//   OnSpawned / OnDespawned  when an object pool hands its object out or takes it back.
//   OnApplicationPause / OnApplicationFocus / OnApplicationQuit  relayed from the backend.
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/object/object.hpp"
#include "platform/routine/routine.hpp"

namespace platform {

class Engine;
class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    /// Starts `routine` owned by this component: it runs at once up to its first wait and dies with
    /// the component or when the object is deactivated. On an inactive object it logs an error and
    /// does not start.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();
    bool IsCoroutineRunning(RoutineHandle handle) const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnSpawned() {}
    virtual void OnDespawned() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Engine;
    friend class GameObject;
    friend class SpawnPool;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool live_ = false;  ///< OnEnable has run without a matching OnDisable
    bool destroyRequested_ = false;
};

}  // namespace platform

#include "platform/object/game_object.hpp"

namespace platform {

template <typename T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace platform
