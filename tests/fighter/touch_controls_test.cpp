// The fight's touch controls, pressed by fingers through the engine's hit-testing: every button and the
// stick reach the player's fighter, the controls show only when wanted and while the player has control,
// and a beam clash swaps them for the push button. The HUD builds them over its clash catcher; pictures
// of a fight with them go to $AURA_FIGHT_SHOTS when it is set.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui_node.hpp"
#include "fight_fixture.hpp"
#include "fight_scene_fixture.hpp"
#include "fighter/autopilot.hpp"
#include "fighter/fighter_effect_spam.hpp"
#include "fighter/in_game_gui_prefab.hpp"
#include "fighter/player_ultimate_move_state.hpp"
#include "fighter/touch_controls.hpp"
#include "fighter/touch_controls_prefab.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/virtual_button.hpp"
#include "support/temp_dir.hpp"

namespace fighter_testing {
namespace {

using aura::StateID;
using platform::InputEventType;
using platform::Vec2;

/// Where a player would put a finger on `element`: its centre, in the canvas pixels pointers report.
Vec2 ScreenCentre(platform::Engine& engine, const platform::GameObject& element) {
    // The rectangle is in the element's own space, so its centre goes through localToCanvas to
    // count the offsets and scales of its parents.
    const platform::RectPlacement placement = platform::RectTransform::PlacementOf(element);
    const Vec2 layout = placement.localToCanvas.Apply(placement.rect.Center());
    // Layout y grows upward while pointers report y from the top, so y is mirrored in the canvas
    // height: on a canvas 720 high, a layout y of 100 becomes 620.
    return {layout.x, platform::Canvas::SizeOf(engine).y - layout.y};
}

/// The small fight with the touch controls on a canvas of their own, beside stand-ins for the HUD's
/// pause button (shown: the player has control) and clash catcher (hidden: no clash).
class TouchControlsFight : public FightFixture {
protected:
    // Two different ids let the stick and a button be held at once. Neither is 0, because pointer
    // 0 is the mouse and does not count as a touch.
    static constexpr std::int64_t kThumb = 1;
    static constexpr std::int64_t kFinger = 2;

    void SetUp() override {
        FightFixture::SetUp();
        BuildFight();
        platform::RectTransform* canvas = aura::UiNode(*engine, "TouchCanvas", nullptr);
        canvas->StretchToParent();
        canvas->gameObject().AddComponent<platform::Canvas>();
        gui->menuBtn = engine->CreateGameObject("menuBtn", &canvas->gameObject());
        GameObject* catcher = engine->CreateGameObject("pushBtn", &canvas->gameObject());
        // A shown catcher means a clash to the controls, so it must be hidden before the first
        // frame or the tests would start with only the push button on screen.
        catcher->SetActive(false);
        gui->pushBtn = catcher;
        controls = aura::CreateTouchControls(*engine, canvas->gameObject(), *gui);
        // This is a static flag, not a field of the component. It is set before the first frame so
        // the stick and buttons are already shown when a test body starts.
        aura::TouchControls::wanted = true;
        StartFight();
        Step();
    }

    // A missing name records a failure and gives back the controls' root instead, so the test goes
    // on to report the wrong name rather than following a null pointer.
    GameObject& Element(std::string_view name) const {
        GameObject* found = controls->gameObject().FindDeep(name);
        EXPECT_NE(found, nullptr) << name;
        return found ? *found : controls->gameObject();
    }
    Vec2 Centre(std::string_view name) const { return ScreenCentre(*engine, Element(name)); }
    /// Finger `id` goes down (or moves, or lifts) at `where` in the next frame.
    void Finger(InputEventType type, std::int64_t id, Vec2 where) { script.PointerAt(Frame(), type, id, where); }
    // Asks for visibility including the parents: a group that is active itself under a hidden
    // parent counts as hidden.
    bool Shown(const platform::Ref<GameObject>& group) const { return group->activeInHierarchy(); }
    const platform::InputSystem& Input() const { return engine->Input(); }

