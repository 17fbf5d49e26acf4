/*
 * Checks how a fighter moves and turns: the ground and wall contact flags, the clamping to the
 * stage, the attack move that stops before the opponent, and the facing with what hangs on it.
 * Most cases place the fighter by hand and call the mover directly; those that test input start
 * the fight and feed scripted axes through whole frames. Contact flags and facing are not live:
 * they are refreshed by UpdateCollisionState and UpdateFacingEnemy, so each has to be called after
 * a position changes and before it is read.
 */
#include "fight_fixture.hpp"

namespace fighter_testing {
namespace {

class FighterMove : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        BuildFight();
    }
    // Setting the transform moves the fighter past the mover, so the contact state is refreshed
    // here; otherwise it would still describe the old place.
    void PlaceAt(Vec3 p) {
        player->transform().SetPosition(p);
        Mover().UpdateCollisionState();
    }
};

TEST_F(FighterMove, GroundContactHasATwoUnitMargin) {
    // The height of the fighter's centre when its collider just touches the ground. A gap of
    // exactly 2 counts as airborne, and 1.99 as contact.
    const float rest = map->ground + Mover().colliderSize.y / 2.0f;
    PlaceAt({0.0f, rest + 2.0f, 0.0f});
    EXPECT_FALSE(Mover().isGrounded());
    PlaceAt({0.0f, rest + 1.99f, 0.0f});
    EXPECT_TRUE(Mover().isGrounded());
    EXPECT_TRUE(Mover().becameGroundedThisFrame());
    Mover().UpdateCollisionState();
    EXPECT_FALSE(Mover().becameGroundedThisFrame()) << "already on the ground last frame";
}

TEST_F(FighterMove, MovesAreClampedToTheStage) {
    const float half = 15.0f;
    PlaceAt({map->left + half + 5.0f, 0.0f, 0.0f});
    // From left + 20 this would end at left - 30; the clamp holds the centre half a width, 15,
    // inside the edge. Vertically the margin is 30.
    Mover().move({-50.0f, 0.0f});
    EXPECT_FLOAT_EQ(player->transform().Position().x, map->left + half);
    PlaceAt({map->left + half - 10.0f, 0.0f, 0.0f});
    // Starts at left + 5, already too far out, so even a move to the left ends further right, at
    // left + 15.
    Mover().move({-1.0f, 0.0f});
    EXPECT_FLOAT_EQ(player->transform().Position().x, map->left + half) << "pushed back inside";
    Mover().move({0.0f, -1000.0f});
    EXPECT_FLOAT_EQ(player->transform().Position().y, map->ground + 30.0f);
    Mover().move({0.0f, 1000.0f});
    EXPECT_FLOAT_EQ(player->transform().Position().y, map->sky - 30.0f);
}

TEST_F(FighterMove, HoldingLeftFliesToTheWallAndStops) {
    StartFight();
    script.AxisAt(Frame(), "Horizontal", -1.0f);
    Step(150);
    EXPECT_EQ(player->stateID(), aura::StateID::MoveStateID);
    EXPECT_FLOAT_EQ(player->transform().Position().x, map->left + 15.0f);
    EXPECT_FLOAT_EQ(player->moveState->_velocity.x, 0.0f) << "a clamped move loses its speed";
    EXPECT_TRUE(Mover().hitWall());
}

TEST_F(FighterMove, DiagonalInputIsNormalised) {
    StartFight();
    script.AxisAt(Frame(), "Horizontal", 1.0f);
    script.AxisAt(Frame(), "Vertical", 1.0f);
    Step();
    // Both axes at 1 have length 1.4142; scaled back to length 1, each is 0.7071.
    EXPECT_NEAR(player->inputCtr.moveX, 0.7071f, 1e-4f);
    EXPECT_NEAR(player->inputCtr.moveY, 0.7071f, 1e-4f);
}

TEST_F(FighterMove, AttackMoverStopsHalfAWidthShortOfTheOpponent) {
    engine->Step();  // colliders take their places
    PlaceAt({0.0f, 0.0f, 0.0f});
    Mover().moveATK({200.0f, 0.0f});
    // The opponent's body face is at 100 - 15; the fighter's centre stops 15 before it.
    EXPECT_NEAR(player->transform().Position().x, 100.0f - 15.0f - 15.0f, 1e-3f);
    const float x = player->transform().Position().x;
    Mover().moveATK({5.0f, 0.0f});
    EXPECT_FLOAT_EQ(player->transform().Position().x, x) << "already within a half-width: no move";
}

TEST_F(FighterMove, DashOffsetsHaveLengthTwenty) {
    // Asked fifty times, so the length is shown to hold whatever direction comes back.
    for (int i = 0; i < 50; ++i) EXPECT_NEAR(Mover().CalDashPosition({}).Length(), 20.0f, 1e-4f);
}

TEST_F(FighterMove, FacingFollowsTheOpponent) {
    PlaceAt({map->left + 100.0f, map->ground + 30.0f, 0.0f});
    player->UpdateFacingEnemy();
    EXPECT_TRUE(player->isFacingRight);
    EXPECT_FLOAT_EQ(player->bodyTrans->localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(player->bodyTrans->Rotation(), 0.0f) << "grounded bodies stay upright";
    EXPECT_EQ(player->GetAtkDirection(), Vec3(1.0f, 0.0f, 0.0f));

    opponent->transform().SetPosition({map->left + 50.0f, map->ground + 80.0f, 0.0f});
    PlaceAt({map->left + 100.0f, 30.0f, 0.0f});
    player->UpdateFacingEnemy();
    EXPECT_FALSE(player->isFacingRight);
    EXPECT_FLOAT_EQ(player->bodyTrans->localScale.x, -1.0f);
    // In the air the mirrored body's x axis points away from the opponent (down-right here).
    const Vec3 toOpponent = player->GetOpDirection();
    // The mirrored body looks along its negative x axis, so the angle is taken from the reversed
    // direction. For an opponent at (-0.6, 0.8) that is atan2(-0.8, 0.6), about -53 degrees.
    const float expected = std::atan2(-toOpponent.y, -toOpponent.x) * platform::kRadToDeg;
    EXPECT_NEAR(player->bodyTrans->Rotation(), expected, 1e-3f);
    EXPECT_NEAR((player->GetAtkDirection() - toOpponent).Length(), 0.0f, 1e-5f);
}

TEST_F(FighterMove, SpawnOffsetsMirrorWithTheFacing) {
    PlaceAt({0.0f, 0.0f, 0.0f});
    player->UpdateFacingEnemy();
    EXPECT_NEAR(player->CalculatorSpawnPosition({10.0f, 5.0f, 0.0f}).x, 10.0f, 1e-4f);
    opponent->transform().SetPosition({-100.0f, 0.0f, 0.0f});
    // The offset follows the stored facing, so moving the opponent alone would not mirror it.
    player->UpdateFacingEnemy();
    EXPECT_NEAR(player->CalculatorSpawnPosition({10.0f, 5.0f, 0.0f}).x, -10.0f, 1e-4f);
}

}  // namespace
}  // namespace fighter_testing
