#pragma once
// Makes a pooled effect remove itself: each time the pool hands the object out, it asks for it back
// `lifeTime` seconds of game time later.
#include "core/engine_names.hpp"

namespace aura {

class AutoDestroyFX final : public Component {
public:
    float lifeTime = 1.0f;

protected:
    void OnSpawned() override;
};

}  // namespace aura
