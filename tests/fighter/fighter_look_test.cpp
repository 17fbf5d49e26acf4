// How the shipped fighters look and move: every fighter at every power level in a palette of its own, a
// power-up that plainly changes hair and aura while keeping the fighter's clothes, attacks that wind up,
// strike at their "Hit" and recover, a breathing stance, recoils and a fall that ends on the ground, and
// the intro, win and transformation poses; and the fallbacks when a rig or a skin is broken.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/character_info.hpp"
#include "fighter/fighter_body.hpp"
#include "fighter/rig_animator.hpp"
#include "platform/anim/animation_state.hpp"
#include "platform/anim/rig_data.hpp"
#include "platform/anim/skeleton.hpp"
#include "platform/anim/skeleton_animation.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/resource/resources.hpp"
#include "support/log_capture.hpp"
#include "support/test_engine.hpp"

namespace aura {
namespace {

namespace fs = std::filesystem;

/// The largest difference of one colour channel, 0 to 1.
float ChannelGap(Color a, Color b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

/// One roster fighter at one power level, as the fight dresses it.
struct Dressed {
    std::string fighter;
    int level = 0;
    // A copy of what CharacterInfo::Load returned, so it stays usable after the loading loop in
    // SetUp has moved on to the next name.
    CharacterInfo info;
};

// Loads the whole roster through the real data table, so these tests judge the shipped data rather
// than samples. SetUp fills `roster` and `menuSkins`; the helpers then turn a Dressed entry into
// its skin, a slot colour or an outline, loading a rig the first time a body is asked for.
class FighterLook : public ::testing::Test {
protected:
    // A fatal assertion in here ends the test before its body runs, so the cases below may rely on
    // a complete roster in which each fighter has at least one level.
    void SetUp() override {
        engine = testing_support::MakeHeadlessEngine();
        const auto* table = engine->Assets().LoadJson("DataTable/ConfigFighter");
        ASSERT_NE(table, nullptr);
        for (const auto& record : table->at("records")) {
            const std::string levels = record.at("level_data").get<std::string>();
            std::vector<Dressed> fighter;
            for (std::size_t start = 0; start <= levels.size();) {
                // find gives npos after the last name; capping it at the string's size ends the
                // loop, where npos + 1 would wrap round to 0 and start over. With "A,B" the pieces
                // are (0, 1) and (2, 1), then start becomes 4, past the size of 3. An empty list
                // still yields one empty name, which then has to load.
                const std::size_t end = std::min(levels.find(',', start), levels.size());
                auto info = CharacterInfo::Load(engine->Assets(), levels.substr(start, end - start));
                ASSERT_TRUE(info) << levels;
                // The size is read before the entry is added, so levels count from 0 in the order
                // the table lists them.
                fighter.push_back({record.at("name").get<std::string>(), static_cast<int>(fighter.size()), *info});
                start = end + 1;
            }
            roster.push_back(std::move(fighter));
            menuSkins.push_back(record.at("skin_name").get<std::string>());
        }
        // A guard on the table itself: adding or dropping a fighter has to be matched here, and a
        // table that loads short cannot pass by leaving less to compare.
        ASSERT_EQ(roster.size(), 37u);
    }

    // Keeps the rig in `rigs`, so the references and skin pointers handed out from it stay valid
    // for the rest of the test.
    const platform::RigData& Rig(const std::string& body) {
        auto& rig = rigs[body];
        if (!rig) rig = platform::RigData::Load(engine->Assets().AssetRoot() / "Rigs" / (body + ".json"));
        EXPECT_NE(rig, nullptr) << body;
        return *rig;
    }

    /// The skin a dressed fighter wears; fails the test when its rig lacks it.
    const platform::SkinData* SkinOf(const Dressed& d) {
        const platform::RigData& rig = Rig(d.info.body);
        // The skin is looked up by the level's animatorController, the same string the menu test
        // compares with the table's skin_name.
        const auto found = rig.FindSkin(d.info.animatorController);
        EXPECT_TRUE(found) << d.info.animatorController << " is no skin of " << d.info.body;
        return found ? &rig.Skins()[static_cast<std::size_t>(*found)] : nullptr;
    }

    // Colour the level's skin gives to the named slot. A skin's slotColors run parallel to the
    // rig's Slots(), so the slot's position in one is its index in the other. A missing skin or
    // slot fails the test and gives a default colour, which lets the remaining comparisons go on.
    Color Slot(const Dressed& d, std::string_view slot) {
        const platform::SkinData* skin = SkinOf(d);
        const auto& slots = Rig(d.info.body).Slots();
        const auto at = std::find(slots.begin(), slots.end(), slot);
        EXPECT_NE(at, slots.end()) << slot;
        if (!skin || at == slots.end()) return {};
        return skin->slotColors[static_cast<std::size_t>(at - slots.begin())];
    }

    /// Names of the parts the skin hides, and the scales it gives: the skin's silhouette.
    std::vector<std::string> Silhouette(const Dressed& d) {
        // Entries follow the rig's part order, so two outlines of the same body can be compared as
        // plain vectors. A part that is both hidden and scaled adds two entries, and a part left
        // as the rig has it adds none; two untouched skins therefore compare equal.
        std::vector<std::string> shape;
        const platform::SkinData* skin = SkinOf(d);
        if (!skin) return shape;
        const auto& parts = Rig(d.info.body).Parts();
        for (std::size_t p = 0; p < parts.size(); ++p) {
            const platform::PartOverride& look = skin->parts[p];
            if (!look.visible) shape.push_back(parts[p].name + " hidden");
            if (look.scale != 1.0f) shape.push_back(parts[p].name + " x" + std::to_string(look.scale));
        }
        return shape;
    }

    std::unique_ptr<Engine> engine;
    std::vector<std::vector<Dressed>> roster;
    /// The skin each fighter's menu figure wears, in roster order.
    std::vector<std::string> menuSkins;
    std::map<std::string, std::shared_ptr<const platform::RigData>> rigs;
};

// Compares each pair of levels, within a fighter and across fighters and bodies. One clear
// difference is enough: if only the hair differs, by 0.2 in red, the gap is 0.2 and the pair
// passes.
TEST_F(FighterLook, EveryFighterAtEveryLevelWearsAPaletteOfItsOwn) {
    // About 25 of 255 in one channel of one of the slots a player sees first.
    constexpr float kApart = 0.1f;
    constexpr std::string_view kSlots[] = {"skin", "hair", "cloth", "trim", "eye", "aura"};
    // Pointers into `roster`, which must not grow or be reordered while they are in use.
    std::vector<const Dressed*> all;
    for (const auto& fighter : roster) {
        for (const Dressed& level : fighter) all.push_back(&level);
    }
    for (std::size_t a = 0; a < all.size(); ++a) {
        // Starting after `a` takes each pair once and keeps a level from being compared with
        // itself, where the gap would be 0.
        for (std::size_t b = a + 1; b < all.size(); ++b) {
            float gap = 0.0f;
            for (std::string_view slot : kSlots) {
                gap = std::max(gap, ChannelGap(Slot(*all[a], slot), Slot(*all[b], slot)));
            }
            EXPECT_GE(gap, kApart) << all[a]->info.animatorController << " looks like "
                                   << all[b]->info.animatorController;
        }
    }
}

// Hair and aura are measured against the level just below, clothes and outline against the first
// level.
TEST_F(FighterLook, APowerUpChangesHairAndAuraPlainlyAndKeepsTheClothes) {
    constexpr float kHairStep = 0.15f;
    constexpr float kAuraStep = 0.12f;
    for (const auto& fighter : roster) {
        for (std::size_t i = 0; i < fighter.size(); ++i) {
            const Dressed& level = fighter[i];
            const std::string& skin = level.info.animatorController;
            // The skin and the character data both hold the aura colour. This ties them together
            // to about 2 steps of 255, which leaves room for rounding, and it lets the aura check
            // below use kiColor alone.
            EXPECT_LT(ChannelGap(Slot(level, "aura"), level.info.kiColor), 0.01f) << skin << " glows off its KI colour";
            // The first level has nothing below it to differ from; only its aura colour is
            // checked.
            if (i == 0) continue;
            const Dressed& below = fighter[i - 1];
            EXPECT_GE(ChannelGap(Slot(below, "hair"), Slot(level, "hair")), kHairStep) << skin;
            EXPECT_GE(ChannelGap(below.info.kiColor, level.info.kiColor), kAuraStep) << skin << " aura";
            // Measured from the first level rather than the one below, so that small drifts cannot
            // add up over several levels.
            EXPECT_LT(ChannelGap(Slot(fighter.front(), "cloth"), Slot(level, "cloth")), 0.01f)
                << skin << " no longer wears its fighter's clothes";
        }
        // With a single level, front and back are the same entry and their outlines could not
        // differ.
        if (fighter.size() > 1) {
            EXPECT_NE(Silhouette(fighter.front()), Silhouette(fighter.back()))
                << fighter.back().info.animatorController << " keeps the first level's outline";
        }
    }
}

TEST_F(FighterLook, MenuFiguresWearTheFirstLevelsSkin) {
    // The selection, shop and pre-fight figures show the fighter the player will start the fight as.
    for (std::size_t i = 0; i < roster.size(); ++i) {
        // SetUp adds to `roster` and `menuSkins` once per table record, so the same index means
        // the same fighter in both.
        EXPECT_EQ(menuSkins[i], roster[i].front().info.animatorController) << roster[i].front().fighter;
    }
}

/// The drawn extent and a few landmarks of a rig posed some time into an animation.
struct Posed {
    // Plays the animation from scratch on a skeleton of its own, so no pose depends on one taken
    // before it. Mixing is off to get the animation's pure pose, and looping is off because
    // callers pass the full duration to get the last pose. World transforms come last: they are
    // worked out from the bones that Apply has just set, and both Bone and ForEachVertex read
    // them.
    Posed(const std::shared_ptr<const platform::RigData>& rig, std::string_view animation, float seconds)
        : skeleton(rig) {
        platform::AnimationState state(rig);
        state.SetMixDuration(0.0f);
        state.SetAnimation(0, animation, false);
        state.Update(seconds);
        state.Apply(skeleton);
        skeleton.UpdateWorldTransforms();
    }

    // Starts inside out, so the first vertex sets all four sides. lowest() is needed for the
    // maxima because min() of a float is a tiny positive number, which would hide extents that are
    // wholly negative. With no vertex to visit the box stays inside out.
    struct Box {
        float minX = std::numeric_limits<float>::max();
        float maxX = std::numeric_limits<float>::lowest();
        float minY = std::numeric_limits<float>::max();
        float maxY = std::numeric_limits<float>::lowest();
    };

    Box Extent() const {
        Box box;
        ForEachVertex([&](Vec2 at) {
            box.minX = std::min(box.minX, at.x);
            box.maxX = std::max(box.maxX, at.x);
            box.minY = std::min(box.minY, at.y);
            box.maxY = std::max(box.maxY, at.y);
        });
        return box;
    }

    // Visits the world position of each vertex that belongs to the body: hidden parts are left
    // out, and so is the aura, whose glow would otherwise count towards the figure's height and
    // its contact with the ground.
    template <typename Visit>
    void ForEachVertex(Visit&& visit) const {
        const platform::RigData& rig = skeleton.Rig();
        // Parts name their slot by index, hence the position rather than the name. In a rig
        // without an aura slot this is the slot count, which no valid slot index equals, so no
        // part is skipped for it.
        const auto aura = std::find(rig.Slots().begin(), rig.Slots().end(), "aura") - rig.Slots().begin();
        for (std::size_t p = 0; p < rig.Parts().size(); ++p) {
            const platform::PartData& part = rig.Parts()[p];
            if (!skeleton.Skin().parts[p].visible || part.slot == aura) continue;
            for (const Vec2 vertex : part.vertices) visit(skeleton.BoneWorld(part.bone).Apply(vertex));
        }
    }

    // The name has to be a bone of the rig, because the lookup's result is used directly.
    Vec2 Bone(std::string_view name) const { return skeleton.BoneWorldPosition(*skeleton.FindBone(name)); }

    platform::Skeleton skeleton;
};

// Runs once per body name and reads the rig file straight from the asset folder. No engine is
// needed, since Posed works out the poses by itself.
class FighterMotion : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        rig = platform::RigData::Load(fs::path(AURA_ASSET_DIR) / "Rigs" / (GetParam() + ".json"));
        ASSERT_NE(rig, nullptr) << GetParam();
    }

