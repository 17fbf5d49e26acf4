// What a player sees of a real fight: both fighters standing on the floor, both kept whole by the camera
// when they are far apart, and the clash prompt clear of the beams and the touch controls.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fight_scene_fixture.hpp"
#include "fighter/base_character.hpp"
#include "fighter/camera_fx_handle.hpp"
#include "fighter/map_info.hpp"
#include "fighter/touch_controls.hpp"
#include "platform/math/rect.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"

namespace fighter_testing {
namespace {

using platform::Rect;
using platform::Vec2;
using platform::Vec3;

// These tests rebuild the whole fight scene for each canvas size or stage, place the fighters by
// hand, step the engine and then measure the result. The floor and camera tests compare body edges
// in world units with the ground line or the camera's half extents, while the clash test projects
// world points to the canvas and compares rectangles there. The fixture's Open must come first in
// the tests that use the map pointer, because it is what fills it. A failing size or case is named
// through SCOPED_TRACE.
struct Screen {
    int width;
    int height;
};

// The comparisons are strict, so rectangles that only share an edge do not overlap: with a at x 0
// and width 10 and b at x 10, the test 10 < 10 fails and the result is false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string Describe(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.w) + " x " +
           std::to_string(r.h) + ")";
}

/// A fight on the shipped stage against an opponent that never attacks, played up to the moment the
/// fighters get control, on a canvas of the given size.
class FightFramingTest : public FightSceneFixture {
protected:
    // Builds a fresh fight on the given canvas and can be called repeatedly within one test. The
    // engine comes first, then the passive opponent, then the scene and its opening. The map
    // pointer is read again on each call, since it belongs to the fight just built. The ASSERT
    // macros return from the enclosing function, which is why this one returns void.
    void Open(Screen screen) {
        MakeEngine({.width = screen.width, .height = screen.height});
        MakeAiPassive();
        BuildScene();
        StepThroughOpening();
        ASSERT_NE(Player(), nullptr);
        ASSERT_NE(Npc(), nullptr);
        map = manager->currentMap.Get();
        ASSERT_NE(map, nullptr);
    }

    // Reads the size from the collider on the BODY child, and gives a zero size when that child or
    // its collider is absent, so callers need no null check.
    static Vec2 BodySize(const aura::BaseCharacter& fighter) {
        const platform::GameObject* body = fighter.gameObject().FindChild("BODY");
        const auto* box = body ? body->GetComponent<platform::BoxCollider2D>() : nullptr;
        return box ? box->size : Vec2{};
    }
    // Takes the fighter's position as the middle of its body, so the feet lie half a body height
    // lower: a body 60 high standing at y 30 has its feet at 0.
    static float Feet(const aura::BaseCharacter& fighter) {
        return fighter.transform().Position().y - BodySize(fighter).y / 2.0f;
    }
    Vec2 Canvas() const { return engine->GetBackend().GetRenderer().CanvasSize(); }
    // The returned reference belongs to the current scene's camera, so take it again after each
    // Open.
    const platform::Camera& View() const { return *aura::CameraFxHandle::I()->mainCamera.Get(); }

