/*
 * Checks how the animator ties animations to hits: first the lookup from animation name to hit
 * index, then a running fight in which a combo animation opens the attack collider and the next
 * animation closes it. The fight tests step the engine between calls, since the collider follows
 * the progress of the animation and not the PlayAnimation call alone.
 */
#include "fight_fixture.hpp"

#include "data/animation_index.hpp"
#include "fighter/rig_animator.hpp"

namespace fighter_testing {
namespace {

using aura::HitDataIndexName;
using aura::RigAnimator;

TEST(FighterRigAnimator, EveryAttackingAnimationOpensItsHit) {
    // The number in a name is no guide to the index: Atk_Combo_7 is the second combo hit, and
    // Atk_Combo_1, 4 and 5 all share DASH_ATK.
    const std::pair<std::string_view, HitDataIndexName> table[] = {
        {"Atk_Combo_0", HitDataIndexName::ATK_COMBO_1},    {"Atk_Combo_7", HitDataIndexName::ATK_COMBO_2},
        {"Atk_Combo_2", HitDataIndexName::ATK_COMBO_3},    {"Atk_Combo_3", HitDataIndexName::ATK_COMBO_4},
        {"Atk_Strong_1", HitDataIndexName::SUPER_ATK_1},   {"Atk_Strong_Dash", HitDataIndexName::SUPER_ATK_PUSH},
        {"Atk_Combo_1", HitDataIndexName::DASH_ATK},       {"Atk_Combo_4", HitDataIndexName::DASH_ATK},
        {"Atk_Combo_5", HitDataIndexName::DASH_ATK},       {"Counter_prepare", HitDataIndexName::COUNTER_ATK},
    };
    for (const auto& [animation, index] : table) EXPECT_EQ(RigAnimator::HitIndexOf(animation), index) << animation;
    EXPECT_EQ(RigAnimator::HitIndexOf("idle_3_1"), std::nullopt);
    // A name added to HIT_EVENT_NAMES without a hit index fails here.
    for (std::string_view name : aura::AnimationIndex::HIT_EVENT_NAMES) EXPECT_TRUE(RigAnimator::HitIndexOf(name)) << name;
}

class FighterRig : public FightFixture {};

TEST_F(FighterRig, PlayingTheCurrentAnimationKeepsItRunning) {
    BuildFight();
    StartFight();
    Step(5);
    platform::SkeletonAnimation& skeleton = *player->animator->skeleton.Get();
    ASSERT_EQ(skeleton.AnimationName(), "idle_3_1");
    // Five frames have run by now, so a restart would show as a track time that drops below this
    // value after the single step that follows.
    const double time = skeleton.State().TrackTime(0);
    player->PlayAnimation("idle_3_1");
    Step();
    EXPECT_GT(skeleton.State().TrackTime(0), time);
}

TEST_F(FighterRig, TheComboHitOpensTheColliderOnceAndTheNextStartClosesIt) {
    BuildFight();
    StartFight();
    Step();
    GameObject* collider = player->animator->mAttackCollider.Get();
    ASSERT_NE(collider, nullptr);
    EXPECT_FALSE(collider->activeSelf());
    player->PlayAnimation("Atk_Combo_0");
    bool opened = false;
    // The hit opens part way through the animation, so the loop polls frame by frame and stops at
    // the first open one; 30 frames bound the wait.
    for (int i = 0; i < 30 && !opened; ++i) {
        Step();
        opened = collider->activeSelf();
    }
    EXPECT_TRUE(opened);
    EXPECT_EQ(player->currentHitDataIndex, HitDataIndexName::ATK_COMBO_1);
    player->PlayAnimation("Block");
    Step();
    EXPECT_FALSE(collider->activeSelf());
}

}  // namespace
}  // namespace fighter_testing
