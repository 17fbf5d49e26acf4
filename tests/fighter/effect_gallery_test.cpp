// Renders every fight effect mid-run through the headless backend and saves one picture each, over a
// night-dark and a sunlit-sand backdrop (the effects must read on both kinds of stage), so they can be
// looked at: set AURA_FX_GALLERY_DIR to keep them (they go to a temporary folder otherwise). The checks
// only make sure each picture was made and each effect drew something.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "fighter/beam_clash_fx.hpp"
#include "fighter/beam_visual.hpp"
#include "fighter/effect_pool.hpp"
#include "fighter/effect_visual.hpp"
#include "fighter/fight_effects.hpp"
#include "fighter/fighter_effect_spam.hpp"
#include "fighter/ghost_effect.hpp"
#include "platform/anim/rig_data.hpp"
#include "platform/anim/skeleton_animation.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/render/camera.hpp"

namespace aura {
namespace {

// An unset or empty variable selects the temporary folder. The folder is created when missing, an
// existing one is kept, and a failure to create it throws and so fails the test.
std::filesystem::path GalleryDir() {
    const char* dir = std::getenv("AURA_FX_GALLERY_DIR");
    std::filesystem::path path = dir && *dir ? std::filesystem::path(dir)
                                             : std::filesystem::path(::testing::TempDir()) / "aura_fx_gallery";
    std::filesystem::create_directories(path);
    return path;
}

// The name ends up both in the test's name and in the picture's file name, as in impacts_dark.png,
// so it has to be unique and made of letters, digits or underscores.
struct Backdrop {
    const char* name;
    std::uint32_t rgb;
};

// Runs each scene once per backdrop on a fresh engine. A scene places fighters and effects, brings
// the effects to a chosen age with Spawn, saves a picture with Shoot, and only then asks
// ExpectDrew, because the triangle counts come from the frames Shoot has rendered.
class EffectGallery : public ::testing::TestWithParam<Backdrop> {
protected:
    void SetUp() override {
        platform::EngineOptions options;
        options.backend = std::make_unique<platform::HeadlessBackend>();
        engine = std::make_unique<Engine>(std::move(options));
        GameObject* eye = engine->CreateGameObject("MainCamera");
        // With the camera at y = 30 and a half height of 120, the picture covers y from -90 to
        // 150; the scenes choose their positions to fit into that.
        eye->transform().SetPosition({0.0f, 30.0f, 0.0f});
        camera = eye->AddComponent<platform::Camera>();
        camera->orthographicSize = 120.0f;  // 3 pixels per unit, as in a fight
        camera->background = Color::Hex(GetParam().rgb);
        // Has to precede any Spawn, which looks the effects up by name in the pool.
        RegisterFightEffects(*engine);
        rig = platform::RigData::Load(engine->Assets().AssetRoot() / "Rigs" / "fighter.json");
    }

    /// A fighter laid out as the fight builds one, its feet at `at`: the root and body at the middle of a
    /// standard body, the sprite with the rig at the feet.
    GameObject* Fighter(Vec3 at, float facing, std::string_view animation) {
        // The root is raised by half a body and the sprite lowered by the same amount, so the two
        // cancel out and the feet land on `at`. Facing mirrors only the body and what hangs below
        // it; the root stays unflipped.
        const float half = FighterEffectSpam::kStandardBodyHeight * 0.5f;
        GameObject* root = engine->CreateGameObject("Fighter");
        root->transform().SetPosition(at + Vec3{0.0f, half, 0.0f});
        GameObject* body = engine->CreateGameObject("body", root);
        body->transform().localScale.x = facing;
        GameObject* sprite = engine->CreateGameObject("SPRITE", body);
        sprite->transform().localPosition = {0.0f, -half, 0.0f};
        auto* skeleton = sprite->AddComponent<platform::SkeletonAnimation>(rig);
        skeleton->SetAnimation(0, animation, true);
        return root;
    }

    // Moves every visual in the object forward by `seconds` directly, without stepping the engine.
    // That works while time is paused and lets effects of different ages share one picture.
    GameObject* Spawn(std::string_view name, Vec3 at, float seconds) {
        GameObject* object = FightEffectPool(*engine).Spawn(name, at);
        for (EffectVisual* v : object->GetComponentsInChildren<EffectVisual>()) v->Advance(seconds);
        return object;
    }