    // Set by SetUp; the game object it sits on belongs to the engine, so nothing here deletes it.
    aura::TouchControls* controls = nullptr;
};

// --- every button

struct ButtonCase {
    // One string serves three lookups: the element's object name, the name of the object the
    // raycast hits, and the input button the game reads. They must stay equal.
    const char* control;
    // The state the player must be in right after the frame in which the press is read.
    StateID entered;
    /// A held button keeps its state for as long as the finger stays; the others are tapped.
    bool held;
};

// GoogleTest finds this by argument-dependent lookup and prints the control's name in a failure
// instead of the raw bytes of the case.
void PrintTo(const ButtonCase& c, std::ostream* out) { *out << c.control; }

class TouchControlsButton : public TouchControlsFight, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(TouchControlsButton, AFingerOnItReachesItsActionAndTheFighterActs) {
    const ButtonCase& c = GetParam();
    // Enough KI for every move, and an opponent open to the teleport, so no action is refused.
    player->SetKI(90.0f);
    opponent->canBeDashAtk = true;
    // Worked out once, while the button is shown, and used for both the press and the lift.
    const Vec2 at = Centre(c.control);
    ASSERT_EQ(engine->Events().Raycast(at)->gameObject().name(), c.control) << "the finger lands on the button";

    Finger(InputEventType::PointerDown, kFinger, at);
    // This frame only delivers the pointer event. The button turns down in the frame after it,
    // which is why the same check is made on both sides of the next step.
    Step();
    EXPECT_FALSE(Input().GetButton(c.control)) << "the press is read at the start of the next frame";
    Step();
    EXPECT_TRUE(Input().GetButtonDown(c.control));
    EXPECT_EQ(player->stateID(), c.entered);
    EXPECT_TRUE(Element(c.control).FindChild("Lit")->activeSelf()) << "a held button lights up";

