// The asset validator: clean on the shipped assets, and one exact sentence for each kind of breakage in a
// private copy of them.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "asset_validator.hpp"
#include "data/animation_index.hpp"
#include "support/log_capture.hpp"
#include "support/temp_dir.hpp"

namespace aura {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Damages a temporary copy of the shipped assets, runs AssetValidator over it and compares the
// sentences it returns. Edit reads a file, hands the parsed JSON to the test's change and writes
// it back; Run then validates the folder as it stands, so all damage must be done before it.
// ElementsAre pins the full list and its order, while Contains is used where one change can break
// several rules. Record numbers, names and prices in the expected text come from the shipped data,
// so editing that data can require changes here.
Json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // A file that cannot be opened leaves the text empty, and parsing empty text throws, so a
    // mistyped path in Edit fails the test instead of passing unnoticed.
    return Json::parse(text.str());
}

// Creates the folder first because an output stream does not. The stream is a temporary, so the
// file is flushed and closed when the statement ends, before a validator can read it.
void WriteJson(const fs::path& path, const Json& json) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << json.dump(2);
}

// The baseline for the tests below: a list of exactly one expected sentence can only match if the
// untouched assets add none of their own.
TEST(ValidateAssetsTest, TheShippedAssetsAreClean) {
    testing_support::LogCapture log;
    EXPECT_THAT(AssetValidator(AURA_ASSET_DIR).Run(), IsEmpty());
}

/// A copy of the shipped assets to break one thing in.
class ValidateAssetsBrokenTest : public ::testing::Test {
protected:
    // Every test gets its own full copy, so damage done in one cannot reach another or the shipped
    // files.
    void SetUp() override { fs::copy(AURA_ASSET_DIR, dir.Path(), fs::copy_options::recursive); }

    // The change works on the document in place, and whatever it leaves is saved. Indexing a
    // missing member with [] adds it as null instead of failing, so a misspelt name in a change
    // creates a new member and leaves the intended one as it was.
    void Edit(const std::string& file, const std::function<void(Json&)>& change) {
        Json json = ReadJson(dir.Path() / file);
        change(json);
        WriteJson(dir.Path() / file, json);
    }
    std::vector<std::string> Run() { return AssetValidator(dir.Path()).Run(); }

    testing_support::LogCapture log;
    testing_support::TempDir dir;
};

TEST_F(ValidateAssetsBrokenTest, AMissingCombatDataFileNamesTheFighterAndTheFile) {
    fs::remove(dir.Path() / "CharacterInfo/Sefa_2.json");
    EXPECT_THAT(Run(), ElementsAre("DataTable/ConfigFighter.json: record 1 (Sefa) level_data names Sefa_2, but "
                                   "CharacterInfo/Sefa_2.json does not exist."));
}

TEST_F(ValidateAssetsBrokenTest, AnEmptyLevelDataEntryIsReported) {
    // The doubled comma makes an empty entry between two valid names. It gets its own sentence,
    // not one about a file that does not exist.
    Edit("DataTable/ConfigFighter.json", [](Json& t) { t["records"][2]["level_data"] = "Grumhal_1,,Grumhal_2"; });
    EXPECT_THAT(Run(), ElementsAre("DataTable/ConfigFighter.json: record 2 (Grumhal) has an empty name in level_data."));
}

TEST_F(ValidateAssetsBrokenTest, AMissingHitIndexNamesTheIndex) {
    Edit("CharacterInfo/Ardan_1.json", [](Json& info) {
        Json kept = Json::array();
        for (const Json& hit : info["hitDataList"]) {
            // An index can be stored as a name or as a number, so both spellings of the hit are
            // dropped. Comparing JSON text with a number is simply false, so neither test fails on
            // the other form.
            if (hit["index"] != "SUPER_ATK_PUSH" && hit["index"] != 9) kept.push_back(hit);
        }
        info["hitDataList"] = kept;
    });
    EXPECT_THAT(Run(), ElementsAre("CharacterInfo/Ardan_1.json: hitDataList has no hit of index 9 (SUPER_ATK_PUSH), "
                                   "which one of its moves deals."));
}

