#pragma once
// The base of every procedural fight effect: a world-space drawable that keeps its own animation
// clock in scaled game time, restarted each time the pool hands its object out, and draws itself
// as triangles through an FxMesh.
#include <cstdint>

#include "core/engine_names.hpp"
#include "fighter/fx_mesh.hpp"
#include "platform/core/engine_statics.hpp"
#include "platform/render/drawable.hpp"

namespace aura {

class EffectVisual : public platform::Drawable {
public:
    /// Multiplies the effect's own colours; the effect spawner tints auras with the fighter's KI colour.
    Color color = Color::White();
    /// Seconds one run of the animation takes.
    float duration = 0.4f;
    /// A looping effect (auras, blasts, beams) repeats its run until it is taken back; a one-shot
    /// draws nothing once its run is over.
    bool loop = false;

    /// Seconds of scaled game time since the last restart.
    float Age() const { return age_; }
    /// 0..1 through the current run.
    float Progress() const;
    bool Finished() const { return !loop && age_ >= duration; }
    /// Back to the first frame with a new scatter seed. Called when spawned and when first enabled. The
    /// seeds follow their own sequence, restarted with each engine: an effect never draws on the
    /// engine's random source, so how many sparks a fight shows cannot change what its fighters decide.
    void Restart();
    /// Moves the clock on by `seconds` (tests and the effect gallery pick a moment this way).
    void Advance(float seconds) { age_ += seconds; }
    /// Triangles of the last draw, both blends.
    int LastTriangleCount() const { return mesh_.TriangleCount(); }

    /// Called by the engine in the render step.
    void Draw(platform::RenderContext& context) final;

protected:
    /// Adds this frame's shapes in the object's local space; `t` is Progress().
    virtual void Build(FxMesh& mesh, float t) = 0;
    /// The run's scatter seed: the same for every frame of one run.
    std::uint32_t Seed() const { return seed_; }
    /// `c` times the tint, with its alpha scaled by `alpha`.
    Color Tinted(Color c, float alpha = 1.0f) const;

    void Awake() override;
    void Update() override;
    void OnSpawned() override { Restart(); }

private:
    static platform::EngineStatic<std::uint32_t> runs_;

    FxMesh mesh_;
    float age_ = 0.0f;
    std::uint32_t seed_ = 1;
};

}  // namespace aura