    // Tapped moves run on and may end by themselves, so only the held buttons are asked for their
    // state again after the press.
    if (c.held) {
        Step(5);
        EXPECT_TRUE(Input().GetButton(c.control));
        EXPECT_EQ(player->stateID(), c.entered) << "held as long as the finger stays";
    }
    Finger(InputEventType::PointerUp, kFinger, at);
    // Two frames for the same reason as with the press: one brings the lift, the next reads the
    // button as released.
    Step(2);
    EXPECT_FALSE(Input().GetButton(c.control));
    EXPECT_FALSE(Element(c.control).FindChild("Lit")->activeSelf());
    // Of the two held buttons only BLOCK is followed to idle here; for CHARGE the test stops at
    // the released button and its light.
    if (c.held && c.entered == StateID::BlockStateID) {
        EXPECT_EQ(player->stateID(), StateID::IdleStateID) << "letting go of block ends it";
    }
}

// GoogleTest builds a new fixture for each case, so a move started by one button cannot get in the
// way of the next one.
INSTANTIATE_TEST_SUITE_P(EveryAction, TouchControlsButton,
                         ::testing::Values(ButtonCase{"ATK", StateID::AtkComboStateID, false},
                                           ButtonCase{"KI", StateID::NormalMoveStateID, false},
                                           ButtonCase{"SURGEBEAM", StateID::UltimateMoveStateID, false},
                                           ButtonCase{"DASK", StateID::SuperMoveStateID, false},
                                           ButtonCase{"PUNCH", StateID::CounterStateID, false},
                                           ButtonCase{"TELEPORT", StateID::DashStateID, false},
                                           ButtonCase{"BLOCK", StateID::BlockStateID, true},
                                           ButtonCase{"CHARGE", StateID::ChargeEnergyStateID, true}));

// --- the stick

TEST_F(TouchControlsFight, TheStickWritesBothAxesAndTheFighterFliesThatWay) {
    struct StickCase {
        const char* what;
        Vec2 thumb;  ///< from the stick's centre, screen pixels (y down)
        float horizontal;
        float vertical;
    };
    // A distance of 82 pixels already gives a full axis and 150 gives no more than that. The last
    // thumb is sqrt(58² + 58²), about 82, from the centre, so the full deflection is split into
    // 0.7071 on each axis. Its vertical value is negative because screen y grows downward while
    // the axis grows upward.
    const StickCase cases[] = {
        {"inside the dead zone", {8.0f, -6.0f}, 0.0f, 0.0f},
        {"full right", {82.0f, 0.0f}, 1.0f, 0.0f},
        {"up is up on screen", {0.0f, -82.0f}, 0.0f, 1.0f},
        {"beyond the rim to the left", {-150.0f, 0.0f}, -1.0f, 0.0f},
        {"down and right", {58.0f, 58.0f}, 0.7071f, -0.7071f},
    };
    const Vec2 centre = Centre("Stick");
    for (const StickCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Vec3 before = player->transform().Position();
        Finger(InputEventType::PointerDown, kThumb, centre + c.thumb);
        // The first frame brings the touch and the second reads the axes; the rest give the
        // fighter time to change state and cover a measurable distance.
        Step(4);
        EXPECT_NEAR(Input().GetAxis("Horizontal"), c.horizontal, 1e-3f);
        EXPECT_NEAR(Input().GetAxis("Vertical"), c.vertical, 1e-3f);
        const Vec3 moved = player->transform().Position() - before;
        // A thumb in the dead zone must leave the fighter idle, not merely slow, so the expected
        // state follows from the expected axes.
        const bool still = c.horizontal == 0.0f && c.vertical == 0.0f;
        EXPECT_EQ(player->stateID(), still ? StateID::IdleStateID : StateID::MoveStateID);
        // The product is positive when both signs agree, so one check serves left and right: a
        // move of -0.3 with an axis of -1 gives 0.3.
        if (c.horizontal != 0.0f) {
            EXPECT_GT(moved.x * c.horizontal, 0.0f) << "moves the way the thumb points";
        }
        // Only the upward case checks height; the one pointing down and right is judged by its
        // axes, its state and its sideways move.
        if (c.vertical > 0.0f) {
            EXPECT_GT(moved.y, 0.0f) << "flies up";
        }

        Finger(InputEventType::PointerUp, kThumb, centre + c.thumb);
        Step(2);
        // Compared exactly, unlike the held values above: a released stick must give a true zero,
        // as any remainder would keep counting as input.
        EXPECT_EQ(Input().GetAxis("Horizontal"), 0.0f) << "lifting the thumb centres the stick";
        EXPECT_EQ(Input().GetAxis("Vertical"), 0.0f);
        EXPECT_EQ(Element("Knob").GetComponent<platform::RectTransform>()->anchoredPosition(), (Vec2{}));
        Step(10);  // the fighter comes to rest before the next case
    }
}

TEST_F(TouchControlsFight, AThumbOnTheStickAndAFingerOnAButtonWorkTogether) {
    Finger(InputEventType::PointerDown, kThumb, Centre("Stick") + Vec2{82.0f, 0.0f});
    Finger(InputEventType::PointerDown, kFinger, Centre("BLOCK"));
    // Both fingers go down in the same frame, so two steps are enough to read them both.
    Step(2);
    EXPECT_EQ(Input().GetAxis("Horizontal"), 1.0f);
    EXPECT_TRUE(Input().GetButton("BLOCK"));
    // Block wins over movement: the axis is at full right, yet the fighter does not go into its
    // move state.
    EXPECT_EQ(player->stateID(), StateID::BlockStateID);
    Finger(InputEventType::PointerUp, kFinger, Centre("BLOCK"));
    // One frame more than a plain release needs, so that the fighter can leave block and take up
    // the stick that is still held.
    Step(3);
    EXPECT_EQ(Input().GetAxis("Horizontal"), 1.0f) << "the thumb still holds the stick";
    EXPECT_EQ(player->stateID(), StateID::MoveStateID);
}

// --- when they show

TEST_F(TouchControlsFight, WithoutTheOptionOrATouchTheyStayHiddenAndTakeNoTaps) {
    // Undoes what SetUp asked for; the step after it lets the controls hide before they are
    // checked.
    aura::TouchControls::wanted = false;
    Step();
    EXPECT_FALSE(Shown(controls->stick));
    EXPECT_FALSE(Shown(controls->actions));
    EXPECT_FALSE(Shown(controls->push));

    // An element's place can be worked out while it is hidden, so the click goes exactly where the
    // button would be.
    const Vec2 atk = Centre("ATK");
    Finger(InputEventType::PointerDown, 0, atk);  // the mouse is pointer 0, not a finger
    Step(2);
    EXPECT_EQ(engine->Events().Raycast(atk), nullptr);
    EXPECT_FALSE(Input().GetButton("ATK"));
    EXPECT_FALSE(Shown(controls->actions)) << "a mouse click does not call for touch controls";
    // The mouse is lifted before the finger comes down, so that the change seen below can only
    // come from the finger.
    Finger(InputEventType::PointerUp, 0, atk);
    Step();

    // A point in the open is enough: the first finger calls up the controls wherever it lands, and
    // one frame later they show.
    Finger(InputEventType::PointerDown, kFinger, {640.0f, 300.0f});
    Step();
    EXPECT_TRUE(*aura::TouchControls::wanted) << "a finger on the screen does";
    EXPECT_TRUE(Shown(controls->stick));
    EXPECT_TRUE(Shown(controls->actions));
    EXPECT_FALSE(Shown(controls->push));
}

TEST_F(TouchControlsFight, TheyFollowThePlayersControlAndLetGoWhenTheyHide) {
    EXPECT_TRUE(Shown(controls->stick));
    Finger(InputEventType::PointerDown, kFinger, Centre("BLOCK"));
    Step(2);
    ASSERT_TRUE(Input().GetButton("BLOCK"));

    // The finger is never lifted in this test, so the button must be let go by the hiding itself.
    gui->menuBtn->SetActive(false);  // the fight is decided: the HUD hides the pause button
    Step(2);
    EXPECT_FALSE(Shown(controls->stick));
    EXPECT_FALSE(Shown(controls->actions));
    EXPECT_FALSE(Input().GetButton("BLOCK")) << "a hidden button holds nothing";

    // No new press is scripted. Showing the button again must not pick up the finger that is still
    // down; it takes a fresh press.
    gui->menuBtn->SetActive(true);
    Step();
    EXPECT_TRUE(Shown(controls->actions));
    EXPECT_FALSE(Input().GetButton("BLOCK")) << "the finger that held it went down before it showed";
}

TEST(TouchControlsWanted, StartsFalseWithEveryEngine) {
    auto first = testing_support::MakeHeadlessEngine();
    aura::TouchControls::wanted = true;
    // The first engine is gone before the second is made, so the static flag would carry over if
    // it were not reset for each engine.
    first.reset();
    auto second = testing_support::MakeHeadlessEngine();
    EXPECT_FALSE(*aura::TouchControls::wanted);
}

// --- the beam clash

class TouchControlsClash : public TouchControlsFight {
protected:
    void SetUp() override {
        TouchControlsFight::SetUp();
        player->gameObject().AddComponent<aura::FighterEffectSpam>()->Init();
        player->LoadStateData();
        // Replaces the push action with a recorder, so a test can count the pushes and see the
        // speed each was given. The lambda holds this fixture's address and must not be called
        // after it is gone.
        Beam().pushSkill = [this](GameObject&, float speed) { pushes.push_back(speed); };
    }
    aura::PlayerUltimateMoveState& Beam() {
        // Casting to a reference throws if the ultimate move is of another type, so a wrong setup
        // ends the test at once instead of giving a null pointer.
        return dynamic_cast<aura::PlayerUltimateMoveState&>(*player->ultimateMoveState);
    }
    // Takes two frames. The press is delivered in the first and read at the start of the second,
    // in which the lift arrives, so the action has started by the time this returns.
    void Tap(std::string_view name) {
        const Vec2 at = Centre(name);
        Finger(InputEventType::PointerDown, kFinger, at);
        Step();
        Finger(InputEventType::PointerUp, kFinger, at);
        Step();
    }
    /// Fires the beam with the touch button and runs until it is out.
    void FireBeam() {
        player->SetKI(100.0f);
        Tap("SURGEBEAM");
        ASSERT_EQ(player->stateID(), StateID::UltimateMoveStateID);
        // The wind-up has no fixed length here, so frames are run until the beam exists. The guard
        // turns a beam that never comes into a failure after 300 frames instead of an endless
        // loop.
        for (int guard = 0; !Beam().superSkill.Get(); ++guard) {
            ASSERT_LT(guard, 300) << "the beam never launched";
            Step();
        }
    }

