#pragma once
// A small switch a screen can carry to bring a hidden shop element into view (a store button, a panel
// of offers): OpenShop shows it. Nothing else is decided here.
//
// Lives on any interface object; the owning layout sets btnShop and binds its own button to OpenShop.
#include "core/engine_names.hpp"
#include "platform/core/engine_statics.hpp"

namespace aura {

class Shop : public Component {
public:
    /// The first Shop created while it lives; empty again for every new engine.
    static inline platform::EngineStatic<Ref<Shop>> sh{Ref<Shop>()};

    /// The element OpenShop shows; set by the layout.
    Ref<GameObject> btnShop;

    /// Click, then btnShop shown.
    void OpenShop();

protected:
    /// Takes the static slot when it is empty.
    void Awake() override;
};

}  // namespace aura