    // An unknown name fails the test but still returns the rig's first animation, so the caller
    // has something to read and the failure is reported by name.
    const platform::AnimationData& Animation(std::string_view name) const {
        const auto found = rig->FindAnimation(name);
        EXPECT_TRUE(found) << name;
        return rig->Animations()[static_cast<std::size_t>(found.value_or(0))];
    }

    std::shared_ptr<const platform::RigData> rig;
};

/// A limb that can deal a blow: from the bone it swings from to the bone that lands.
struct Limb {
    std::string_view root;
    std::string_view end;
};
// Both rigs must have these eight bones. The order matters only for ties: the earlier limb is kept
// as the striking one.
constexpr Limb kLimbs[] = {
    {"upper_arm_r", "hand_r"}, {"upper_arm_l", "hand_l"}, {"upper_leg_r", "foot_r"}, {"upper_leg_l", "foot_l"}};

TEST_P(FighterMotion, EveryAttackWindsUpStrikesAtItsHitAndRecovers) {
    // The striking limb is the one that straightens most into the "Hit": before it, the limb is cocked
    // (a wind-up); at the Hit it is at full stretch; afterwards there is time to read the blow and the
    // limb comes most of the way back to the guard.
    constexpr float kCocked = 2.0f;
    constexpr float kRecovery = 0.15f;
    constexpr int kSamples = 12;
    // The reference for the recovery check: where each hand and foot rests at the start of the
    // looping stance.
    const Posed guard(rig, RigAnimator::kLoopingAnimation, 0.0f);
    for (const platform::AnimationData& animation : rig->Animations()) {
        // Only the first "Hit" is judged. Animations without one are not attacks here and are
        // passed over.
        const auto hit = std::find_if(animation.events.begin(), animation.events.end(),
                                      [](const platform::AnimationEvent& e) { return e.name == "Hit"; });
        if (hit == animation.events.end()) continue;
        const float strikeAt = hit->time;
        const Posed strike(rig, animation.name, strikeAt);
        // Straight-line distance from root to end, so a bent elbow or knee shortens it and a
        // straight limb gives the largest value.
        const auto extension = [](const Posed& pose, const Limb& limb) {
            return (pose.Bone(limb.end) - pose.Bone(limb.root)).Length();
        };
        const Limb* striking = nullptr;
        float bestGain = std::numeric_limits<float>::lowest();
        float mostBefore = 0.0f;
        // Finds the striking limb by how much longer it is at the Hit than at its shortest before
        // it. An arm that measures between 12 and 19 beforehand and 20 at the Hit gains 8, and its
        // 19 is kept as `mostBefore` for the stretch check.
        for (const Limb& limb : kLimbs) {
            float least = std::numeric_limits<float>::max();
            float most = 0.0f;
            for (int s = 0; s < kSamples; ++s) {
                // Samples stop one step short of the Hit: for a Hit at 0.24 s they lie at 0, 0.02
                // and so on up to 0.22. A Hit at time 0 makes all samples equal to the strike, so
                // the gain is 0 and the wind-up check fails.
                const float e = extension(Posed(rig, animation.name, strikeAt * s / kSamples), limb);
                least = std::min(least, e);
                most = std::max(most, e);
            }
            if (extension(strike, limb) - least > bestGain) {
                bestGain = extension(strike, limb) - least;
                mostBefore = most;
                striking = &limb;
            }
        }
        ASSERT_NE(striking, nullptr);
        const float atHit = extension(strike, *striking);
        EXPECT_GE(bestGain, kCocked) << animation.name << " strikes without a wind-up";
        // One unit of slack allows a limb that is already almost straight just before the blow
        // lands.
        EXPECT_GE(atHit, mostBefore - 1.0f) << animation.name << " is more stretched before its Hit than at it";
        EXPECT_GE(animation.duration - strikeAt, kRecovery) << animation.name << " has no recovery";
        const Posed end(rig, animation.name, animation.duration);
        // Recovery is measured by position rather than by stretch: a fist 16 units from its guard
        // place at the Hit must end within 8 of it.
        const float out = (strike.Bone(striking->end) - guard.Bone(striking->end)).Length();
        const float back = (end.Bone(striking->end) - guard.Bone(striking->end)).Length();
        EXPECT_LE(back, out * 0.5f) << animation.name << " ends with " << striking->end << " still out";
    }
}

// Follows the head's height through one full cycle in 25 samples, both ends included. The range
// must lie between 0.4 and 3 units, so a frozen stance fails as surely as a bouncing one.
TEST_P(FighterMotion, TheStanceBreathes) {
    const platform::AnimationData& idle = Animation(RigAnimator::kLoopingAnimation);
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (int s = 0; s <= 24; ++s) {
        const float y = Posed(rig, idle.name, idle.duration * static_cast<float>(s) / 24.0f).Bone("head").y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    EXPECT_GE(high - low, 0.4f) << "the head never rises and falls";
    EXPECT_LE(high - low, 3.0f) << "the stance bobs instead of breathing";
}

TEST_P(FighterMotion, HitsRecoilAndTheFallEndsLyingOnTheGround) {
    const Posed guard(rig, "idle_3_1", 0.0f);
    for (std::string_view recoil : {"Hit_Normal_0", "Hit_Normal_1"}) {
        // Thrown back by a blow from the front, doubled over by one from above: either way the head moves.
        const Posed hurt(rig, recoil, 0.1f);
        EXPECT_GE((hurt.Bone("head") - guard.Bone("head")).Length(), 3.0f) << recoil << " barely moves the head";
    }
    // Posed at the full duration, which is the pose the fighter is left in once the fall has
    // played out.
    const Posed fallen(rig, "Hit_die", Animation("Hit_die").duration);
    const Posed::Box lying = fallen.Extent();
    const Posed::Box standing = guard.Extent();
    // Height alone tells lying from standing: a figure 60 units tall on guard has to end less than
    // 30 high. The second check is needed because a body could lie flat and still float; the rig's
    // ground is at y = 0.
    EXPECT_LT(lying.maxY - lying.minY, (standing.maxY - standing.minY) * 0.5f) << "the fall does not end lying down";
    EXPECT_NEAR(lying.minY, 0.0f, 1.0f) << "the fallen fighter does not lie on the ground";
}

TEST_P(FighterMotion, IntroWinAndTransformationStrikeTheirOwnPoses) {
    const Posed guard(rig, "idle_3_1", 0.0f);
    // The intro and win pose raises a fist above the head.
    const Posed intro(rig, "Tranform_2_2", Animation("Tranform_2_2").duration);
    // Either hand may be the raised one, so the higher of the two is compared with the head.
    EXPECT_GT(std::max(intro.Bone("hand_r").y, intro.Bone("hand_l").y), intro.Bone("head").y) << "no raised fist";
    // The transformation crouches to gather power, then stands taller than the crouch while it flares.
    const platform::AnimationData& transform = Animation("Tranform_1_1");
    float lowest = std::numeric_limits<float>::max();
    for (int s = 0; s <= 12; ++s) {
        // Looks for the lowest hip in the first half of the animation only, in 13 samples from its
        // start to its middle. With the guard's hip at 30 and a low of 25, the crouch passes
        // (below 27), and the hip must then end above 27.
        lowest = std::min(lowest, Posed(rig, transform.name, transform.duration * 0.5f * s / 12.0f).Bone("hip").y);
    }
    EXPECT_LT(lowest, guard.Bone("hip").y - 3.0f) << "the transformation never gathers itself";
    EXPECT_GT(Posed(rig, transform.name, transform.duration).Bone("hip").y, lowest + 2.0f) << "it never rises again";
}

// Each name is a rig file under Rigs, and all the FighterMotion cases run against it; a new body
// is covered by adding its name.
INSTANTIATE_TEST_SUITE_P(, FighterMotion, ::testing::Values("fighter", "brute"));

/// A game folder holding the shipped default rig and whatever broken rigs a case adds.
class FighterRigFallback : public ::testing::Test {
protected:
    // The folder carries the running test's name, so cases run side by side in separate processes
    // do not disturb each other. The default rig is copied in before the engine is made, because
    // it is what a broken rig has to fall back on.
    void SetUp() override {
        root = fs::path(::testing::TempDir()) /
               ("aura_rig_fallback_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(root / "Rigs");
        fs::copy_file(fs::path(AURA_ASSET_DIR) / "Rigs" / "fighter.json", root / "Rigs" / "fighter.json",
                      fs::copy_options::overwrite_existing);
        platform::EngineOptions options;
        options.backend = std::make_unique<platform::HeadlessBackend>();
        // Points the engine at the temporary folder, so the rigs it finds are the copied one and
        // those written by the case.
        options.assetDir = root;
        engine = std::make_unique<Engine>(std::move(options));
    }
    void TearDown() override {
        // The engine goes first, so that nothing of it is still using the folder when it is
        // deleted. Taking an error code keeps a failed deletion from throwing and failing a test
        // that has passed.
        engine.reset();
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    void Write(const std::string& rig, const std::string& text) {
        // The stream is a temporary and closes at the end of the statement, so the text is fully
        // on disk before a fighter is built from it.
        std::ofstream(root / "Rigs" / (rig + ".json")) << text;
    }

    platform::SkeletonAnimation* SkeletonOf(GameObject* fighter) {
        return fighter->GetComponentInChildren<platform::SkeletonAnimation>(true);
    }

    fs::path root;
    std::unique_ptr<Engine> engine;
};

TEST_F(FighterRigFallback, ARigWithABrokenSkinOrNoFileGivesTheDefaultBody) {
    const std::string bones = R"("bones": [{"name": "root"}], "parts": [], )";
    // Each name serves as rig file, object name and text to look for in the log. The cases break
    // at different depths: nothing to open, a colour that is no colour, valid JSON with an empty
    // skin list, and JSON cut off in the middle.
    const struct {
        const char* name;
        std::optional<std::string> text;  // none: no file at all
    } cases[] = {
        {"no_file", std::nullopt},
        {"skin_colour", R"({"bones": [{"name": "root"}], "parts": [{"name": "p", "bone": "root", "slot": "skin",
             "vertices": [[0, 0], [1, 0], [0, 1]]}], "skins": [{"name": "default", "colors": {"skin": "pink"}}]})"},
        {"no_skins", "{" + bones + R"("skins": []})"},
        {"not_json", "{\"bones\": ["},
    };
    for (const auto& c : cases) {
        if (c.text) Write(c.name, *c.text);
        // A fresh capture for each case, opened just before the build, so an error logged for an
        // earlier rig cannot satisfy this one.
        testing_support::LogCapture log;
        GameObject* fighter = FighterBody::Build(*engine, c.name, FighterSide::Player, c.name);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, c.name)) << c.name << ": nothing names the broken rig";
        platform::SkeletonAnimation* skeleton = SkeletonOf(fighter);
        ASSERT_NE(skeleton, nullptr) << c.name;
        EXPECT_EQ(skeleton->GetSkeleton().Rig().Name(), FighterBody::kDefaultBody) << c.name;
        // The fallback must be able to move as well: without the looping stance the fighter would
        // have nothing to stand in.
        EXPECT_TRUE(skeleton->GetSkeleton().Rig().FindAnimation(RigAnimator::kLoopingAnimation)) << c.name;
        engine->Destroy(fighter);
        engine->Step();
    }
}

TEST_F(FighterRigFallback, AnUnknownLevelSkinIsLoggedAndTheFighterKeepsItsLook) {
    GameObject* fighter = FighterBody::Build(*engine, "P", FighterSide::Player, "fighter");
    FighterBody::Finish(*fighter, FighterSide::Player);
    engine->Step();
    RigAnimator* animator = fighter->GetComponent<RigAnimator>();
    ASSERT_NE(animator, nullptr);
    // A skin that does exist is put on first. The check at the end then shows that the failed
    // change left the current look alone, rather than falling back to the one the fighter was
    // built with.
    animator->ChangeSkin("Ardan_1");
    ASSERT_EQ(SkeletonOf(fighter)->SkinName(), "Ardan_1");
    testing_support::LogCapture log;
    animator->ChangeSkin("Ardan_9");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Ardan_9"));
    EXPECT_EQ(SkeletonOf(fighter)->SkinName(), "Ardan_1");
}

}  // namespace
}  // namespace aura
