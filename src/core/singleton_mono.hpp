#pragma once
// Base of every manager component. `I()` answers the one instance: the cached one while it lives,
// else the first active one found in the loaded scenes, else a new one on a new object named
// "[@" + type name + "]". There is no guard against a second instance; the first found wins. The
// instance is not kept across scene loads by this rule (see KeepAcrossScenes).
#include <string>

#include "core/engine_names.hpp"
#include "platform/core/engine_statics.hpp"
#include "platform/core/type_name.hpp"

namespace aura {

template <typename T>
class SingletonMono : public Component {
public:
    static T* I() {
        if (T* cached = singleton->Get()) return cached;
        Engine& engine = Engine::Current();
        T* found = engine.FindObjectOfType<T>();
        if (!found) {
            GameObject* holder = engine.CreateGameObject("[@" + platform::TypeName<T>() + "]");
            found = holder->AddComponent<T>();
        }
        singleton = Ref<T>(found);
        return found;
    }

protected:
    /// The cached instance; every new engine starts it empty.
    static inline platform::EngineStatic<Ref<T>> singleton{Ref<T>()};
};

}  // namespace aura
