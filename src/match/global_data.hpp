#pragma once
// Put on a scene object that must outlive scene changes (the boot scene's managers). When it is created
// it keeps its object across scene loads and claims the object's name: a later object of the same name
// replaces the one registered before it, so loading a scene that holds the managers again leaves one
// set, the newest. The exception is "!EventSystem", where the first one stays and the newcomer goes.
//
// A replaced object is deactivated at once and destroyed at the end of the frame (the engine's destroys
// are deferred): from the moment of the replacement it neither updates nor is found by type, and
// components added to a refused newcomer after this one never wake.
#include <map>
#include <string>
#include <string_view>

#include "core/engine_names.hpp"
#include "platform/core/engine_statics.hpp"

namespace aura {

class GlobalData : public Component {
public:
    /// The one name whose first holder is kept.
    static constexpr std::string_view kEventSystemName = "!EventSystem";

    /// Object name to the object registered under it; every new engine starts it empty. An entry whose
    /// object has since been destroyed counts as free.
    static inline platform::EngineStatic<std::map<std::string, Ref<GameObject>>> cache{
        std::map<std::string, Ref<GameObject>>()};

protected:
    /// The persistence rule, run when the component is added to an active object.
    void Awake() override;
};

}  // namespace aura
