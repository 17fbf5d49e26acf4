// The shipped fighter rigs: every animation the fighter states play, "Hit" events where the attack
// collider must open (and nowhere else), timings that fit the combat data, skins that colour every
// slot, a skin per fighter level that tells fighters and their levels apart, and figures that stand
// on the ground at fight size.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/character_info.hpp"
#include "platform/anim/animation_state.hpp"
#include "platform/anim/rig_data.hpp"
#include "platform/anim/skeleton.hpp"
#include "platform/system/log.hpp"

namespace {

namespace fs = std::filesystem;
using platform::AnimationData;
using platform::AnimationState;
using platform::RigData;
using platform::Skeleton;

constexpr float kFrame = 1.0f / 30.0f;

// Every animation name the fighter states play.
constexpr std::array<std::string_view, 29> kAnimationNames{
    "Tranform_2_2",    "idle_3_1",       "Block",          "Push",           "Counter_prepare",
    "buff_power_2_1_2", "Tranform_1_1",  "Move_Up",        "Move_Down",      "Move_Forward",
    "Move_Back",       "Jump_Up_1_1",    "Jump_Down_1_1",  "Atk_Combo_0",    "Atk_Combo_7",
    "Atk_Combo_2",     "Atk_Combo_3",    "Atk_Strong_1",   "Atk_Strong_Dash", "Normal_Skill_0",
    "Normal_Skill_1",  "Skill_Ultimate_1", "Hit_Normal_0", "Hit_Normal_1",   "Hit_die",
    "Teleport",        "Atk_Combo_1",    "Atk_Combo_4",    "Atk_Combo_5",
};

// The animations whose "Hit" opens the attack collider, and the latest moment each may strike:
// combo steps may chain from 0.15 s, the teleport attacks must land before the dash ends, the
// strong dash and the counter lunge hit while they move.
struct Attack {
    std::string_view name;
    float strikeBy = 0.0f;
};
constexpr std::array<Attack, 10> kAttacks{{
    {"Atk_Combo_0", 0.14f},
    {"Atk_Combo_7", 0.14f},
    {"Atk_Combo_2", 0.14f},
    {"Atk_Combo_3", 0.14f},
    {"Atk_Strong_1", 0.3f},
    {"Atk_Strong_Dash", 0.1f},
    {"Atk_Combo_1", 0.2f},
    {"Atk_Combo_4", 0.2f},
    {"Atk_Combo_5", 0.2f},
    {"Counter_prepare", 0.12f},
}};
// Once open, the collider stays open to the animation's end: long enough to meet a fighter who is
// a few frames away.
constexpr int kMinOpenFrames = 3;

constexpr std::array<std::string_view, 10> kSlots{"skin", "hair", "cloth", "cloth_dark", "trim",
                                                  "belt", "boots", "gloves", "eye",        "aura"};
constexpr std::array<std::string_view, 9> kPaletteSkins{"default", "crimson", "azure", "jade", "violet",
                                                        "amber",   "onyx",    "ivory", "storm"};
constexpr std::array<std::string_view, 2> kBuildSkins{"heavy", "lean"};

std::vector<fs::path> ShippedRigFiles() {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fs::path(AURA_ASSET_DIR) / "Rigs", error)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

/// Every shipped combat-data level; an unreadable one fails the test that asked.
std::vector<aura::CharacterInfo> ShippedLevels() {
    std::vector<aura::CharacterInfo> levels;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fs::path(AURA_ASSET_DIR) / "CharacterInfo", error)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const auto json = nlohmann::ordered_json::parse(text.str(), nullptr, false);
        auto info = aura::CharacterInfo::FromJson(json, entry.path().string());
        if (info) {
            levels.push_back(std::move(*info));
        } else {
            ADD_FAILURE() << entry.path() << " is not readable combat data";
        }
    }
    return levels;
}

