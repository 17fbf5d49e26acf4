// Reading combat data: every member lands in its field, optional members fall back to their
// defaults, and hits are found by index.
#include <gtest/gtest.h>

#include "data/character_info.hpp"
#include "platform/resource/resources.hpp"
#include "support/log_capture.hpp"
#include "support/test_engine.hpp"

namespace aura {
namespace {

// Checks how combat data travels from a JSON asset into a CharacterInfo, and how hits are then
// looked up in it. The fixture supplies two sources: test assets written to cover complete and
// minimal data, and the engine's own assets for one shipped level. Most tests load an asset by
// name, stop if nothing came back, and compare fields. The lookup tests work on the hit list,
// either loaded or filled by hand through MakeHit, where order and absence decide the result.
HitData MakeHit(HitDataIndexName index, int dame) {
    HitData hit;
    hit.index = index;
    hit.dame = dame;
    return hit;
}

// Members are built in the order they stand and destroyed in reverse. The engine has to stay first
// because fixtures_ is constructed from a reference to it.
class CharacterInfoLoad : public ::testing::Test {
protected:
    std::unique_ptr<platform::Engine> engine_ = testing_support::MakeHeadlessEngine();
    // Rooted at the test data directory, apart from engine_->Assets(), which serves the shipped
    // assets.
    platform::Resources fixtures_{*engine_, TEST_DATA_DIR};
    testing_support::LogCapture log_;
};

TEST_F(CharacterInfoLoad, ReadsEveryMemberOfACompleteAsset) {
    const auto info = CharacterInfo::Load(fixtures_, "Complete");
    // Stops the test here on failure, because reading through an empty optional below would be
    // undefined behaviour.
    ASSERT_TRUE(info.has_value());
    // A value alone is not enough: the load must also have logged no error.
    EXPECT_EQ(log_.Count(platform::LogLevel::Error), 0);

    EXPECT_EQ(info->fighterName, "Testwright");
    EXPECT_EQ(info->animatorController, "Testwright_skin");
    EXPECT_EQ(info->maxHP, 1234);
    EXPECT_EQ(info->def, 7);
    // Values such as 0.14 have no exact binary form, so floats are compared with a tolerance of a
    // few units in the last place.
    EXPECT_FLOAT_EQ(info->maxKI, 110.5f);
    EXPECT_FLOAT_EQ(info->moveSpd.x, 151.5f);
    EXPECT_FLOAT_EQ(info->moveSpd.y, 101.5f);
    // This colour is given with four components, so its alpha of 0.4 has to come from the asset;
    // the next one leaves alpha to be filled in.
    EXPECT_EQ(info->kiColor, Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(info->ghostColor, Color(0.5f, 0.6f, 0.7f, 1.0f)) << "three components mean full alpha";

    const NormalMoveData& blast = info->normalMoveData;
    EXPECT_EQ(blast.projectile.fxTemplate, "fx_ki_blast");
    EXPECT_FLOAT_EQ(blast.projectile.timeCreate, 0.14f);
    EXPECT_TRUE(blast.projectile.isAutoDestroy);
    EXPECT_EQ(blast.particleFx.fxTemplate, "fx_hand_flash");
    EXPECT_FLOAT_EQ(blast.particleFx.offset.x, 24.0f);
    EXPECT_FLOAT_EQ(blast.particleFx.offset.y, 5.0f);
    EXPECT_FLOAT_EQ(blast.particleFx.offset.z, 1.0f);
    EXPECT_FALSE(blast.particleFx.isAutoDestroy);
    EXPECT_FLOAT_EQ(blast.endTime, 0.42f);
    EXPECT_FLOAT_EQ(blast.kiCost, 10.5f);

    const UltimateMoveData& beam = info->ultimateMoveData;
    EXPECT_EQ(beam.projectile.fxTemplate, "fx_beam");
    // The size is asserted before indexing, as reading entry 1 of a shorter vector would be
    // undefined. The other lists below follow the same order.
    ASSERT_EQ(beam.prepareFx.size(), 2u);
    EXPECT_FLOAT_EQ(beam.prepareFx[1].timeCreate, 0.5f);
    EXPECT_TRUE(beam.prepareFx[1].isAutoDestroy);
    ASSERT_EQ(beam.auraFx.size(), 1u);
    EXPECT_EQ(beam.auraFx[0].fxTemplate, "fx_aura");
    EXPECT_FLOAT_EQ(beam.endTime, 3.2f);
    EXPECT_FLOAT_EQ(beam.chargeEnergyTime, 0.9f);
    EXPECT_FLOAT_EQ(beam.pushSpeed, 41.0f);
    EXPECT_FLOAT_EQ(beam.kiCost, 80.5f);

    const SuperMoveData& dash = info->superMoveData;
    EXPECT_EQ(dash.pushSound, SoundIndex::JUMP);
    EXPECT_EQ(dash.atkSound, SoundIndex::ATK_3);
    EXPECT_FLOAT_EQ(dash.moveTime, 0.4f);
    EXPECT_FLOAT_EQ(dash.endMoveTime, 0.65f);
    EXPECT_FLOAT_EQ(dash.endAtkTime, 0.55f);
    EXPECT_FLOAT_EQ(dash.spdMax, 650.0f);
    EXPECT_FLOAT_EQ(dash.friction, 3.0f);

    EXPECT_FLOAT_EQ(info->chargeEnergyData.recoverySpd, 28.0f);
    EXPECT_FLOAT_EQ(info->chargeEnergyData.waitTime, 0.3f);
    EXPECT_FLOAT_EQ(info->chargeEnergyData.tranformTime, 1.3f);

    ASSERT_EQ(info->atkData.size(), 4u);
    // The last of the four steps is inspected, which shows that the list is read through to its
    // end with each value in its own field.
    EXPECT_FLOAT_EQ(info->atkData[3].spdMax, 430.0f);
    EXPECT_EQ(info->atkData[3].atkSound, SoundIndex::ATK_3);
    EXPECT_FLOAT_EQ(info->atkData[3].friction, 2003.0f);
    EXPECT_FLOAT_EQ(info->atkData[3].moveTime, 0.23f);
    EXPECT_FLOAT_EQ(info->atkData[3].endTime, 0.47f);
    EXPECT_FLOAT_EQ(info->atkData[3].changeTime, 0.26f);

    const CounterStateData& counter = info->counterStateData;
    EXPECT_FLOAT_EQ(counter.spd, 220.0f);
    EXPECT_FLOAT_EQ(counter.moveTime, 0.15f);
    EXPECT_FLOAT_EQ(counter.friction, 0.8f);
    EXPECT_FLOAT_EQ(counter.endTime, 0.55f);
    EXPECT_FLOAT_EQ(counter.counterTime, 0.65f);
    ASSERT_EQ(counter.projectile.size(), 1u);
    EXPECT_EQ(counter.projectile[0].fxTemplate, "fx_counter_ki");
    ASSERT_EQ(counter.particleFx.size(), 1u);
    EXPECT_EQ(counter.particleFx[0].fxTemplate, "fx_counter");

    EXPECT_FLOAT_EQ(info->dashStateData.waitTime, 0.12f);
    EXPECT_FLOAT_EQ(info->dashStateData.changeTime, 0.3f);
    EXPECT_FLOAT_EQ(info->dashStateData.endTime, 0.5f);
    EXPECT_FLOAT_EQ(info->dashStateData.kiCost, 8.0f);

    // The fourteen entries include a second ATK_COMBO_1, kept by loading and relied on by the test
    // of GetHitData below.
    ASSERT_EQ(info->hitDataList.size(), 14u);
    const HitData& second = info->hitDataList[1];
    EXPECT_EQ(second.index, HitDataIndexName::ATK_COMBO_2);
    EXPECT_EQ(second.hitType, HitType::Hard);
    EXPECT_EQ(second.hitDirection, HitDirection::Vertical);
    EXPECT_EQ(second.dame, 11);
    EXPECT_EQ(second.hitFx, "fx_hit_1");
    EXPECT_EQ(second.hitSound, SoundIndex::HIT_2);
    EXPECT_FLOAT_EQ(second.pushForce, 101.0f);
    EXPECT_FLOAT_EQ(second.friction, 3.0f);
    EXPECT_FLOAT_EQ(second.stunTime, 0.51f);
    EXPECT_FLOAT_EQ(second.moveTime, 0.26f);
    // The two flags hold opposite values, so swapping them while reading would fail here.
    EXPECT_FALSE(second.canCounter);
    EXPECT_TRUE(second.canBreakBlock);
    // Together with the entry above, this covers two hit types and two directions, so a reader
    // that gave one fixed value would be caught.
    EXPECT_EQ(info->hitDataList[2].hitType, HitType::Broken);
    EXPECT_EQ(info->hitDataList[2].hitDirection, HitDirection::None);

    ASSERT_EQ(info->soundData.size(), 2u);
    EXPECT_EQ(info->soundData[1].soundIndex, SoundIndex::KI_CHARGE_LOOP);
    EXPECT_EQ(info->soundData[1].clip, "sfx_ki_charge_loop");
    EXPECT_FLOAT_EQ(info->soundData[1].volume, 0.6f);
    EXPECT_FLOAT_EQ(info->soundData[1].pitch, 0.9f);
    EXPECT_TRUE(info->soundData[1].isLoop);
}

TEST_F(CharacterInfoLoad, OptionalMembersTakeTheirDefaults) {
    const auto info = CharacterInfo::Load(fixtures_, "RequiredOnly");
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(log_.Count(platform::LogLevel::Error), 0);

    EXPECT_EQ(info->def, 0);
    EXPECT_EQ(info->kiColor, Color::White());
    // The two colours have different defaults: kiColor is opaque white, ghostColor is white at
    // half alpha.
    EXPECT_EQ(info->ghostColor, Color::White().WithAlpha(0.5f));
    EXPECT_TRUE(info->normalMoveData.particleFx.fxTemplate.empty()) << "no hand flash";
    EXPECT_EQ(info->normalMoveData.projectile.offset, Vec3{});
    EXPECT_FALSE(info->normalMoveData.projectile.isAutoDestroy);
    EXPECT_TRUE(info->ultimateMoveData.prepareFx.empty());
    EXPECT_TRUE(info->ultimateMoveData.auraFx.empty());
    // A sound left out becomes None, which is an enumerator like the others, so callers need no
    // separate test for absence.
    EXPECT_EQ(info->superMoveData.pushSound, SoundIndex::None);
    EXPECT_EQ(info->atkData[0].atkSound, SoundIndex::None);
    EXPECT_TRUE(info->counterStateData.projectile.empty());
    EXPECT_TRUE(info->hitDataList[0].hitFx.empty());
    EXPECT_EQ(info->hitDataList[0].hitSound, SoundIndex::None);
    // An entry without a clip stays in the list: it is read with an empty clip name, full volume
    // and normal pitch.
    ASSERT_EQ(info->soundData.size(), 1u);
    EXPECT_TRUE(info->soundData[0].clip.empty());
    EXPECT_FLOAT_EQ(info->soundData[0].volume, 1.0f);
    EXPECT_FLOAT_EQ(info->soundData[0].pitch, 1.0f);
    EXPECT_FALSE(info->soundData[0].isLoop);
}

TEST_F(CharacterInfoLoad, ReadsAShippedLevel) {
    const auto info = CharacterInfo::Load(engine_->Assets(), "Ardan_1");
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(log_.Count(platform::LogLevel::Error), 0);
    // The raw JSON supplies the expected HP and KI, so rebalancing this level does not break the
    // test. Load takes the bare level name, while LoadJson needs the folder in front.
    const nlohmann::ordered_json* raw = engine_->Assets().LoadJson("CharacterInfo/Ardan_1");
    ASSERT_NE(raw, nullptr);

    EXPECT_EQ(info->fighterName, "Ardan");
    EXPECT_EQ(info->animatorController, "Ardan_1");
    EXPECT_EQ(info->maxHP, (*raw)["maxHP"].get<int>());
    EXPECT_FLOAT_EQ(info->maxKI, (*raw)["maxKI"].get<float>());
    EXPECT_EQ(info->atkData.size(), 4u);
    EXPECT_EQ(info->normalMoveData.projectile.fxTemplate, "fx_ki_blast");
    EXPECT_EQ(info->ultimateMoveData.projectile.fxTemplate, "fx_beam");

    const HitData* finisher = info->GetHitData(HitDataIndexName::ATK_COMBO_4);
    ASSERT_NE(finisher, nullptr);
    EXPECT_EQ(finisher->hitType, HitType::Hard);
    // ULTIMATE_MOVE_1 is the repeated tick and ULTIMATE_MOVE_0 the beam's main hit, which must
    // deal more damage than one tick.
    const HitData* tick = info->GetHitData(HitDataIndexName::ULTIMATE_MOVE_1);
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(tick->hitDirection, HitDirection::None) << "the beam's five ticks must not shake the camera";
    const HitData* beam = info->GetHitData(HitDataIndexName::ULTIMATE_MOVE_0);
    ASSERT_NE(beam, nullptr);
    EXPECT_GT(beam->dame, tick->dame);
}

TEST_F(CharacterInfoLoad, GetHitDataGivesTheFirstEntryOfAnIndex) {
    const auto info = CharacterInfo::Load(fixtures_, "Complete");
    ASSERT_TRUE(info.has_value());
    const HitData* first = info->GetHitData(HitDataIndexName::ATK_COMBO_1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->dame, 10) << "the later duplicate deals 999";
    // The result points into hitDataList itself and is no copy, so it is valid only while the info
    // lives and the list is not reallocated.
    EXPECT_EQ(first, &info->hitDataList.front());
}

TEST_F(CharacterInfoLoad, GetHitDataGivesNoneForAnIndexTheLevelLacks) {
    // Built by hand with a single hit, so that what is absent is known without an asset.
    CharacterInfo info;
    info.hitDataList.push_back(MakeHit(HitDataIndexName::DASH_ATK, 30));
    EXPECT_EQ(info.GetHitData(HitDataIndexName::SUPER_ATK_2), nullptr);
    // NONE gets no special treatment from the caller's side: no entry carries it, so the answer is
    // null as for another missing index.
    EXPECT_EQ(info.GetHitData(HitDataIndexName::NONE), nullptr);
    // An empty list must give null too. The temporary is gone after this line, which is harmless
    // as only null is expected.
    EXPECT_EQ(CharacterInfo{}.GetHitData(HitDataIndexName::DASH_ATK), nullptr);
    ASSERT_NE(info.GetHitData(HitDataIndexName::DASH_ATK), nullptr);
    EXPECT_EQ(info.GetHitData(HitDataIndexName::DASH_ATK)->dame, 30);
}

}  // namespace
}  // namespace aura
