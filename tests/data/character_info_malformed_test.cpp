// Untrusted combat data: every malformed asset is refused with exactly one error that names the asset
// and, where there is one, the member at fault.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "data/character_info.hpp"
#include "platform/resource/resources.hpp"
#include "support/log_capture.hpp"
#include "support/test_engine.hpp"

namespace aura {
namespace {

using Json = nlohmann::ordered_json;

// Spoils one member of a good asset at a time and checks that CharacterInfo refuses it with a
// single error. Each case pairs a function that edits the JSON with the member path the error has
// to quote. The parameterized test first proves that the untouched asset loads, then applies the
// edit and parses again under a log capture. A second suite covers failures that lie in the file
// or its name, which can only be reached through Load.
struct MalformedMember {
    const char* label;
    // Edits the asset in place. Each test gets its own copy, so one case cannot affect another.
    std::function<void(Json&)> spoil;
    /// The member path the error must name.
    const char* member;
};

// GoogleTest finds this overload by argument lookup and prints the label in failure output in
// place of the struct's raw bytes.
void PrintTo(const MalformedMember& c, std::ostream* os) { *os << c.label; }

class CharacterInfoMalformedMember : public ::testing::TestWithParam<MalformedMember> {
protected:
    // Returns the JSON by value because the engine and resources used to read it end with this
    // function. If the asset cannot be read the result is a null Json, which the is_object check
    // in the test catches.
    static Json CompleteAsset() {
        auto engine = testing_support::MakeHeadlessEngine();
        platform::Resources fixtures(*engine, TEST_DATA_DIR);
        const Json* json = fixtures.LoadJson("CharacterInfo/Complete");
        return json ? *json : Json();
    }
};

TEST_P(CharacterInfoMalformedMember, IsRefusedWithOneErrorNamingAssetAndMember) {
    Json asset = CompleteAsset();
    ASSERT_TRUE(asset.is_object());
    // Without this check a broken fixture would make the cases pass for the wrong reason.
    ASSERT_TRUE(CharacterInfo::FromJson(asset, "CharacterInfo/Complete").has_value()) << "fixture must load as is";
    GetParam().spoil(asset);

    // Capture starts after the good load, so the count below belongs to the spoiled parse alone.
    testing_support::LogCapture log;
    // A different asset name is passed here, so the error must use the name given to this call.
    EXPECT_FALSE(CharacterInfo::FromJson(asset, "CharacterInfo/Spoiled").has_value());
    // Has to be an ASSERT: front() on an empty list below would be undefined.
    ASSERT_EQ(log.Count(platform::LogLevel::Error), 1);
    const std::string& error = log.Messages(platform::LogLevel::Error).front();
    EXPECT_NE(error.find("CharacterInfo/Spoiled"), std::string::npos) << error;
    // The quotes make the path match as a whole. An error about 'atkData[1]' does not satisfy a
    // case that expects 'atkData'.
    EXPECT_NE(error.find(std::string("'") + GetParam().member + "'"), std::string::npos) << error;
}

// The cases cover wrong types, missing members, bad lengths, unknown names and values out of
// range. For example, 5000000000 is above the largest 32-bit int, 2147483647, and 1e39 is above
// the largest float, about 3.4e38. Erasing index 3 of atkData leaves three of its four steps, and
// the error names the list, not an entry. A missing member is named by the path it would have had.
INSTANTIATE_TEST_SUITE_P(
    CharacterInfo, CharacterInfoMalformedMember,
    ::testing::Values(
        MalformedMember{"missing required number", [](Json& j) { j.erase("maxHP"); }, "maxHP"},
        MalformedMember{"whole number as text", [](Json& j) { j["maxHP"] = "1000"; }, "maxHP"},
        MalformedMember{"whole number with a fraction", [](Json& j) { j["maxHP"] = 1000.5; }, "maxHP"},
        MalformedMember{"zero HP", [](Json& j) { j["maxHP"] = 0; }, "maxHP"},
        MalformedMember{"whole number beyond int", [](Json& j) { j["hitDataList"][4]["dame"] = 5000000000LL; },
                        "hitDataList[4].dame"},
        MalformedMember{"zero KI", [](Json& j) { j["maxKI"] = 0.0; }, "maxKI"},
        MalformedMember{"number as bool", [](Json& j) { j["dashStateData"]["kiCost"] = true; },
                        "dashStateData.kiCost"},
        MalformedMember{"number beyond float", [](Json& j) { j["dashStateData"]["kiCost"] = 1e39; },
                        "dashStateData.kiCost"},
        MalformedMember{"text as number", [](Json& j) { j["fighterName"] = 12; }, "fighterName"},
        MalformedMember{"bool as text", [](Json& j) { j["hitDataList"][0]["canCounter"] = "yes"; },
                        "hitDataList[0].canCounter"},
        MalformedMember{"vector too long", [](Json& j) { j["moveSpd"] = Json::array({1, 2, 3}); }, "moveSpd"},
        MalformedMember{"vector of texts", [](Json& j) { j["moveSpd"] = Json::array({"fast", "slow"}); }, "moveSpd"},
        MalformedMember{"colour as a name", [](Json& j) { j["kiColor"] = "red"; }, "kiColor"},
        MalformedMember{"offset too short",
                        [](Json& j) { j["ultimateMoveData"]["prepareFx"][1]["offset"] = Json::array({1, 2}); },
                        "ultimateMoveData.prepareFx[1].offset"},
        MalformedMember{"missing record", [](Json& j) { j.erase("normalMoveData"); }, "normalMoveData"},
        MalformedMember{"record as array", [](Json& j) { j["dashStateData"] = Json::array(); }, "dashStateData"},
        MalformedMember{"list as record", [](Json& j) { j["counterStateData"]["projectile"] = Json::object(); },
                        "counterStateData.projectile"},
        MalformedMember{"list entry not a record", [](Json& j) { j["atkData"][1] = 5; }, "atkData[1]"},
        MalformedMember{"too few combo steps", [](Json& j) { j["atkData"].erase(3); }, "atkData"},
        MalformedMember{"nested number as text", [](Json& j) { j["atkData"][2]["endTime"] = "0.4"; },
                        "atkData[2].endTime"},
        MalformedMember{"missing nested member", [](Json& j) { j["hitDataList"][0].erase("index"); },
                        "hitDataList[0].index"},
        MalformedMember{"effect without template",
                        [](Json& j) { j["normalMoveData"]["projectile"].erase("fxTemplate"); },
                        "normalMoveData.projectile.fxTemplate"},
        MalformedMember{"unknown HitType", [](Json& j) { j["hitDataList"][3]["hitType"] = "Hardd"; },
                        "hitDataList[3].hitType"},
        MalformedMember{"HitType in the wrong case", [](Json& j) { j["hitDataList"][3]["hitType"] = "hard"; },
                        "hitDataList[3].hitType"},
        MalformedMember{"HitDirection by number", [](Json& j) { j["hitDataList"][3]["hitDirection"] = 1; },
                        "hitDataList[3].hitDirection"},
        MalformedMember{"unknown hit index", [](Json& j) { j["hitDataList"][5]["index"] = "ATK_COMBO_5"; },
                        "hitDataList[5].index"},
        MalformedMember{"unknown sound", [](Json& j) { j["soundData"][0]["soundIndex"] = "BEEP"; },
                        "soundData[0].soundIndex"},
        MalformedMember{"unknown optional sound", [](Json& j) { j["superMoveData"]["pushSound"] = "LOUD"; },
                        "superMoveData.pushSound"},
        MalformedMember{"clip as number", [](Json& j) { j["soundData"][1]["clip"] = 3; }, "soundData[1].clip"}));

class CharacterInfoMalformedFile : public ::testing::TestWithParam<const char*> {};

// Goes through Load because there may be no JSON to hand to FromJson. No member is expected in the
// message, only the asset path.
TEST_P(CharacterInfoMalformedFile, IsRefusedWithOneErrorNamingTheAsset) {
    auto engine = testing_support::MakeHeadlessEngine();
    platform::Resources fixtures(*engine, TEST_DATA_DIR);
    testing_support::LogCapture log;
    EXPECT_FALSE(CharacterInfo::Load(fixtures, GetParam()).has_value());
    ASSERT_EQ(log.Count(platform::LogLevel::Error), 1);
    // The name must appear just as it was passed: the last case looks for
    // CharacterInfo/../CharacterInfo/Complete, not a shortened path.
    EXPECT_NE(log.Messages(platform::LogLevel::Error).front().find(std::string("CharacterInfo/") + GetParam()), std::string::npos)
        << log.Messages(platform::LogLevel::Error).front();
}

// The last name would resolve to the good fixture if the dots were followed, so it must be refused
// for its path and not for its content.
INSTANTIATE_TEST_SUITE_P(CharacterInfo, CharacterInfoMalformedFile,
                         ::testing::Values("Missing", "Broken", "NotAnObject", "../CharacterInfo/Complete"));

}  // namespace
}  // namespace aura