    const aura::MapInfo* map = nullptr;
};

// Two aspect ratios, about 1.78 and 2.17. The visible half width is the orthographic size times
// this ratio, so the narrower canvas is the harder one for keeping both fighters in view.
const Screen kFightScreens[] = {{1280, 720}, {2340, 1080}};

// --- both fighters on the floor

TEST_F(FightFramingTest, BothFightersStandOnTheFloorOnceTheFightIsOpen) {
    // Each stage gets its own engine and scene. The stage number is written to the match before
    // BuildScene, so that the scene is built with it.
    for (const int stage : {0, 1, 2}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        MakeEngine();
        MakeAiPassive();
        match->map = stage;
        BuildScene();
        StepThroughOpening();
        ASSERT_NE(Player(), nullptr);
        ASSERT_NE(Npc(), nullptr);
        const aura::MapInfo* ground = manager->currentMap.Get();
        ASSERT_NE(ground, nullptr);
        // The casts give both list elements the same pointer type, which the braced list needs for
        // its element type to be deduced.
        for (const aura::BaseCharacter* fighter : {static_cast<aura::BaseCharacter*>(Player()),
                                                   static_cast<aura::BaseCharacter*>(Npc())}) {
            SCOPED_TRACE(fighter->gameObject().name());
            EXPECT_NEAR(Feet(*fighter), ground->ground, 0.5f) << "the feet rest on the ground line";
            const platform::GameObject* body = fighter->gameObject().FindChild("BODY");
            ASSERT_NE(body, nullptr);
            const platform::GameObject* shadow = body->FindChild("SHADOW");
            ASSERT_NE(shadow, nullptr);
            EXPECT_TRUE(shadow->activeInHierarchy()) << "a fighter on the floor casts its shadow";
            EXPECT_NEAR(shadow->transform().Position().y, ground->ground, 0.5f);
        }
        EXPECT_NEAR(Player()->transform().Position().y, Npc()->transform().Position().y, 0.5f)
            << "both sides stand at the same height";
    }
}

// --- the camera keeps both fighters whole

TEST_F(FightFramingTest, FarApartFightersStayWholeWhileTheCameraCatchesUpAndAtRest) {
    struct Case {
        const char* what;
        float playerX;
        float computerX;
        bool rigAtPlayer;  ///< the rig left behind at the player, as after a knock-back
    };
    // The distances run from 200 to 520 units, with the player on either side. The computer's x is
    // an upper bound, because the loop below also keeps it at least 15 units inside the stage's
    // right side.
    const Case cases[] = {
        {"wide apart", -250.0f, 250.0f, false},
        {"wide apart, rig left behind", -260.0f, 260.0f, true},
        {"at the stage sides' view limit", -90.0f, 430.0f - 20.0f, false},
        {"player on the right", 240.0f, -240.0f, true},
        {"just past the close zoom", -100.0f, 100.0f, true},
    };
    // The scene is opened once per canvas, not once per case. A case that does not move the rig
    // therefore starts with the camera where the previous case left it, so the order of the cases
    // matters.
    for (const Screen screen : kFightScreens) {
        Open(screen);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) + ": " + c.what);
            // Standing height is the ground line plus half the player's body. The same value is
            // used for the opponent.
            const float standY = map->ground + BodySize(*Player()).y / 2.0f;
            Player()->transform().SetPosition({c.playerX, standY, 0.0f});
            Npc()->transform().SetPosition({std::min(c.computerX, map->right - 15.0f), standY, 0.0f});
            if (c.rigAtPlayer) aura::CameraFxHandle::I()->transform().SetPosition({c.playerX, 0.0f, -30.0f});
            // On the way there too, the camera never aims at a view that cuts either fighter.
            int cutAims = 0;
            // Three seconds' worth of frames, checked one by one, so that a bad aim in the middle
            // of the movement is caught even if the camera later settles correctly.
            for (int frame = 0; frame < 3 * kFrameRate; ++frame) {
                Step();
                const aura::CameraFxHandle& rig = *aura::CameraFxHandle::I();
                // Half the width of the view being aimed at, from the target size and not the
                // current one: a target size of 120 on 1280 x 720 gives 120 * 1280 / 720, about
                // 213 units to each side.
                const float aimHalfW = rig.targetOrthographicSize * Canvas().x / Canvas().y;
                for (const aura::BaseCharacter* fighter : {static_cast<aura::BaseCharacter*>(Player()),
                                                           static_cast<aura::BaseCharacter*>(Npc())}) {
                    const float x = fighter->transform().Position().x;
                    const float half = BodySize(*fighter).x / 2.0f;
                    // Only the horizontal edges are checked while the camera moves. A frame that
                    // cuts both fighters adds two to the count, which does no harm because the
                    // expected value is zero.
                    if (x - half < rig.targetPosition.x - aimHalfW || x + half > rig.targetPosition.x + aimHalfW) {
                        ++cutAims;
                    }
                }
            }
            EXPECT_EQ(cutAims, 0) << "frames aiming at a view that cuts a fighter";

            // From here the camera's actual position and size are measured instead of its targets,
            // on all four sides of each body.
            const platform::Camera& camera = View();
            const Vec3 centre = camera.transform().Position();
            const float halfW = camera.HalfWidth(Canvas());
            const float halfH = camera.orthographicSize;
            for (const aura::BaseCharacter* fighter : {static_cast<aura::BaseCharacter*>(Player()),
                                                       static_cast<aura::BaseCharacter*>(Npc())}) {
                const Vec3 p = fighter->transform().Position();
                const Vec2 half = BodySize(*fighter) / 2.0f;
                EXPECT_GE(p.x - half.x, centre.x - halfW) << fighter->gameObject().name() << " cut at the left";
                EXPECT_LE(p.x + half.x, centre.x + halfW) << fighter->gameObject().name() << " cut at the right";
                EXPECT_GE(p.y - half.y, centre.y - halfH) << fighter->gameObject().name() << " cut at the bottom";
                EXPECT_LE(p.y + half.y, centre.y + halfH) << fighter->gameObject().name() << " cut at the top";
            }
        }
    }
}