    // The speeds of the recorded pushes in the order they came, one entry for each push.
    std::vector<float> pushes;
};

TEST_F(TouchControlsClash, TheClashSwapsTheControlsForThePushButtonWhichPushesTheBeam) {
    FireBeam();
    // A beam that is merely out changes nothing on screen; it takes a clash to swap the controls.
    EXPECT_TRUE(Shown(controls->actions));
    EXPECT_FALSE(Shown(controls->push));

    const aura::SuperSkillReloadParam met(false, true, false);
    Beam().ReloadState(&met);  // the beams meet: the fighter shows the HUD's clash catcher
    Step();
    EXPECT_FALSE(Shown(controls->stick)) << "nothing but pushing counts in a clash";
    EXPECT_FALSE(Shown(controls->actions));
    ASSERT_TRUE(Shown(controls->push));

    const int taps = 3;
    for (int i = 0; i < taps; ++i) Tap("SCREEN_TAB");
    // Three taps must give exactly three equal entries. A lost tap would make the list shorter,
    // and a tap counted again while held would make it longer.
    EXPECT_EQ(pushes, std::vector<float>(taps, Beam().stateData.pushSpeed)) << "each tap is one push";

    const aura::SuperSkillReloadParam ended(true, false, false);
    Beam().ReloadState(&ended);
    // The test hides the catcher by hand here, while its showing above came from the beam state.
    gui->pushBtn->SetActive(false);
    Step();
    EXPECT_TRUE(Shown(controls->actions));
    EXPECT_FALSE(Shown(controls->push));
}

// --- in the HUD and the fight scene

class TouchControlsScene : public FightSceneFixture {
protected:
    // Gives null when the HUD has no such object or the object lacks the component, so callers
    // check the result before using it.
    aura::TouchControls* Controls() const {
        GameObject* root = Hud()->gameObject().FindDeep("TouchControls");
        return root ? root->GetComponent<aura::TouchControls>() : nullptr;
    }

