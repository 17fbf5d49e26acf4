#include "match/global_data.hpp"

namespace aura {
namespace {

// Deactivated first: the engine skips deactivating an object already marked for destruction, and the
// replaced one must stop at once rather than at the end of the frame.
void Retire(GameObject& object) {
    object.SetActive(false);
    object.engine().Destroy(&object);
}

}  // namespace

void GlobalData::Awake() {
    GameObject& self = gameObject();
    engine().DontDestroyOnLoad(&self);

    Ref<GameObject>& registered = (*cache)[self.name()];
    GameObject* older = registered.Get();
    // A registered object that has gone by other means leaves its name free; keeping the entry would make
    // "!EventSystem" refuse every later holder and leave the game with none.
    if (!older || older->IsDestroyRequested()) {
        registered = &self;
        return;
    }
    if (older == &self) return;
    if (self.name() == kEventSystemName) {
        Retire(self);
        return;
    }
    Retire(*older);
    registered = &self;
}

}  // namespace aura