// Puts the fighters 20 units inside opposite stage sides, where even the widest view cannot hold
// both. The size must have stopped at kWideSize, and since the player stands on the left, its left
// edge is the one the view could lose.
TEST_F(FightFramingTest, FightersTooFarApartForTheWideViewKeepThePlayerWhole) {
    for (const Screen screen : kFightScreens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        Open(screen);
        const float standY = map->ground + BodySize(*Player()).y / 2.0f;
        Player()->transform().SetPosition({map->left + 20.0f, standY, 0.0f});
        Npc()->transform().SetPosition({map->right - 20.0f, standY, 0.0f});
        Step(3 * kFrameRate);
        const platform::Camera& camera = View();
        const float left = camera.transform().Position().x - camera.HalfWidth(Canvas());
        const float playerLeft = Player()->transform().Position().x - BodySize(*Player()).x / 2.0f;
        EXPECT_FLOAT_EQ(camera.orthographicSize, aura::CameraFxHandle::kWideSize);
        EXPECT_GE(playerLeft, left) << "the player is never the one cut";
    }
}

// --- the clash prompt

TEST_F(FightFramingTest, TheClashPromptLeavesTheBeamsAndTheTouchControlsClear) {
    // The height stays at 720 while the ratio grows from about 1.78 to 2.33, so only the
    // horizontal room for the prompt changes.
    const Screen screens[] = {{1280, 720}, {1560, 720}, {1680, 720}};
    for (const Screen screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        Open(screen);
        // The two fighters a clash's width apart, the camera at rest on them.
        const float standY = map->ground + BodySize(*Player()).y / 2.0f;
        Player()->transform().SetPosition({-150.0f, standY, 0.0f});
        Npc()->transform().SetPosition({150.0f, standY, 0.0f});
        Step(3 * kFrameRate);
        platform::GameObject* push = Hud()->pushBtn.Get();
        ASSERT_NE(push, nullptr);
        // The prompt is switched on directly, without playing a clash, and the step after it lets
        // the scene run a frame with it active before anything is measured.
        push->SetActive(true);
        Step();

        // The beams run from hand to hand, between the body's middle and its shoulders.
        const platform::Affine2D toCanvas = View().WorldToCanvas(Canvas());
        const float bodyHalf = BodySize(*Player()).y / 2.0f;
        const Vec2 a = toCanvas.Apply(Vec2{Player()->transform().Position().x, standY - 8.0f});
        const Vec2 b = toCanvas.Apply(Vec2{Npc()->transform().Position().x, standY + bodyHalf});
        // The two points are opposite corners in no fixed order, so the minimum and the absolute
        // difference give a rectangle with positive size whichever way the canvas axes run: y
        // values 400 and 300 give y 300 and height 100.
        const Rect beams{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};

        // Every touch control, shown or not: the stick and the actions come back the moment the clash ends.
        aura::TouchControls::wanted = true;
        // The flag above must be set before this step, so that the controls run a frame with it
        // on.
        Step();
        std::vector<Rect> controls;
        const auto* touch = engine->FindObjectOfType<aura::TouchControls>();
        ASSERT_NE(touch, nullptr);
        // Walks a control's whole subtree. A lambda cannot name itself, so it receives itself as
        // an argument, and the explicit void return type lets it call itself before its body is
        // complete.
        const auto visit = [&controls](const platform::Transform& node, const auto& self) -> void {
            const auto* rect = node.gameObject().GetComponent<platform::RectTransform>();
            const auto* graphic = node.gameObject().GetComponent<platform::Graphic>();
            // Fully transparent graphics are left out, as they cover nothing visible. The active
            // flag is deliberately not consulted, and children are visited even when their parent
            // is not collected.
            if (rect && graphic && graphic->color.a > 0.0f) controls.push_back(rect->ScreenRect());
            for (const platform::Transform* child : node.Children()) self(*child, self);
        };
        for (const platform::Ref<platform::GameObject>& group : {touch->stick, touch->actions, touch->push}) {
            if (const platform::GameObject* g = group.Get()) visit(g->transform(), visit);
        }
        EXPECT_TRUE(touch->push.Get() && touch->push.Get()->activeInHierarchy()) << "the clash shows its push button";
        // With an empty list the overlap loop below would check nothing and still pass, so this
        // guards its meaning.
        EXPECT_FALSE(controls.empty()) << "the touch controls show during a fight";

        for (const char* part : {"Hint", "Badge"}) {
            const platform::GameObject* shown = push->FindChild(part);
            ASSERT_NE(shown, nullptr) << part;
            const Rect r = shown->GetComponent<platform::RectTransform>()->ScreenRect();
            EXPECT_FALSE(Overlap(r, beams)) << part << " " << Describe(r) << " covers the beams " << Describe(beams);
            // Being clear of the beams is not enough: a part pushed off the canvas would pass that
            // check too, so all four edges must lie within it.
            EXPECT_GE(r.x, 0.0f) << part;
            EXPECT_GE(r.y, 0.0f) << part;
            EXPECT_LE(r.x + r.w, Canvas().x) << part;
            EXPECT_LE(r.y + r.h, Canvas().y) << part;
            for (const Rect& control : controls) {
                EXPECT_FALSE(Overlap(r, control)) << part << " " << Describe(r) << " covers a touch control "
                                                  << Describe(control);
            }
        }
    }
}

}  // namespace
}  // namespace fighter_testing
