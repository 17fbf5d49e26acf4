// The combat data the game ships: every level of every roster fighter loads and keeps the promises
// the fighter states rely on.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/character_info.hpp"
#include "platform/resource/resources.hpp"
#include "support/log_capture.hpp"
#include "support/test_engine.hpp"

namespace aura {
namespace {

using Json = nlohmann::ordered_json;

// Holds the shipped combat data to rules that loading alone does not enforce. One test walks the
// asset folder and checks each level for timing order, affordable costs, and the hits in this
// table and sounds a fighter needs. The other walks the roster file, loads the levels it lists and
// compares each with the one before it. Counting the loaded levels against the folder ties the two
// views together. Both tests finish by requiring that no error was logged.
constexpr HitDataIndexName kDealtHits[] = {
    HitDataIndexName::ATK_COMBO_1,     HitDataIndexName::ATK_COMBO_2,    HitDataIndexName::ATK_COMBO_3,
    HitDataIndexName::ATK_COMBO_4,     HitDataIndexName::NORMAL_MOVE,    HitDataIndexName::ULTIMATE_MOVE_0,
    HitDataIndexName::SUPER_ATK_1,     HitDataIndexName::SUPER_ATK_PUSH, HitDataIndexName::DASH_ATK,
    HitDataIndexName::COUNTER,         HitDataIndexName::COUNTER_ATK,    HitDataIndexName::ULTIMATE_MOVE_1,
    HitDataIndexName::ULTIMATE_MOVE_LOSE,
};

bool HasSound(const CharacterInfo& info, SoundIndex index) {
    for (const SoundData& sound : info.soundData) {
        if (sound.soundIndex == index) return true;
    }
    return false;
}

/// Every sound a fighter's states and effects play, besides the ones its own records name.
std::set<SoundIndex> SoundsPlayed(const CharacterInfo& info) {
    // Starts from the sounds played whatever the data says; those named by the super move, the
    // combo steps and the hits are added below. The set drops repeats.
    std::set<SoundIndex> sounds{SoundIndex::TELEPORT,       SoundIndex::JUMP,          SoundIndex::NORMAL_SKILL,
                                SoundIndex::FINAL_SKILL_CHARGE, SoundIndex::FINAL_SKILL_LAUNCH,
                                SoundIndex::TRANSFORM,      SoundIndex::COUNTER,       SoundIndex::GROUND_SMASH,
                                SoundIndex::HIT_3,          SoundIndex::KI_CHARGE_START, SoundIndex::KI_CHARGE_LOOP};
    sounds.insert(info.superMoveData.pushSound);
    sounds.insert(info.superMoveData.atkSound);
    for (const AtkStateData& step : info.atkData) sounds.insert(step.atkSound);
    for (const HitData& hit : info.hitDataList) sounds.insert(hit.hitSound);
    // None means that a record plays no sound, so leaving it in would demand an entry for it in
    // soundData.
    sounds.erase(SoundIndex::None);
    return sounds;
}

class CharacterInfoShipped : public ::testing::Test {
protected:
    std::unique_ptr<platform::Engine> engine_ = testing_support::MakeHeadlessEngine();
    testing_support::LogCapture log_;
};

TEST_F(CharacterInfoShipped, EveryAssetLoadsAndKeepsThePromisesOfTheStates) {
    const std::vector<std::string> paths = engine_->Assets().ListJson("CharacterInfo");
    // With an empty list the loop would check nothing and the test would pass.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        // Adds the asset path to failures inside this iteration, as the messages below do not name
        // the level.
        SCOPED_TRACE(path);
        // Load wants the bare name, so the folder is cut off: CharacterInfo/Ardan_1 becomes
        // Ardan_1. A path without a slash would stay whole, since npos + 1 wraps to 0.
        const auto info = CharacterInfo::Load(engine_->Assets(), path.substr(path.find('/') + 1));
        ASSERT_TRUE(info.has_value());

        ASSERT_GE(info->atkData.size(), 4u);
        for (std::size_t step = 0; step < info->atkData.size(); ++step) {
            const AtkStateData& atk = info->atkData[step];
            // Chaining opens at changeTime, so it has to come strictly before the step ends.
            // Movement, checked next, may last exactly as long as the step.
            EXPECT_LT(atk.changeTime, atk.endTime) << "step " << step << " could never chain";
            EXPECT_LE(atk.moveTime, atk.endTime) << "step " << step;
            EXPECT_GT(atk.spdMax, 0.0f) << "step " << step;
        }
        for (HitDataIndexName index : kDealtHits) {
            EXPECT_NE(info->GetHitData(index), nullptr) << "missing hit " << HitDataIndexNameName(index);
        }
        for (SoundIndex sound : SoundsPlayed(*info)) {
            EXPECT_TRUE(HasSound(*info, sound)) << "missing sound " << SoundIndexName(sound);
        }

        const UltimateMoveData& beam = info->ultimateMoveData;
        // With a gauge of 110.5 the cost must exceed 55.25. The next line allows it to equal the
        // full gauge but not to pass it, or the move could never be paid for.
        EXPECT_GT(beam.kiCost, info->maxKI / 2) << "the beam must cost most of a gauge";
        EXPECT_LE(beam.kiCost, info->maxKI);
        // The projectile has to be created before the move ends; the normal move is held to the
        // same rule below.
        EXPECT_LT(beam.projectile.timeCreate, beam.endTime);
        EXPECT_FALSE(beam.projectile.fxTemplate.empty());
        EXPECT_LT(info->normalMoveData.projectile.timeCreate, info->normalMoveData.endTime);
        EXPECT_LT(info->normalMoveData.kiCost, info->maxKI);
        EXPECT_LT(info->dashStateData.changeTime, info->dashStateData.endTime);
        EXPECT_LE(info->superMoveData.moveTime, info->superMoveData.endMoveTime);
    }
    EXPECT_EQ(log_.Count(platform::LogLevel::Error), 0);
}

TEST_F(CharacterInfoShipped, EveryRosterLevelExistsAndHigherLevelsAreStronger) {
    // The roster lies outside the asset folder, in a tools directory beside it, so it is opened as
    // a plain file and not through Assets().
    const std::filesystem::path roster = engine_->Assets().AssetRoot().parent_path() / "tools/gen-roster/roster.json";
    std::ifstream in(roster);
    ASSERT_TRUE(in) << roster;
    // With exceptions turned off, bad JSON yields a discarded value. It contains no "fighters", so
    // the next line reports it.
    const Json json = Json::parse(in, nullptr, false);
    ASSERT_TRUE(json.contains("fighters") && json["fighters"].is_array());
    const Json& fighters = json["fighters"];
    ASSERT_EQ(fighters.size(), 37u);

    std::set<std::string> names;
    std::size_t levelAssets = 0;
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        const Json& fighter = fighters[i];
        const std::string name = fighter.value("name", "");
        SCOPED_TRACE(name);
        // The fallback of -1 equals no position, so a fighter without an index fails as well as
        // one out of order.
        EXPECT_EQ(fighter.value("index", -1), static_cast<int>(i));
        EXPECT_TRUE(names.insert(name).second) << "duplicate fighter name";
        ASSERT_TRUE(fighter["levels"].is_array());
        ASSERT_GE(fighter["levels"].size(), 1u);
        ASSERT_LE(fighter["levels"].size(), 4u);

        // Declared inside the fighter loop, so it starts empty for each fighter and levels are
        // never compared across two of them.
        std::optional<CharacterInfo> lower;
        for (const Json& level : fighter["levels"]) {
            const std::string asset = level.get<std::string>();
            EXPECT_EQ(asset.find(','), std::string::npos) << "level names are joined by commas in the table";
            const auto info = CharacterInfo::Load(engine_->Assets(), asset);
            ASSERT_TRUE(info.has_value()) << asset;
            ++levelAssets;
            EXPECT_EQ(info->fighterName, name);
            // The first level has nothing below it. From the second on, HP and KI must rise
            // strictly, while the damage of the last combo hit may stay the same.
            if (lower) {
                EXPECT_GT(info->maxHP, lower->maxHP) << asset;
                EXPECT_GT(info->maxKI, lower->maxKI) << asset;
                EXPECT_GE(info->GetHitData(HitDataIndexName::ATK_COMBO_4)->dame,
                          lower->GetHitData(HitDataIndexName::ATK_COMBO_4)->dame)
                    << asset;
                // A level change hands the new clips to the sources made for the first level.
                ASSERT_EQ(info->soundData.size(), lower->soundData.size()) << asset;
                // Compared position by position: the same sounds in another order would fail,
                // because clips are handed over by place in the list.
                for (std::size_t s = 0; s < info->soundData.size(); ++s) {
                    EXPECT_EQ(info->soundData[s].soundIndex, lower->soundData[s].soundIndex) << asset;
                }
            }
            lower = info;
        }
    }
    EXPECT_EQ(names.count("Boss15"), 1u) << "the seasonal gift fighter is found by this name";
    // Each listed level adds one to the count, so an asset that no fighter lists leaves the sum
    // short of the folder's total.
    EXPECT_EQ(levelAssets, engine_->Assets().ListJson("CharacterInfo").size()) << "an asset no fighter uses";
    EXPECT_EQ(log_.Count(platform::LogLevel::Error), 0);
}

}  // namespace
}  // namespace aura
