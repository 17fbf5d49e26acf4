/*
 * Pairs two beams and draws one flare where their heads meet. Meet stores both beams on one side's
 * clash point and places it at once; from then on LateUpdate moves it to the midpoint or drops the
 * pair, and Build draws only while both beams are active. The two references are the whole clash
 * state, so clearing them in End is enough to stop movement and drawing.
 */
#include "fighter/beam_clash_fx.hpp"

#include <cmath>

namespace aura {

namespace {

constexpr float kFlickerRate = 15.0f;  // new lightning and spray per second

Color GlowOf(const BeamVisual& beam) { return beam.body ? beam.body->glow : Color::White(); }

}  // namespace

BeamClashFx* BeamClashFx::On(GameObject& beam) {
    GameObject* point = beam.FindChild(kChildName);
    return point ? point->GetComponent<BeamClashFx>() : nullptr;
}

Vec2 BeamClashFx::HeadOf(const BeamVisual& beam) {
    const Vec3 at = beam.tip ? beam.tip->transform().Position() : beam.transform().Position();
    return {at.x, at.y};
}

void BeamClashFx::Meet(GameObject& beam, GameObject& other) {
    BeamClashFx* mine = On(beam);
    auto* ownVisual = beam.GetComponent<BeamVisual>();
    auto* otherVisual = other.GetComponent<BeamVisual>();
    if (!mine || !ownVisual || !otherVisual || ownVisual == otherVisual) return;
    // Returning here keeps repeated calls for the same opponent from restarting the flare.
    if (mine->other_.Get() == otherVisual) return;
    // Each side hears of the clash; the side that heard first already shows it.
    if (const BeamClashFx* theirs = On(other); theirs && theirs->other_.Get() == ownVisual) return;
    mine->own_ = ownVisual;
    mine->other_ = otherVisual;
    mine->Restart();
    // Places the flare now instead of waiting for the next LateUpdate, and drops the pair straight
    // away if the heads are already beyond reach.
    mine->LateUpdate();
}

bool BeamClashFx::IsClashing() const {
    const BeamVisual* own = own_.Get();
    const BeamVisual* other = other_.Get();
    return own && other && own->IsActiveAndEnabled() && other->IsActiveAndEnabled();
}

void BeamClashFx::End() {
    own_ = nullptr;
    other_ = nullptr;
}

void BeamClashFx::OnSpawned() {
    EffectVisual::OnSpawned();
    End();
}

void BeamClashFx::LateUpdate() {
    if (!own_ && !other_) return;
    // Either beam gone or inactive ends it for good: a beam that comes back needs a new Meet.
    if (!IsClashing()) {
        End();
        return;
    }
    const Vec2 a = HeadOf(*own_);
    const Vec2 b = HeadOf(*other_);
    if (Distance(a, b) > reach) {
        End();
        return;
    }
    const Vec2 middle = Lerp(a, b, 0.5f);
    transform().SetPosition({middle.x, middle.y, transform().Position().z});
}

void BeamClashFx::Build(FxMesh& mesh, float t) {
    if (!IsClashing()) return;
    const Color ours = GlowOf(*own_);
    const Color theirs = GlowOf(*other_);
    const Color mix = LerpColor(ours, theirs, 0.5f);
    // Holds one number for 1/15 s, so everything hashed with it jumps together; at age 0.5 s, 7.5
    // truncates to 7.
    const int tick = static_cast<int>(Age() * kFlickerRate);
    const float throb = 0.88f + 0.12f * std::sin(Age() * 38.0f) + 0.1f * (FxHash(Seed(), tick) - 0.5f);
    const float r = radius * throb;

    // A coloured body under the light keeps the flare in the beams' colours on a bright stage.
    mesh.SetLayer(FxMesh::Layer::Solid);
    mesh.Disc({}, Vec2{r, r} * 1.3f, Tinted(mix, 0.75f), Tinted(mix, 0.0f), 24);
    mesh.SetLayer(FxMesh::Layer::Glow);
    mesh.Disc({}, Vec2{r, r} * 2.4f, Tinted(mix, 0.5f), Tinted(mix, 0.0f), 28);
    for (int i = 0; i < 2; ++i) {
        // The two rings run half a cycle apart: at t = 0.25, k is 0.25 and 0.75, giving inner
        // radii of 1.1r and 2.1r, the larger one fainter.
        const float k = std::fmod(t + 0.5f * static_cast<float>(i), 1.0f);
        const float ring = r * (0.6f + 2.0f * k);
        mesh.Ring({}, Vec2{ring, ring}, Vec2{ring + 2.5f, ring + 2.5f}, Tinted(Color::White(), 0.7f * (1.0f - k)),
                  Tinted(mix, 0.0f), 28);
    }
    // The pressure has nowhere to go but up and down, off the line the beams meet on.
    for (int i = 0; i < 10; ++i) {
        const float up = i % 2 == 0 ? 90.0f : 270.0f;
        const float angle = up + (FxHash(Seed(), tick * 10 + i) - 0.5f) * 100.0f;
        const float length = r * (1.0f + 1.4f * FxHash(Seed(), tick * 10 + i + 50));
        // Colours change every two spikes while direction changes every one, so up and down each
        // get both: 0 and 1 are ours, 2 and 3 theirs.
        mesh.Spike({}, angle, length, 3.0f, Tinted(Color::White(), 0.95f), Tinted(i % 4 < 2 ? ours : theirs, 0.0f));
    }
    for (int i = 0; i < 10; ++i) {
        // No tick in these hashes: each spark keeps its direction and phase and glides outwards.
        const float k = std::fmod(t * 2.0f + FxHash(Seed(), i + 400), 1.0f);
        const float angle = (i % 2 == 0 ? 90.0f : 270.0f) + (FxHash(Seed(), i + 410) - 0.5f) * 120.0f;
        const Vec2 dir = platform::Rotate({1.0f, 0.0f}, angle);
        const Vec2 at = dir * (r * (0.5f + 2.5f * k));
        mesh.Streak(at - dir * 7.0f, at, 1.6f, Tinted(Color::White(), 1.0f - k), Tinted(mix, 0.0f));
    }
    for (int i = 0; i < 4; ++i) {
        if (FxHash(Seed(), tick * 4 + i + 300) < 0.3f) continue;
        const Vec2 to = platform::Rotate({r * (1.6f + 1.2f * FxHash(Seed(), tick * 4 + i + 310)), 0.0f},
                                         360.0f * FxHash(Seed(), tick * 4 + i + 320));
        mesh.Bolt({}, to, 5, r * 0.25f, 1.4f, Tinted(Color::White(), 0.95f), Tinted(mix, 0.4f), Seed(), tick * 4 + i);
    }
    mesh.Disc({}, Vec2{r, r} * 0.75f, Tinted(Color::White()), Tinted(mix, 0.9f), 20);
}

}  // namespace aura