TEST_F(ValidateAssetsBrokenTest, TooFewComboStepsAreReported) {
    // Positions count from 0, so this removes the fourth step and leaves three, one short of the
    // minimum.
    Edit("CharacterInfo/Tovik_2.json", [](Json& info) { info["atkData"].erase(3); });
    EXPECT_THAT(Run(), ElementsAre("CharacterInfo/Tovik_2.json: atkData has 3 combo steps; at least 4 are needed."));
}

TEST_F(ValidateAssetsBrokenTest, ADifficultyWithoutAiLevelsIsReported) {
    Edit("DataTable/ConfigAI.json", [](Json& t) {
        for (Json& record : t["records"]) {
            // The records are moved to difficulty 2 and not deleted, so their ids stay in the
            // table. Deleting them could also bring up the sentence about a story level whose AI
            // id is missing.
            if (record["diffcult"] == 3) record["diffcult"] = 2;
        }
    });
    EXPECT_THAT(Run(), ElementsAre("DataTable/ConfigAI.json: no record has diffcult 3 (HELL), so that difficulty has "
                                   "no AI level to draw."));
}

TEST_F(ValidateAssetsBrokenTest, AStoryAiLevelThatIsMissingNamesTheFirstLevelUsingIt) {
    Edit("DataTable/ConfigAI.json", [](Json& t) {
        Json kept = Json::array();
        for (const Json& record : t["records"]) {
            // Only the record with id 7 goes. The single expected sentence shows that a missing id
            // is reported once, with one story level as the example.
            if (record["id"] != 7) kept.push_back(record);
        }
        t["records"] = kept;
    });
    EXPECT_THAT(Run(), ElementsAre("DataTable/ConfigAI.json: no record has id 7, the AI level of story level 27."));
}

TEST_F(ValidateAssetsBrokenTest, ADuplicateModeKeyIsReportedWithTheKeyItHides) {
    Edit("DataTable/ConfigGameMode.json", [](Json& t) {
        for (Json& record : t["records"]) {
            // One change breaks two keys: id 4 now occurs twice and id 5 not at all. A key search
            // returns the first of equal records, so the second one could not be reached by its
            // id.
            if (record["id"] == 5) record["id"] = 4;
        }
    });
    EXPECT_THAT(Run(), ElementsAre("DataTable/ConfigGameMode.json: 2 records have id 4 (ARCADE on MEDIUM); each mode "
                                   "and difficulty needs exactly one.",
                                   "DataTable/ConfigGameMode.json: no record has id 5 (VERSUS on MEDIUM)."));
}

TEST_F(ValidateAssetsBrokenTest, ComingSoonBeforeAPlayableFighterIsReported) {
    Edit("DataTable/ConfigFighter.json", [](Json& t) {
        // Both new records are copies of record 0, so their skin and level data stay valid and
        // only the order is wrong. The table holds records 0 to 36, which puts these at 37 and 38.
        // The single expected sentence also shows that having more than 37 records is not
        // reported.
        Json soon = t["records"][0];
        soon["name"] = "Placeholder";
        soon["price_type"] = "COMMING_SOON";
        Json late = t["records"][0];
        late["name"] = "Latecomer";
        late["price_type"] = "ADS";
        late["unlock_price"] = 70;
        t["records"].push_back(soon);
        t["records"].push_back(late);
    });
    EXPECT_THAT(Run(), ElementsAre("DataTable/ConfigFighter.json: record 37 (Placeholder) has price_type COMMING_SOON "
                                   "but record 38 (Latecomer) after it does not; COMMING_SOON fighters must come last."));
}