/// Each fighter's level skins, weakest level first.
std::map<std::string, std::vector<aura::CharacterInfo>> LevelsByFighter() {
    std::map<std::string, std::vector<aura::CharacterInfo>> fighters;
    for (auto& info : ShippedLevels()) fighters[info.fighterName].push_back(std::move(info));
    for (auto& [name, levels] : fighters) {
        std::sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a.maxHP < b.maxHP; });
    }
    return fighters;
}

/// The largest difference of one colour channel, 0 to 1.
float ChannelGap(platform::Color a, platform::Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

const Attack* FindAttack(std::string_view animation) {
    for (const Attack& attack : kAttacks) {
        if (attack.name == animation) return &attack;
    }
    return nullptr;
}

std::vector<float> HitTimes(const AnimationData& animation) {
    std::vector<float> times;
    for (const auto& event : animation.events) {
        if (event.name == "Hit") times.push_back(event.time);
    }
    return times;
}

struct Bounds {
    float minX = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    float minY = std::numeric_limits<float>::max();
    float maxY = std::numeric_limits<float>::lowest();
};

/// A rig posed `seconds` into an animation, as the fight would draw it.
struct Posed {
    Posed(const std::shared_ptr<const RigData>& rig, std::string_view animation, float seconds,
          std::string_view skin = "default")
        : skeleton(rig) {
        skeleton.SetSkin(skin);
        AnimationState state(rig);
        state.SetMixDuration(0.0f);
        state.SetAnimation(0, animation, false);
        state.Update(seconds);
        state.Apply(skeleton);
        skeleton.UpdateWorldTransforms();
    }

    /// The drawn extent in rig units, energy glow left out.
    Bounds Extent() const {
        const RigData& rig = skeleton.Rig();
        const auto aura = std::find(rig.Slots().begin(), rig.Slots().end(), "aura") - rig.Slots().begin();
        Bounds bounds;
        for (std::size_t p = 0; p < rig.Parts().size(); ++p) {
            const auto& part = rig.Parts()[p];
            const auto& look = skeleton.Skin().parts[p];
            if (!look.visible || part.slot == aura) continue;
            for (const auto vertex : part.vertices) {
                const auto at = World(p, vertex);
                bounds.minX = std::min(bounds.minX, at.x);
                bounds.maxX = std::max(bounds.maxX, at.x);
                bounds.minY = std::min(bounds.minY, at.y);
                bounds.maxY = std::max(bounds.maxY, at.y);
            }
        }
        return bounds;
    }

    /// Where the named part's vertices average out, in the world.
    platform::Vec2 Centre(std::string_view partName) const {
        const auto& parts = skeleton.Rig().Parts();
        const auto found = std::find_if(parts.begin(), parts.end(), [&](const auto& p) { return p.name == partName; });
        EXPECT_NE(found, parts.end()) << partName;
        platform::Vec2 sum;
        if (found == parts.end()) return sum;
        for (const auto vertex : found->vertices) sum = sum + World(static_cast<std::size_t>(found - parts.begin()), vertex);
        return sum * (1.0f / static_cast<float>(found->vertices.size()));
    }

    platform::Vec2 World(std::size_t part, platform::Vec2 vertex) const {
        const float scale = skeleton.Skin().parts[part].scale;
        return (skeleton.BoneWorld(skeleton.Rig().Parts()[part].bone) * platform::Affine2D::Scale({scale, scale}))
            .Apply(vertex);
    }

    Skeleton skeleton;
};

struct Playback {
    std::vector<int> hitFrames;
    int completeFrame = -1;
};

/// Plays an animation once at the game's frame rate and notes the frames its Hit and its end arrive in.
Playback PlayOnce(const std::shared_ptr<const RigData>& rig, std::string_view animation) {
    AnimationState state(rig);
    Playback seen;
    int frame = 0;
    platform::AnimationListener listener;
    listener.onEvent = [&](int, std::string_view, std::string_view event, const platform::EventPayload&) {
        if (event == "Hit") seen.hitFrames.push_back(frame);
    };
    listener.onComplete = [&](int, std::string_view) {
        if (seen.completeFrame < 0) seen.completeFrame = frame;
    };
    state.AddListener(std::move(listener));
    state.SetAnimation(0, animation, false);
    for (frame = 1; frame <= 300 && seen.completeFrame < 0; ++frame) state.Update(kFrame);
    return seen;
}

class RigAssets : public ::testing::TestWithParam<fs::path> {
protected:
    void SetUp() override {
        platform::Log::SetSink([this](platform::LogLevel level, std::string_view message) {
            if (level != platform::LogLevel::Info) complaints.emplace_back(message);
        });
        rig = RigData::Load(GetParam());
        platform::Log::SetSink(nullptr);
        ASSERT_TRUE(rig) << GetParam();
    }

    const AnimationData& Animation(std::string_view name) const {
        return rig->Animations()[static_cast<std::size_t>(*rig->FindAnimation(name))];
    }

    /// The colour a skin gives a slot; the skin must exist.
    platform::Color SlotColor(std::string_view skin, std::string_view slot) const {
        const auto found = rig->FindSkin(skin);
        EXPECT_TRUE(found) << "no skin " << skin;
        const auto index = std::find(rig->Slots().begin(), rig->Slots().end(), slot) - rig->Slots().begin();
        return found ? rig->Skins()[static_cast<std::size_t>(*found)].slotColors[static_cast<std::size_t>(index)]
                     : platform::Color{};
    }

    /// How far two skins are apart in the larger of two slots' colours.
    float Gap(std::string_view a, std::string_view b, std::string_view slot1, std::string_view slot2) const {
        return std::max(ChannelGap(SlotColor(a, slot1), SlotColor(b, slot1)),
                        ChannelGap(SlotColor(a, slot2), SlotColor(b, slot2)));
    }

    std::shared_ptr<const RigData> rig;
    std::vector<std::string> complaints;
};

TEST(RigAssetsShipped, ShipsTheFighterAndTheBruteBody) {
    std::set<std::string> stems;
    for (const auto& file : ShippedRigFiles()) stems.insert(file.stem().string());
    EXPECT_TRUE(stems.count("fighter")) << "assets/Rigs/fighter.json";
    EXPECT_TRUE(stems.count("brute")) << "assets/Rigs/brute.json";
}

TEST_P(RigAssets, LoadsWithoutWarnings) {
    for (const auto& complaint : complaints) ADD_FAILURE() << complaint;
}

TEST_P(RigAssets, HasEveryAnimationTheStatesPlay) {
    for (const auto name : kAnimationNames) EXPECT_TRUE(rig->FindAnimation(name)) << name;
}

TEST_P(RigAssets, OnlyAttacksCarryOneHitEachAndStrikeInTime) {
    for (const auto name : kAnimationNames) {
        const auto& animation = Animation(name);
        const auto hits = HitTimes(animation);
        const Attack* attack = FindAttack(name);
        if (attack == nullptr) {
            // The collider would open for a hit the rules never deal, and the driver logs an error.
            EXPECT_TRUE(hits.empty()) << name << " is no attack but fires Hit";
            continue;
        }
        ASSERT_EQ(hits.size(), 1u) << name;
        EXPECT_GT(hits[0], 0.0f) << name;
        EXPECT_LE(hits[0], attack->strikeBy) << name;
        EXPECT_LT(hits[0], animation.duration) << name;
    }
}

TEST_P(RigAssets, EveryHitOpensTheColliderForSomeFramesAtFightSpeed) {
    for (const Attack& attack : kAttacks) {
        const Playback seen = PlayOnce(rig, attack.name);
        ASSERT_EQ(seen.hitFrames.size(), 1u) << attack.name;
        ASSERT_GT(seen.completeFrame, 0) << attack.name;
        EXPECT_GE(seen.completeFrame - seen.hitFrames[0], kMinOpenFrames) << attack.name;
    }
}

TEST_P(RigAssets, IdleLoopsWithoutAJump) {
    const auto& idle = Animation("idle_3_1");
    Skeleton first(rig);
    Skeleton last(rig);
    for (auto [skeleton, seconds] : {std::pair{&first, 0.0f}, std::pair{&last, idle.duration}}) {
        AnimationState state(rig);
        state.SetMixDuration(0.0f);
        state.SetAnimation(0, "idle_3_1", false);
        state.Update(seconds);
        state.Apply(*skeleton);
    }
    for (int bone = 0; bone < first.BoneCount(); ++bone) {
        const auto& a = first.Local(bone);
        const auto& b = last.Local(bone);
        const auto& name = rig->Bones()[static_cast<std::size_t>(bone)].name;
        EXPECT_NEAR(a.x, b.x, 1e-3f) << name;
        EXPECT_NEAR(a.y, b.y, 1e-3f) << name;
        EXPECT_NEAR(std::remainder(a.rotation - b.rotation, 360.0f), 0.0f, 1e-2f) << name;
        EXPECT_NEAR(a.scaleX, b.scaleX, 1e-3f) << name;
        EXPECT_NEAR(a.scaleY, b.scaleY, 1e-3f) << name;
    }
}

TEST_P(RigAssets, EverySkinColoursEverySlot) {
    const std::set<std::string> slots(rig->Slots().begin(), rig->Slots().end());
    for (const auto slot : kSlots) EXPECT_TRUE(slots.count(std::string(slot))) << "no part uses slot " << slot;

    std::set<std::string> skins;
    for (const auto& skin : rig->Skins()) {
        skins.insert(skin.name);
        ASSERT_EQ(skin.slotColors.size(), rig->Slots().size()) << skin.name;
        for (std::size_t s = 0; s < skin.slotColors.size(); ++s) {
            EXPECT_GT(skin.slotColors[s].a, 0.0f) << skin.name << " leaves " << rig->Slots()[s] << " invisible";
        }
    }
    for (const auto name : kPaletteSkins) EXPECT_TRUE(skins.count(std::string(name))) << name;
    for (const auto name : kBuildSkins) EXPECT_TRUE(skins.count(std::string(name))) << name;
    EXPECT_EQ(rig->Skins().front().name, "default");
}

TEST_P(RigAssets, PaletteSkinsLookDifferent) {
    const auto cloth = std::find(rig->Slots().begin(), rig->Slots().end(), "cloth") - rig->Slots().begin();
    std::set<std::array<int, 3>> seen;
    for (const auto name : kPaletteSkins) {
        const auto index = rig->FindSkin(name);
        ASSERT_TRUE(index) << name;
        const auto& c = rig->Skins()[static_cast<std::size_t>(*index)].slotColors[static_cast<std::size_t>(cloth)];
        const std::array<int, 3> rgb{static_cast<int>(c.r * 255.0f + 0.5f), static_cast<int>(c.g * 255.0f + 0.5f),
                                     static_cast<int>(c.b * 255.0f + 0.5f)};
        EXPECT_TRUE(seen.insert(rgb).second) << name << " wears another skin's cloth colour";
    }
}

TEST_P(RigAssets, EveryLevelSkinStepsUpFromTheOneBelow) {
    // Every step changes hair or trim by at least about 15 of 255; the top level of a fighter clearly
    // transforms (about 50 of 255). The orbs in the fists are the level's own KI colour.
    constexpr float kStep = 0.06f;
    constexpr float kTransformation = 0.2f;
    const auto fighters = LevelsByFighter();
    ASSERT_EQ(fighters.size(), 37u);
    for (const auto& [name, levels] : fighters) {
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const std::string& skin = levels[i].animatorController;
            const platform::Color orb = SlotColor(skin, "aura");
            EXPECT_LT(ChannelGap(orb, levels[i].kiColor), 0.01f) << skin << " orbs are not its KI colour";
            if (i > 0) {
                EXPECT_GE(Gap(levels[i - 1].animatorController, skin, "hair", "trim"), kStep) << skin;
            }
        }
        if (levels.size() > 1) {
            EXPECT_GE(Gap(levels.front().animatorController, levels.back().animatorController, "hair", "trim"),
                      kTransformation)
                << name;
        }
    }
}

