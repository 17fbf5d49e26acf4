// The after-image trail as the fighter's moves drive it: lunges trail in the level's ghost colour, and a
// teleport leaves one image where the fighter vanished.
#include "fight_fixture.hpp"
#include "fighter/effect_pool.hpp"
#include "fighter/ghost_effect.hpp"

namespace fighter_testing {
namespace {

// Drives the fighter through real moves in a fight and checks the after-images its ghost effect
// leaves behind. Start builds and starts the fight, runs one frame and fetches the player's
// effect, so it has to come before anything that uses ghost. Tap scripts a control for the current
// frame and runs that frame, so the checks right after it see the move's first frame.
class GhostTrail : public FightFixture {
protected:
    void Start() {
        BuildFight();
        StartFight();
        Step();
        ghost = player->ghostEffect.Get();
        ASSERT_NE(ghost, nullptr);
    }
    aura::Color GhostColour() const { return player->currentPowerData().ghostColor; }
    void Tap(std::string_view control) {
        script.TapAt(Frame(), control);
        Step();
    }

    aura::GhostEffect* ghost = nullptr;
};

TEST_F(GhostTrail, ALungeTrailsInTheLevelsGhostColourFromItsFirstFrame) {
    Start();
    Tap("ATK");
    ASSERT_EQ(player->stateID(), aura::StateID::AtkComboStateID);
    ASSERT_EQ(ghost->Trail().size(), 1u) << "the lunge's first frame already shows an after-image";
    EXPECT_EQ(ghost->Trail().front()->Tint(), GhostColour());
    Step(3);
    EXPECT_EQ(ghost->Trail().size(), 2u);
}

TEST_F(GhostTrail, ATeleportLeavesOneAfterImageWhereThePlayerStood) {
    Start();
    opponent->canBeDashAtk = true;
    player->SetKI(player->maxKI);
    const Vec3 before = player->transform().Position();
    Tap("TELEPORT");
    ASSERT_EQ(player->stateID(), aura::StateID::DashStateID);
    // The position is compared exactly, so the loop ends on the first frame that moves the player.
    // The guard fails the test after 60 frames instead of letting it loop for ever.
    for (int guard = 0; player->transform().Position() == before; ++guard) {
        ASSERT_LT(guard, 60) << "the teleport never happened";
        EXPECT_TRUE(ghost->Trail().empty()) << "nothing is left behind before the fighter goes";
        Step();
    }
    const auto trail = ghost->Trail();
    ASSERT_EQ(trail.size(), 1u);
    EXPECT_TRUE(trail.front()->HasImage());
    EXPECT_NEAR(trail.front()->transform().Position().x, before.x, 40.0f) << "left at the departure point";
    EXPECT_EQ(trail.front()->Tint().a, GhostColour().a);
    EXPECT_FALSE(ghost->IsRunning());
    // The wait is computed from the effect's own settings, so it follows them if they change.
    Step(ghost->spawnInterval * ghost->trailLength);
    EXPECT_TRUE(ghost->Trail().empty());
}

}  // namespace
}  // namespace fighter_testing