TEST_F(ValidateAssetsBrokenTest, TooFewPlayableFightersAreReported) {
    Edit("DataTable/ConfigFighter.json", [](Json& t) {
        Json kept = Json::array();
        for (size_t i = 0; i < 5; ++i) kept.push_back(t["records"][i]);
        t["records"] = kept;
    });
    const std::vector<std::string> failures = Run();
    // Cutting the table to five records touches several rules, so the two sentences of interest
    // are looked for among whatever else is reported.
    EXPECT_THAT(failures, ::testing::Contains("DataTable/ConfigFighter.json: only 5 fighters have a price_type other "
                                              "than COMMING_SOON; at least 6 are needed."));
    EXPECT_THAT(failures, ::testing::Contains("DataTable/ConfigFighter.json: records holds 5 fighters; the shop's "
                                              "price table addresses 37."));
}

// The change is a partial record laid over the one at the given index, counted from 0. The first
// member becomes the test's name, so it must be unique and use only letters, digits and
// underscores.
struct FixedSetCase {
    const char* what;
    int index;
    Json change;
    const char* sentence;
};

// The fixture already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class ValidateAssetsFixedSetTest : public ValidateAssetsBrokenTest,
                                   public ::testing::WithParamInterface<FixedSetCase> {};

TEST_P(ValidateAssetsFixedSetTest, DisagreeingWithTheTableIsReported) {
    // update() overwrites the members the case lists and keeps the rest: for record 4 only the
    // price changes, from 550 to 500. GetParam() is static, so the lambda needs no capture.
    Edit("DataTable/ConfigFighter.json", [](Json& t) { t["records"][GetParam().index].update(GetParam().change); });
    // A change may break more than one rule (a free fighter given a price is also left without a route).
    EXPECT_THAT(Run(), Contains(GetParam().sentence));
}

// ZENIE at price 0 marks a fighter as free from the start. Record 2 must have that pair, while
// record 21 must not, since a day-7 reward has to begin locked.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValidateAssetsFixedSetTest,
    ::testing::Values(
        FixedSetCase{"free_fighter_priced", 2, {{"unlock_price", 10}},
                     "DataTable/ConfigFighter.json: record 2 (Grumhal) must be free from the start (price_type ZENIE, "
                     "unlock_price 0)."},
        FixedSetCase{"shop_price_differs", 4, {{"unlock_price", 500}},
                     "DataTable/ConfigFighter.json: record 4 (Tovik) is sold for 550 zeni in the shop, so its "
                     "price_type must be ZENIE and its unlock_price 550."},
        FixedSetCase{"day_seven_fighter_free", 21, {{"price_type", "ZENIE"}, {"unlock_price", 0}},
                     "DataTable/ConfigFighter.json: record 21 (Ishvane) is a day-7 reward, so its price_type must "
                     "lock it at first and still be playable."},
        FixedSetCase{"locked_without_route", 20, {{"price_type", "DIAMOND"}, {"unlock_price", 50}},
                     "DataTable/ConfigFighter.json: record 20 (Durmond) is locked at first and nothing unlocks it "
                     "(price_type DIAMOND)."},
        FixedSetCase{"gift_not_noel", 36, {{"price_type", "ADS"}, {"unlock_price", 80}},
                     "DataTable/ConfigFighter.json: record 36 (Boss15) is the seasonal gift, so its price_type must "
                     "be NOEL_GIFT."}),
    [](const ::testing::TestParamInfo<FixedSetCase>& info) { return std::string(info.param.what); });

TEST_F(ValidateAssetsBrokenTest, AStoryOpponentComingSoonIsReported) {
    // The last two fighters out of play: COMMING_SOON stays at the end, but story level 34 fights fighter 35.
    Edit("DataTable/ConfigFighter.json", [](Json& t) {
        // Both records are changed because marking 35 alone would leave a playable fighter after
        // it and break the order rule as well. Record 36 then draws the second sentence, being the
        // seasonal gift.
        t["records"][35]["price_type"] = "COMMING_SOON";
        t["records"][36]["price_type"] = "COMMING_SOON";
    });
    EXPECT_THAT(Run(), ElementsAre("DataTable/ConfigFighter.json: record 35 (Xantivar) is a story opponent (level 34) "
                                   "but has price_type COMMING_SOON.",
                                   "DataTable/ConfigFighter.json: record 36 (Boss15) is the seasonal gift, so its "
                                   "price_type must be NOEL_GIFT."));
}