TEST_P(RigAssets, FightersAreToldApartAtTheirFirstAndTopLevels) {
    // Two fighters may share a hair look or a build, never both their cloth and hair colours.
    constexpr float kApart = 0.1f;
    const auto fighters = LevelsByFighter();
    for (const bool top : {false, true}) {
        for (auto a = fighters.begin(); a != fighters.end(); ++a) {
            for (auto b = std::next(a); b != fighters.end(); ++b) {
                const std::string& skinA = top ? a->second.back().animatorController : a->second.front().animatorController;
                const std::string& skinB = top ? b->second.back().animatorController : b->second.front().animatorController;
                EXPECT_GE(Gap(skinA, skinB, "cloth", "hair"), kApart) << skinA << " looks like " << skinB;
            }
        }
    }
}

TEST_P(RigAssets, StandsOnTheGroundAtFightSize) {
    // The fight's colliders and camera are sized for a figure of about 60 units standing at y = 0.
    for (const auto& skin : rig->Skins()) {
        const Bounds idle = Posed(rig, "idle_3_1", 0.0f, skin.name).Extent();
        EXPECT_NEAR(idle.minY, 0.0f, 0.3f) << skin.name;
        EXPECT_GE(idle.maxY, 55.0f) << skin.name;
        EXPECT_LE(idle.maxY, 75.0f) << skin.name;
        EXPECT_LT(idle.maxX - idle.minX, 40.0f) << skin.name;
    }
}

