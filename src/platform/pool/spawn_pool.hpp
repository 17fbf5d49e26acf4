#pragma once
// A named pool of reusable objects, living on its own root object (named after the pool) so that it
// belongs to a scene like anything else. Templates are prefab factories registered with a preload
// count; despawned instances wait inactive under the pool's object until spawned again.
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vec.hpp"
#include "platform/object/component.hpp"
#include "platform/object/ref.hpp"
#include "platform/resource/resources.hpp"

namespace platform {

class SpawnPool : public Component {
public:
    /// Builds `preload` instances now, inactive. Registering a name twice keeps the first template.
    void RegisterTemplate(std::string name, PrefabFactory factory, int preload = 0);
    bool HasTemplate(std::string_view name) const;

    /// An instance of template `name`, active, at `position` and `rotation` (world), under `parent` or
    /// under the pool's object. Its components get OnSpawned. Null (logged) for an unknown template.
    GameObject* Spawn(std::string_view name, Vec3 position, float rotation = 0.0f, Transform* parent = nullptr);
    /// Takes the instance back now, or after `delaySeconds` of game time. Objects this pool did not
    /// spawn are left alone (logged).
    void Despawn(GameObject* instance, float delaySeconds = 0.0f);
    bool IsSpawned(const GameObject* instance) const;
    int SpawnedCount(std::string_view name) const;
    int InstanceCount(std::string_view name) const;

protected:
    void Update() override;

private:
    struct Instance {
        Ref<GameObject> object;
        bool spawned = false;
        double despawnAt = -1.0;  ///< game time of a delayed despawn, or -1
    };
    struct Template {
        std::string name;
        PrefabFactory factory;
        std::vector<Instance> instances;
    };

    Template* FindTemplate(std::string_view name);
    const Template* FindTemplate(std::string_view name) const;
    Instance* FindInstance(const GameObject* object);
    const Instance* FindInstance(const GameObject* object) const;
    GameObject* Build(Template& t);
    void DespawnNow(Instance& instance);

    std::vector<Template> templates_;
};

}  // namespace platform