TEST_F(ValidateAssetsBrokenTest, AMissingStageAssetAndBadBoundsAreReported) {
    fs::remove(dir.Path() / "Map/Outerspace.json");
    Edit("Map/DestroyedCity.json", [](Json& stage) {
        // Two members are removed, but the expected list has one sentence for this stage, the one
        // about the bound. The list also shows that stages are not reported in alphabetical order.
        stage["mapInfo"].erase("sky");
        stage.erase("p1SpawmPoint");
    });
    EXPECT_THAT(Run(), ElementsAre("Map/Outerspace.json does not exist.",
                                   "Map/DestroyedCity.json: mapInfo.sky is missing or not a number."));
}

TEST_F(ValidateAssetsBrokenTest, ASpawnPointOutsideTheStageIsReported) {
    // The key must be spelled as in the data, since another spelling would add a new member and
    // leave the real spawn point inside the bounds.
    Edit("Map/EmberfallCanyon.json", [](Json& stage) { stage["p2SpawmPoint"]["x"] = 9999.0; });
    EXPECT_THAT(Run(), ElementsAre("Map/EmberfallCanyon.json: p2SpawmPoint lies outside the mapInfo bounds."));
}

TEST_F(ValidateAssetsBrokenTest, AMissingTableIsReported) {
    fs::remove(dir.Path() / "DataTable/ConfigGameMode.json");
    // A table that is absent gives this one sentence, not a further one for each mode id that
    // cannot be found.
    EXPECT_THAT(Run(), ElementsAre("DataTable/ConfigGameMode.json does not exist."));
}

TEST_F(ValidateAssetsBrokenTest, AFighterRigWithoutAnAnimationOrHitEventIsReported) {
    // A rig wearing a fighter's skin is held to every animation the fighter states play.
    Json animations = Json::array();
    for (const std::string_view name : AnimationIndex::ALL_NAMES) {
        // Teleport is left out entirely, and below ATK_COMBO_3 is kept but gets no Hit event.
        // These are the two gaps the test looks for; every other listed animation is present, with
        // a Hit at 0.2 of its 0.5 duration where one is required.
        if (name == AnimationIndex::TELEPORT) continue;
        Json animation = {{"name", name}, {"duration", 0.5}};
        const bool hits = std::find(AnimationIndex::HIT_EVENT_NAMES.begin(), AnimationIndex::HIT_EVENT_NAMES.end(),
                                    name) != AnimationIndex::HIT_EVENT_NAMES.end();
        if (hits && name != AnimationIndex::ATK_COMBO_3) {
            animation["events"] = Json::array({{{"name", "Hit"}, {"time", 0.2}}});
        }
        animations.push_back(animation);
    }
    // A small rig built around those animations: one bone, one triangle and one skin that colours
    // the slot the triangle uses. It carries no skin but Ardan_1, so other rules may complain
    // about it too, and the checks below use Contains.
    WriteJson(dir.Path() / "Rigs/ZzProbe.json",
              {{"bones", Json::array({{{"name", "root"}}})},
               {"parts", Json::array({{{"name", "body"}, {"bone", "root"}, {"slot", "cloth"},
                                        {"vertices", Json::array({{0, 0}, {4, 0}, {0, 4}})}}})},
               {"skins", Json::array({{{"name", "Ardan_1"}, {"colors", {{"cloth", "#c03030"}}}}})},
               {"animations", animations}});
    const std::vector<std::string> failures = Run();
    EXPECT_THAT(failures, ::testing::Contains(
                              "Rigs/ZzProbe.json: animations has no \"Teleport\", which a fighter state plays."));
    EXPECT_THAT(failures, ::testing::Contains(
                              "Rigs/ZzProbe.json: animation \"Atk_Combo_3\" has no \"Hit\" event to open its attack."));
}