TEST_P(RigAssets, AttacksFaceAndReachTowardTheOpponentWhenTheyStrike) {
    // Rigs face +x: a strike keyed facing the wrong way looks away or does not reach past the guard.
    const Bounds guard = Posed(rig, "idle_3_1", 0.0f).Extent();
    for (const Attack& attack : kAttacks) {
        const Posed strike(rig, attack.name, HitTimes(Animation(attack.name)).at(0));
        EXPECT_GT(strike.Extent().maxX, guard.maxX + 1.0f) << attack.name;
        EXPECT_GT(strike.Centre("eye").x, strike.Centre("ear").x) << attack.name << " looks away";
    }
}

TEST_P(RigAssets, TimingsFitEveryShippedLevel) {
    const std::array<std::string_view, 4> comboSteps{"Atk_Combo_0", "Atk_Combo_7", "Atk_Combo_2", "Atk_Combo_3"};
    const std::array<std::string_view, 3> teleportAttacks{"Atk_Combo_1", "Atk_Combo_4", "Atk_Combo_5"};
    const auto hitOf = [&](std::string_view name) { return HitTimes(Animation(name)).at(0); };
    const std::vector<aura::CharacterInfo> levels = ShippedLevels();
    for (const aura::CharacterInfo& info : levels) {
        const std::string& level = info.animatorController;
        for (std::size_t step = 0; step < comboSteps.size(); ++step) {
            // A chained step replaces the animation, closing the collider: the hit must come first.
            EXPECT_LT(hitOf(comboSteps[step]), info.atkData.at(step).changeTime) << level << " " << comboSteps[step];
        }
        for (const auto name : teleportAttacks) {
            EXPECT_LT(info.dashStateData.waitTime + hitOf(name), info.dashStateData.endTime) << level << " " << name;
        }
        EXPECT_LT(hitOf("Atk_Strong_Dash"), info.superMoveData.moveTime) << level;
        EXPECT_LT(hitOf("Atk_Strong_1"), info.superMoveData.endAtkTime) << level;
        EXPECT_LT(hitOf("Counter_prepare"), info.counterStateData.moveTime) << level;
    }
    EXPECT_FALSE(levels.empty()) << "no combat data to check against";
}

INSTANTIATE_TEST_SUITE_P(, RigAssets, ::testing::ValuesIn(ShippedRigFiles()),
                         [](const ::testing::TestParamInfo<fs::path>& info) { return info.param.stem().string(); });

}  // namespace