    platform::ScriptedInput script;
};

TEST_F(TouchControlsScene, TheHudShowsThemWhenTheFightersGetControlOverItsClashCatcher) {
    BuildScene();
    // The flag starts false with every engine, so it is set only after the scene has been built.
    aura::TouchControls::wanted = true;
    Step();
    aura::TouchControls* controls = Controls();
    ASSERT_NE(controls, nullptr);
    // The controls must watch the HUD's own objects, not copies, or they would miss the HUD
    // showing and hiding them.
    EXPECT_EQ(controls->controlShown.Get(), Hud()->menuBtn.Get());
    EXPECT_EQ(controls->clashShown.Get(), Hud()->pushBtn.Get());
    EXPECT_FALSE(controls->actions->activeInHierarchy()) << "not during the opening";

    StepThroughOpening();
    ASSERT_TRUE(controls->actions->activeInHierarchy());
    const Vec2 atk = ScreenCentre(*engine, *controls->actions->FindChild("ATK"));
    // Scripted events carry absolute frame numbers. With the count at 500, the press falls in
    // frame 501 and the lift in 502, which the two steps below run through.
    script.PointerAt(engine->Time().frameCount + 1, InputEventType::PointerDown, 1, atk);
    script.PointerAt(engine->Time().frameCount + 2, InputEventType::PointerUp, 1, atk);
    engine->SetScriptedInput(&script);
    Step(2);
    EXPECT_EQ(Player()->stateID(), StateID::AtkComboStateID);

    // A clash: the push button lies over the full-screen catcher and takes its own taps.
    Hud()->pushBtn->SetActive(true);
    Step();
    const Vec2 push = ScreenCentre(*engine, *controls->push->FindChild("SCREEN_TAB"));
    // The catcher covers this point too, so the name of the hit tells which of the two lies on
    // top.
    const platform::Graphic* hit = engine->Events().Raycast(push);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->gameObject().name(), "SCREEN_TAB");
    const platform::Graphic* elsewhere = engine->Events().Raycast({640.0f, 360.0f});
    ASSERT_NE(elsewhere, nullptr);
    EXPECT_EQ(elsewhere->gameObject().name(), "pushBtn") << "the catcher still takes taps anywhere else";
}

TEST_F(TouchControlsScene, HiddenInAFightWithoutTheOption) {
    // The flag is left alone and no finger touches the screen, so neither of the two ways to call
    // up the controls is used.
    BuildScene();
    StepThroughOpening();
    aura::TouchControls* controls = Controls();
    ASSERT_NE(controls, nullptr);
    EXPECT_FALSE(controls->stick->activeInHierarchy());
    EXPECT_FALSE(controls->actions->activeInHierarchy());
}

// A fight mid-way with the controls on, at rest and then with a thumb on the stick and a finger on the
// attack button, at the reference canvas and a wide phone's; then the clash layout.
TEST_F(TouchControlsScene, PicturesOfAFightWithTheControls) {
    testing_support::TempDir temp;
    const char* keep = std::getenv("AURA_FIGHT_SHOTS");
    // An empty variable is treated like an unset one, and the pictures then go to the temporary
    // folder.
    const std::filesystem::path out = keep && *keep ? std::filesystem::path(keep) : temp.Path();
    std::filesystem::create_directories(out);

    for (const int width : {1280, 1560}) {
        SCOPED_TRACE(width);
        // Each width gets a new engine, which also clears the flag, so the flag has to be set
        // again inside the loop.
        MakeEngine({width, 720});
        // The opponent and stage are fixed so that both widths show the same pairing.
        match->npc = 2;
        match->map = 0;
        BuildScene();
        aura::TouchControls::wanted = true;
        StepThroughOpening();
        ASSERT_NE(Player(), nullptr);
        auto* pilot = engine->CreateGameObject("Autopilot")->AddComponent<aura::Autopilot>();
        pilot->Drive(*Player(), {});
        Step(4 * kFrameRate);
        // The autopilot is switched off so that from here on only the scripted fingers drive the
        // player.
        pilot->gameObject().SetActive(false);

        aura::TouchControls* controls = Controls();
        ASSERT_NE(controls, nullptr);
        const std::string size = std::to_string(width) + "x720";
        const std::filesystem::path rest = out / ("fight_touch_rest_" + size + ".png");
        engine->RequestScreenshot(rest.string());
        // The picture is taken by the frame that follows the request, so success can be asked for
        // only after a step.
        Step();
        EXPECT_TRUE(engine->LastScreenshotSucceeded());

        platform::ScriptedInput fingers;
        const std::int64_t next = engine->Time().frameCount + 1;
        const Vec2 stick = ScreenCentre(*engine, *controls->stick);
        fingers.PointerAt(next, InputEventType::PointerDown, 1, stick + Vec2{50.0f, -40.0f});
        fingers.PointerAt(next, InputEventType::PointerDown, 2,
                          ScreenCentre(*engine, *controls->actions->FindChild("ATK")));
        engine->SetScriptedInput(&fingers);
        Step(2);

        const std::filesystem::path fight = out / ("fight_touch_" + size + ".png");
        engine->RequestScreenshot(fight.string());
        Step();
        EXPECT_TRUE(engine->LastScreenshotSucceeded());

        Hud()->pushBtn->SetActive(true);
        // The controls notice the catcher in this frame; asking for the picture any earlier could
        // catch the old layout.
        Step();
        const std::filesystem::path clash = out / ("fight_touch_clash_" + size + ".png");
        engine->RequestScreenshot(clash.string());
        Step();
        EXPECT_TRUE(engine->LastScreenshotSucceeded());
        // The engine was given the address of a local that ends with this pass, so it must let go
        // of it first.
        engine->SetScriptedInput(nullptr);
    }
}

}  // namespace
}  // namespace fighter_testing