// Here each case brings its own file and its own change, because the name of a skin can go wrong
// in the fighter table, in a level's combat data or in the rig itself.
struct SkinCase {
    const char* what;
    const char* file;
    std::function<void(Json&)> change;
    const char* sentence;
};

class ValidateAssetsSkinTest : public ValidateAssetsBrokenTest, public ::testing::WithParamInterface<SkinCase> {};

// The whole list is compared, so a case must upset the skin rule and nothing else.
TEST_P(ValidateAssetsSkinTest, ASkinNoRigCarriesIsReported) {
    Edit(GetParam().file, GetParam().change);
    EXPECT_THAT(Run(), ElementsAre(GetParam().sentence));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValidateAssetsSkinTest,
    ::testing::Values(
        SkinCase{"table_skin_name", "DataTable/ConfigFighter.json",
                 [](Json& t) { t["records"][1]["skin_name"] = "Sefa_9"; },
                 "DataTable/ConfigFighter.json: record 1 (Sefa) skin_name \"Sefa_9\" is not a skin of Rigs/brute.json "
                 "or Rigs/fighter.json; the fighter would be drawn in the rig's first skin."},
        SkinCase{"empty_skin_name", "DataTable/ConfigFighter.json", [](Json& t) { t["records"][0]["skin_name"] = ""; },
                 "DataTable/ConfigFighter.json: record 0 (Ardan) skin_name \"\" is not a skin of Rigs/brute.json or "
                 "Rigs/fighter.json; the fighter would be drawn in the rig's first skin."},
        SkinCase{"level_controller", "CharacterInfo/Tovik_2.json",
                 [](Json& info) { info["animatorController"] = "Tovik_Two"; },
                 "CharacterInfo/Tovik_2.json: animatorController \"Tovik_Two\" is not a skin of Rigs/brute.json or "
                 "Rigs/fighter.json; the fighter would be drawn in the rig's first skin."},
        SkinCase{"one_rig_lacks_a_level", "Rigs/brute.json",
                 [](Json& rig) {
                     // Only brute.json loses the skin. Having it in fighter.json is not enough,
                     // because a skin must exist in each fighter rig, and the sentence names just
                     // the rig that lacks it. The two-rig sentences above come from names that
                     // neither rig has.
                     Json kept = Json::array();
                     for (const Json& skin : rig["skins"]) {
                         if (skin["name"] != "Ardan_3") kept.push_back(skin);
                     }
                     rig["skins"] = kept;
                 },
                 "CharacterInfo/Ardan_3.json: animatorController \"Ardan_3\" is not a skin of Rigs/brute.json; the "
                 "fighter would be drawn in the rig's first skin."}),
    [](const ::testing::TestParamInfo<SkinCase>& info) { return std::string(info.param.what); });

TEST_F(ValidateAssetsBrokenTest, NoFighterRigLeavesTheNamedSkinsUndrawable) {
    // With no rig left, one sentence replaces the complaints about each skin name.
    fs::remove_all(dir.Path() / "Rigs");
    EXPECT_THAT(Run(), ElementsAre("Rigs/ holds no fighter rig (one with \"idle_3_1\"), so no fighter can be drawn in "
                                   "the skins the data names."));
}

TEST_F(ValidateAssetsBrokenTest, AnUnreadableRigIsReported) {
    // The file is well-formed JSON, so it is the content that is refused as a rig and not the
    // parsing. The sentence gives only the file and leaves the detail to the log.
    WriteJson(dir.Path() / "Rigs/ZzBroken.json", Json{{"bones", Json::array()}});
    EXPECT_THAT(Run(), ::testing::Contains("Rigs/ZzBroken.json is not a valid rig; the log names the member."));
}

}  // namespace
}  // namespace aura