    /// Steps once (so everything is posed) and saves the next frame.
    void Shoot(const std::string& file) {
        engine->Step();
        const std::filesystem::path path = GalleryDir() / (file + "_" + GetParam().name + ".png");
        // The request is served by the step that follows, so the result can only be checked after
        // that step. In scenes that are not paused, the two steps here also age the effects a
        // little beyond the time given to Spawn.
        engine->RequestScreenshot(path.string());
        engine->Step();
        // A failed assertion leaves Shoot but not the calling test. It also protects the next
        // line, since file_size throws when the file does not exist.
        ASSERT_TRUE(engine->LastScreenshotSucceeded()) << path;
        EXPECT_GT(std::filesystem::file_size(path), 0u);
    }

    // Sums over all the visuals in the object, so a single piece may be empty at this moment as
    // long as another one drew.
    static void ExpectDrew(const GameObject* object) {
        int triangles = 0;
        for (EffectVisual* v : object->GetComponentsInChildren<EffectVisual>()) triangles += v->LastTriangleCount();
        EXPECT_GT(triangles, 0) << object->name();
    }

    std::unique_ptr<Engine> engine;
    platform::Camera* camera = nullptr;
    std::shared_ptr<const platform::RigData> rig;
};

TEST_P(EffectGallery, Impacts) {
    // Paused so each burst holds the moment it was advanced to.
    engine->SetTimeScale(0.0f);
    const struct {
        std::string_view name;
        float x;
        float seconds;
    } shots[] = {{"fx_hit_small", -160.0f, 0.06f}, {"fx_hit_big", -80.0f, 0.1f}, {"fx_counter", 10.0f, 0.1f},
                 {"fx_block", 90.0f, 0.06f},       {"fx_hand_flash", 150.0f, 0.05f}};
    std::vector<GameObject*> shown;
    for (const auto& s : shots) shown.push_back(Spawn(s.name, {s.x, 60.0f, 0.0f}, s.seconds));
    // The same five effects again at a later age, in a lower row at the same x, so each column
    // shows an early and a late moment of one effect.
    const struct {
        std::string_view name;
        float x;
        float seconds;
    } late[] = {{"fx_hit_small", -160.0f, 0.14f}, {"fx_hit_big", -80.0f, 0.26f}, {"fx_counter", 10.0f, 0.3f},
                {"fx_block", 90.0f, 0.16f},       {"fx_hand_flash", 150.0f, 0.12f}};
    for (const auto& s : late) shown.push_back(Spawn(s.name, {s.x, -10.0f, 0.0f}, s.seconds));
    Shoot("impacts");
    for (const GameObject* o : shown) ExpectDrew(o);
}

TEST_P(EffectGallery, BlastsAndCharge) {
    Fighter({-150.0f, -40.0f, 0.0f}, 1.0f, "idle_3_1");
    std::vector<GameObject*> shown{Spawn("fx_ki_blast", {-40.0f, 50.0f, 0.0f}, 0.2f),
                                   Spawn("fx_counter_ki", {80.0f, 50.0f, 0.0f}, 0.1f),
                                   Spawn("fx_charge", {-120.0f, -10.0f, 0.0f}, 0.5f)};
    GameObject* left = Spawn("fx_ki_blast", {100.0f, -10.0f, 0.0f}, 0.3f);
    // Turned by half a circle to show the blast flying left; the beams below are mirrored through
    // their scale instead.
    left->transform().SetRotation(180.0f);
    shown.push_back(left);
    Shoot("blasts_charge");
    for (const GameObject* o : shown) ExpectDrew(o);
}

TEST_P(EffectGallery, Beam) {
    Fighter({-170.0f, -40.0f, 0.0f}, 1.0f, "Skill_Ultimate_1");
    GameObject* beam = Spawn("fx_beam", {-150.0f, 0.0f, 0.0f}, 0.4f);
    // The second argument is the beam's age times -5, here -2. The other beams keep to the same
    // ratio: -1 at 0.2 s and -1.5 at 0.3 s.
    beam->GetComponent<BeamVisual>()->SetLength(300.0f, 0.4f * -5.0f);
    GameObject* shortBeam = Spawn("fx_beam", {150.0f, 70.0f, 0.0f}, 0.2f);
    shortBeam->transform().localScale.x = -1.0f;  // fired to the left
    // Mirrored at x = 150, a length of 90 brings the head to x = 60.
    shortBeam->GetComponent<BeamVisual>()->SetLength(90.0f, -1.0f);
    Shoot("beam");
    ExpectDrew(beam);
    ExpectDrew(shortBeam);
}

TEST_P(EffectGallery, BeamClash) {
    Fighter({-200.0f, -40.0f, 0.0f}, 1.0f, "Skill_Ultimate_1");
    Fighter({200.0f, -40.0f, 0.0f}, -1.0f, "Skill_Ultimate_1");
    GameObject* ours = Spawn("fx_beam", {-180.0f, 0.0f, 0.0f}, 0.3f);
    // Starting at -180 with a length of 175 puts this head at x = -5. The mirrored beam from 180
    // ends at 5, so the two heads face each other across the middle of the picture.
    ours->GetComponent<BeamVisual>()->SetLength(175.0f, -1.5f);
    GameObject* theirs = Spawn("fx_beam", {180.0f, 0.0f, 0.0f}, 0.3f);
    theirs->transform().localScale.x = -1.0f;
    theirs->GetComponent<BeamVisual>()->SetLength(175.0f, -1.5f);
    // Recolours only the opposing beam, so that the two sides can be told apart in the picture.
    for (BeamPartFx* piece : theirs->GetComponentsInChildren<BeamPartFx>()) piece->glow = Color::Hex(0xFF9A3C);
    // Both lengths are set by now, so the heads are in place when the beams meet. The flare
    // belongs to the first beam, which is why the check below looks for it under `ours`.
    BeamClashFx::Meet(*ours, *theirs);
    Shoot("beam_clash");
    ExpectDrew(ours->FindChild(BeamClashFx::kChildName));
}

TEST_P(EffectGallery, AurasAndTransformation) {
    GameObject* charging = Fighter({-110.0f, -40.0f, 0.0f}, 1.0f, "buff_power_2_1_2");
    auto* spam = charging->AddComponent<FighterEffectSpam>();
    // Init comes before the aura is shown, for both fighters.
    spam->Init();
    spam->ShowAura(true, true, Color::Hex(0x6CC8FF));
    GameObject* transforming = Fighter({110.0f, -40.0f, 0.0f}, -1.0f, "idle_3_1");
    auto* other = transforming->AddComponent<FighterEffectSpam>();
    other->Init();
    other->ShowAuraTranform(true, Color::Hex(0xFFD860));
    for (int i = 0; i < 20; ++i) engine->Step();  // past the burst: the column and the rings
    Shoot("auras");
    // Checked before the aura is switched off and on again below, while the counts still belong to
    // the first picture.
    ExpectDrew(spam->aura.Get());
    ExpectDrew(other->aura_tranform.Get());
    // Switching the aura off and on starts the transformation again. Four steps then catch its
    // opening burst, which the 20 steps above had deliberately run past.
    other->ShowAuraTranform(false, Color::White());
    other->ShowAuraTranform(true, Color::Hex(0xFFD860));
    for (int i = 0; i < 4; ++i) engine->Step();
    spam->ActiveSuperAuraFX();
    Shoot("transform_burst");
}

TEST_P(EffectGallery, DustAndTrail) {
    // Paused so that the two steps in Shoot do not age the dust beyond the times given here.
    engine->SetTimeScale(0.0f);
    // Placed as the spawner places them, at the middle of a body standing on y = -40.
    std::vector<GameObject*> shown{Spawn("fx_jump_dust", {-170.0f, -10.0f, 0.0f}, 0.15f),
                                   Spawn("fx_move_dust", {-90.0f, -10.0f, 0.0f}, 0.15f),
                                   Spawn("fx_landing_smoke", {-10.0f, -10.0f, 0.0f}, 0.2f),
                                   Spawn("fx_ground_smash", {100.0f, -10.0f, 0.0f}, 0.25f)};
    Shoot("dust");
    for (const GameObject* o : shown) ExpectDrew(o);
}

TEST_P(EffectGallery, AfterImages) {
    GameObject* dasher = Fighter({-150.0f, -40.0f, 0.0f}, 1.0f, "Move_Forward");
    auto* ghost = dasher->AddComponent<GhostEffect>();
    ghost->RunGhostFx(Color(0.45f, 0.75f, 1.0f, 0.6f));
    for (int i = 0; i < 10; ++i) {
        // Moves before each step, so the ghost effect sees a new position every frame. Ten moves
        // of 12 units take the fighter from x = -150 to -30, which spreads the images out behind
        // it.
        dasher->transform().SetPosition(dasher->transform().Position() + Vec3{12.0f, 0.0f, 0.0f});
        engine->Step();
    }
    Shoot("after_images");
    // The trail is counted after the two further steps in Shoot, during which the fighter stands
    // still.
    EXPECT_EQ(ghost->Trail().size(), 3u);
}

// Every scene runs once for each backdrop, and the last argument names the runs after the backdrop
// instead of by number.
INSTANTIATE_TEST_SUITE_P(Stages, EffectGallery,
                         ::testing::Values(Backdrop{"dark", 0x2E3B4C}, Backdrop{"bright", 0xD9A066}),
                         [](const ::testing::TestParamInfo<Backdrop>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace aura
