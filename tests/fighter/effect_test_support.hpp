#pragma once
// Shared by the effect_* tests: an engine that renders every frame into a recording renderer, with
// a fight camera (3 pixels per unit, as in a fight) and the fight effects registered.
#include <memory>

#include "fighter/fight_effects.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/camera.hpp"
#include "support/fake_backend.hpp"

namespace aura::effect_test {

class EffectEngine {
public:
    EffectEngine() {
        auto backend = std::make_unique<testing_support::FakeBackend>();
        backend_ = backend.get();
        platform::EngineOptions options;
        options.backend = std::move(backend);
        engine_ = std::make_unique<Engine>(std::move(options));
        GameObject* eye = engine_->CreateGameObject("MainCamera");
        eye->transform().SetPosition({0.0f, 40.0f, 0.0f});
        eye->AddComponent<platform::Camera>()->orthographicSize = 120.0f;
    }

    Engine& engine() { return *engine_; }
    testing_support::RecordingRenderer& renderer() { return backend_->renderer; }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine_->Step();
    }

private:
    testing_support::FakeBackend* backend_ = nullptr;
    std::unique_ptr<Engine> engine_;
};

}  // namespace aura::effect_test
