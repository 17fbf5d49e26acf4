/*
 * Reuses prefab-built objects instead of creating and destroying them each time. Spawn takes the
 * first idle instance of a template, or builds one, then places it, activates it and notifies its
 * components. Despawn either returns it at once or stores a deadline that Update acts on, both
 * through DespawnNow. An instance stays in its template's list throughout; its spawned flag alone
 * tells whether it is in use.
 */
#include "platform/pool/spawn_pool.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/system/log.hpp"

namespace platform {

void SpawnPool::RegisterTemplate(std::string name, PrefabFactory factory, int preload) {
    if (FindTemplate(name)) return;
    templates_.push_back({std::move(name), std::move(factory), {}});
    Template& t = templates_.back();
    for (int i = 0; i < preload; ++i) {
        GameObject* object = Build(t);
        // One failed build ends the preload, but the template stays registered and a later Spawn
        // tries the factory again.
        if (!object) break;
        object->SetActive(false);
    }
}

bool SpawnPool::HasTemplate(std::string_view name) const { return FindTemplate(name) != nullptr; }

SpawnPool::Template* SpawnPool::FindTemplate(std::string_view name) {
    for (Template& t : templates_) {
        if (t.name == name) return &t;
    }
    return nullptr;
}

const SpawnPool::Template* SpawnPool::FindTemplate(std::string_view name) const {
    return const_cast<SpawnPool*>(this)->FindTemplate(name);
}

SpawnPool::Instance* SpawnPool::FindInstance(const GameObject* object) {
    // A destroyed instance's reference also reads as null, so without this check a null argument
    // would match it.
    if (!object) return nullptr;
    for (Template& t : templates_) {
        for (Instance& i : t.instances) {
            if (i.object.Get() == object) return &i;
        }
    }
    return nullptr;
}

const SpawnPool::Instance* SpawnPool::FindInstance(const GameObject* object) const {
    return const_cast<SpawnPool*>(this)->FindInstance(object);
}

GameObject* SpawnPool::Build(Template& t) {
    // An empty factory counts as a failed build.
    GameObject* object = t.factory ? t.factory(engine()) : nullptr;
    if (!object) {
        Log::Error("Pool '" + gameObject().name() + "': template '" + t.name + "' built nothing");
        return nullptr;
    }
    object->transform().SetParent(&transform(), false);
    t.instances.push_back({Ref<GameObject>(object), false, -1.0});
    return object;
}

GameObject* SpawnPool::Spawn(std::string_view name, Vec3 position, float rotation, Transform* parent) {
    Template* t = FindTemplate(name);
    if (!t) {
        Log::Error("Pool '" + gameObject().name() + "' has no template '" + std::string(name) + "'");
        return nullptr;
    }
    // Instances destroyed by someone else are forgotten rather than handed out.
    std::erase_if(t->instances, [](const Instance& i) { return !i.object; });
    GameObject* object = nullptr;
    for (Instance& i : t->instances) {
        if (!i.spawned) {
            object = i.object.Get();
            break;
        }
    }
    // The pool has no upper limit: with two preloaded and both in use, a third Spawn builds a
    // third.
    if (!object) object = Build(*t);
    if (!object) return nullptr;
    // Looked up afresh because Build appends to the list, which may move its entries.
    Instance* instance = FindInstance(object);
    instance->spawned = true;
    instance->despawnAt = -1.0;
    // Parent and placement are set before activation, so code that activation runs already sees
    // them.
    object->transform().SetParent(parent ? parent : &transform(), false);
    object->transform().SetPosition(position);
    object->transform().SetRotation(rotation);
    object->SetActive(true);
    const Ref<GameObject> alive(object);
    for (Component* c : object->GetComponentsInChildren<Component>()) {
        if (alive && ObjectTable::Resolve(c->Handle())) c->OnSpawned();
    }
    // Null when an OnSpawned callback destroyed the object, so even a known template can yield
    // null.
    return alive.Get();
}

void SpawnPool::Despawn(GameObject* instance, float delaySeconds) {
    Instance* i = FindInstance(instance);
    if (!i || !i->spawned) {
        Log::Error("Pool '" + gameObject().name() + "' did not spawn '" + (instance ? instance->name() : "none") + "'");
        return;
    }
    if (delaySeconds > 0.0f) {
        // A repeated delayed call replaces the deadline: at time 10, a delay of 2.5 gives 12.5. A
        // zero or negative delay returns the instance immediately.
        i->despawnAt = engine().Time().time + delaySeconds;
        return;
    }
    DespawnNow(*i);
}

void SpawnPool::DespawnNow(Instance& instance) {
    GameObject* object = instance.object.Get();
    // Cleared before the callbacks, so a Despawn of the same object from OnDespawned is refused
    // instead of recursing.
    instance.spawned = false;
    instance.despawnAt = -1.0;
    if (!object) return;
    for (Component* c : object->GetComponentsInChildren<Component>()) {
        if (ObjectTable::Resolve(c->Handle())) c->OnDespawned();
    }
    if (!instance.object) return;
    object->SetActive(false);
    object->transform().SetParent(&transform(), false);
}

bool SpawnPool::IsSpawned(const GameObject* instance) const {
    const Instance* i = FindInstance(instance);
    return i && i->spawned;
}

int SpawnPool::SpawnedCount(std::string_view name) const {
    const Template* t = FindTemplate(name);
    if (!t) return 0;
    // Destroyed instances stay listed until the next Spawn of this template, so they are filtered
    // out here.
    return static_cast<int>(
        std::count_if(t->instances.begin(), t->instances.end(), [](const Instance& i) { return i.object && i.spawned; }));
}

int SpawnPool::InstanceCount(std::string_view name) const {
    const Template* t = FindTemplate(name);
    if (!t) return 0;
    return static_cast<int>(
        std::count_if(t->instances.begin(), t->instances.end(), [](const Instance& i) { return static_cast<bool>(i.object); }));
}

void SpawnPool::Update() {
    const double now = engine().Time().time;
    for (Template& t : templates_) {
        for (size_t k = 0; k < t.instances.size(); ++k) {
            Instance& i = t.instances[k];
            // The tolerance absorbs rounding in summed times: a deadline of 12.5 is met at
            // 12.4999995. Negative deadlines mean none is set.
            if (i.spawned && i.despawnAt >= 0.0 && now >= i.despawnAt - 1e-6) DespawnNow(t.instances[k]);
        }
    }
}

}  // namespace platform
