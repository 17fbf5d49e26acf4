/*
 * Checks how rig data is read from JSON, both the values it yields and the way bad input is
 * reported. One test compares a complete rig field by field; the others feed in small texts and
 * look at the result together with the captured log. The contract they pin down is that a bad rig
 * yields nothing and logs a single error, while an unknown member costs only a warning. The
 * malformed cases share one valid document, and each case spoils its own copy before parsing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "anim_test_support.hpp"
#include "platform/anim/rig_data.hpp"
#include "support/log_capture.hpp"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;
using testing_support::LogCapture;

TEST(AnimRigData, LoadsTheArmRig) {
    LogCapture log;
    // The capture has to exist before the load. These references are taken early and read
    // afterwards, so they must show messages that arrive in between.
    const std::vector<std::string>& errors = log.Messages(LogLevel::Error);
    const std::vector<std::string>& warnings = log.Messages(LogLevel::Warning);
    const auto rig = anim_test::LoadArmRig();
    ASSERT_TRUE(rig);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(rig->Name(), "arm");

    ASSERT_EQ(rig->Bones().size(), 4u);
    // A parent is an index into Bones(), with -1 for a root. Parents come before their children,
    // so one forward pass can resolve the whole chain.
    EXPECT_EQ(rig->Bones()[0].parent, -1);
    EXPECT_EQ(rig->Bones()[1].parent, 0);
    EXPECT_EQ(rig->Bones()[2].parent, 1);
    EXPECT_EQ(rig->Bones()[2].setup.x, 10.0f);
    EXPECT_EQ(rig->Bones()[2].setup.scaleX, 1.0f);
    EXPECT_EQ(rig->Bones()[2].length, 8.0f);
    EXPECT_EQ(rig->FindBone("hand"), 3);
    // An unknown name gives an empty result, not an index of -1, so callers must test it before
    // use.
    EXPECT_FALSE(rig->FindBone("foot"));

    EXPECT_EQ(rig->Slots(), (std::vector<std::string>{"skin", "cloth", "trim", "hair"}));
    ASSERT_EQ(rig->Parts().size(), 4u);
    const PartData& upper = rig->Parts()[0];
    EXPECT_EQ(upper.bone, 1);
    // Bones and slots are stored as indices, not names: bone 1 is the entry after the root, and
    // slot 0 is "skin" in the list above.
    EXPECT_EQ(upper.slot, 0);
    EXPECT_EQ(upper.shades, (std::vector<float>{1, 0.5f, 0.5f, 1}));
    // Four vertices make two triangles, so six indices.
    EXPECT_EQ(upper.triangles.size(), 6u);
    EXPECT_EQ(upper.outlineOuter.size(), 4u);
    // The outline adds one outer point per vertex, and each of the four edges takes two triangles:
    // 4 * 2 * 3 = 24.
    EXPECT_EQ(upper.outlineTriangles.size(), 24u);
    EXPECT_TRUE(rig->Parts()[1].outlineTriangles.empty());
    EXPECT_EQ(rig->Parts()[2].triangles.size(), 12u) << "a concave hexagon is four triangles";

    ASSERT_EQ(rig->Skins().size(), 2u);
    EXPECT_EQ(rig->Skins()[0].outline, Color::Hex(0x101018));
    // Slot colours follow the order of Slots(), so index 1 is "cloth".
    EXPECT_EQ(rig->Skins()[0].slotColors[1], Color::Hex(0x3050c0));
    const SkinData& power = rig->Skins()[1];
    EXPECT_EQ(power.slotColors[3], Color::Hex(0xffe060, 128.0f / 255.0f));
    // Part overrides are looked up by part index. A part can be hidden or scaled by a skin, and
    // part 0 stays visible here.
    EXPECT_FALSE(power.parts[3].visible);
    EXPECT_EQ(power.parts[2].scale, 2.0f);
    EXPECT_TRUE(power.parts[0].visible);
    EXPECT_EQ(rig->FindSkin("power"), 1);

    const auto attack = rig->FindAnimation("attack_1");
    ASSERT_TRUE(attack);
    // The lookup gives an index, so it is cast before it subscripts the vector.
    const AnimationData& a = rig->Animations()[static_cast<std::size_t>(*attack)];
    EXPECT_EQ(a.duration, 0.5f);
    // One entry per bone, holding an index into timelines or -1 for a bone this animation leaves
    // alone. Here bones 1 and 2 use timelines 0 and 1, while bones 0 and 3 have none.
    EXPECT_EQ(a.timelineOfBone, (std::vector<int>{-1, 0, 1, -1}));
    EXPECT_EQ(a.timelines[1].rotate[0].curve, Curve::Stepped);
    EXPECT_EQ(a.timelines[1].translate[0].curve, Curve::EaseInOut);
    EXPECT_EQ(a.timelines[0].rotate[1].curve, Curve::Linear);
    ASSERT_EQ(a.events.size(), 2u);
    EXPECT_EQ(a.events[0].name, "Swing") << "events are sorted by time";
    EXPECT_EQ(a.events[0].payload, EventPayload(std::string("light")));
    EXPECT_EQ(a.events[1].name, "Hit");
    EXPECT_EQ(a.events[1].time, 0.2f);
    // Comparing variants checks the type held as well as the value, so a payload stored as the
    // float 2 would not match this int.
    EXPECT_EQ(a.events[1].payload, EventPayload(2));

    const AnimationData& idle = rig->Animations()[1];
    EXPECT_EQ(idle.events[0].name, "Inhale");
    // An event without a payload holds monostate, which keeps it distinct from a payload of zero
    // or an empty string.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(idle.events[0].payload));
    EXPECT_EQ(idle.events[1].payload, EventPayload(0.25f));
}

// A file that cannot be loaded gives an empty result and one error that names the file, so the
// caller needs no exception handling for it.
TEST(AnimRigData, MissingFileLogsAndGivesEmpty) {
    LogCapture log;
    const std::vector<std::string>& errors = log.Messages(LogLevel::Error);
    EXPECT_FALSE(RigData::Load(anim_test::RigPath("no_such_rig.json")));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no_such_rig.json"), std::string::npos);
}

TEST(AnimRigData, UnknownMembersOnlyWarn) {
    LogCapture log;
    const std::vector<std::string>& errors = log.Messages(LogLevel::Error);
    const std::vector<std::string>& warnings = log.Messages(LogLevel::Warning);
    // One misspelt bone member and one colour for a slot that no part uses. The rig still loads,
    // which also shows that parts and animations may be left out.
    const auto rig = RigData::Parse("typo", R"({"bones":[{"name":"root","rotaton":5}],
        "skins":[{"name":"base","colors":{"spare":"#000000"}}]})");
    ASSERT_TRUE(rig);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(warnings.size(), 2u);
    // Messages locate a member by its path, with array positions in brackets and names joined by
    // dots. The malformed cases match on the same form.
    EXPECT_NE(warnings[0].find("bones[0].rotaton"), std::string::npos);
    EXPECT_NE(warnings[1].find("skins[0].colors.spare"), std::string::npos);
}

// The smallest rig that uses every section; each case breaks one member of it.
Json ValidRig() {
    // Parsed afresh on each call, so an edit made by one case cannot reach another. The last
    // rotation key sits at time 1, equal to the duration, which is allowed.
    return Json::parse(R"({
        "bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
        "parts": [{"name": "p", "bone": "arm", "slot": "skin", "vertices": [[0, 0], [1, 0], [0, 1]]}],
        "skins": [{"name": "base", "colors": {"skin": "#ffffff"}}],
        "animations": [{"name": "a", "duration": 1,
            "timelines": [{"bone": "arm", "rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 10}]}],
            "events": [{"name": "Hit", "time": 0.5}]}]
    })");
}

// One way to spoil the valid rig: breakIt edits the document in place, and expectedInError is a
// piece of text the logged message must contain, usually the path of the broken member.
struct MalformedCase {
    const char* label;
    std::function<void(Json&)> breakIt;
    const char* expectedInError;
};

class AnimRigDataMalformed : public ::testing::TestWithParam<MalformedCase> {};

// The document is edited as JSON and then turned back into text, because Parse takes text.
// Demanding exactly one error means a single fault must not set off a chain of follow-up messages.
TEST_P(AnimRigDataMalformed, LogsTheRigAndMemberAndGivesNothing) {
    Json rig = ValidRig();
    GetParam().breakIt(rig);
    LogCapture log;
    const std::vector<std::string>& errors = log.Messages(LogLevel::Error);
    EXPECT_FALSE(RigData::Parse("bad", rig.dump()));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("rig 'bad'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().expectedInError), std::string::npos) << errors[0];
}

// These helpers return references into the document passed in, so assigning through them changes
// the rig itself. Use them while the section still exists: on a mutable document, operator[]
// quietly creates a missing member instead of failing.
Json& Part(Json& rig) { return rig["parts"][0]; }
Json& Key(Json& rig) { return rig["animations"][0]["timelines"][0]["rotate"][0]; }
Json& Event(Json& rig) { return rig["animations"][0]["events"][0]; }

// Wrong types are rejected, not converted: "90" is no rotation, 0 is no boolean and 1.5 is no int.
// A missing section and an empty one give different messages. KeysOutOfOrder moves the first key
// to time 1, level with the second, so key times must strictly increase and the error names the
// later key. IntPayloadTooBig uses 2 to the power 32, which a plain 32-bit cast would turn into 0.
// Labels become test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimRigDataMalformed,
    ::testing::Values(
        MalformedCase{"TopLevelArray", [](Json& r) { r = Json::array(); }, "(document)"},
        MalformedCase{"NoBones", [](Json& r) { r.erase("bones"); }, "bones: missing"},
        MalformedCase{"EmptyBones", [](Json& r) { r["bones"] = Json::array(); }, "bones: a rig needs"},
        MalformedCase{"BonesNotArray", [](Json& r) { r["bones"] = 3; }, "bones: expected an array"},
        MalformedCase{"BoneNotObject", [](Json& r) { r["bones"][1] = "arm"; }, "bones[1]: expected an object"},
        MalformedCase{"BoneWithoutName", [](Json& r) { r["bones"][1].erase("name"); }, "bones[1].name: missing"},
        MalformedCase{"EmptyBoneName", [](Json& r) { r["bones"][1]["name"] = ""; }, "bones[1].name"},
        MalformedCase{"DuplicateBone", [](Json& r) { r["bones"][1]["name"] = "root"; }, "duplicate bone 'root'"},
        MalformedCase{"UnknownParent", [](Json& r) { r["bones"][1]["parent"] = "hip"; }, "bones[1].parent"},
        MalformedCase{"ParentAfterChild", [](Json& r) { r["bones"][0]["parent"] = "arm"; }, "bones[0].parent"},
        MalformedCase{"ParentNotString", [](Json& r) { r["bones"][1]["parent"] = 0; }, "bones[1].parent"},
        MalformedCase{"RotationString", [](Json& r) { r["bones"][1]["rotation"] = "90"; }, "bones[1].rotation"},
        MalformedCase{"HugeNumber", [](Json& r) { r["bones"][1]["x"] = 1e300; }, "bones[1].x: number out of range"},
        MalformedCase{"NegativeLength", [](Json& r) { r["bones"][1]["length"] = -1; }, "bones[1].length"},
        MalformedCase{"PartUnknownBone", [](Json& r) { Part(r)["bone"] = "leg"; }, "parts[0].bone: no bone 'leg'"},
        MalformedCase{"DuplicatePart", [](Json& r) { r["parts"].push_back(Part(r)); }, "parts[1].name"},
        MalformedCase{"PartWithoutSlot", [](Json& r) { Part(r).erase("slot"); }, "parts[0].slot: missing"},
        MalformedCase{"TwoVertices", [](Json& r) { Part(r)["vertices"].erase(2); }, "parts[0].vertices"},
        MalformedCase{"VertexNotPair", [](Json& r) { Part(r)["vertices"][1] = Json::array({1}); },
                      "parts[0].vertices[1]"},
        MalformedCase{"VertexNotNumber", [](Json& r) { Part(r)["vertices"][1][0] = "x"; }, "parts[0].vertices[1]"},
        MalformedCase{"BowTie",
                      [](Json& r) { Part(r)["vertices"] = Json::parse("[[0,0],[1,1],[1,0],[0,1]]"); },
                      "parts[0].vertices: not a simple polygon"},
        MalformedCase{"ShadeCount", [](Json& r) { Part(r)["shades"] = Json::array({1, 1}); }, "parts[0].shades"},
        MalformedCase{"NegativeShade", [](Json& r) { Part(r)["shades"] = Json::array({-1, 1, 1}); },
                      "parts[0].shades[0]"},
        MalformedCase{"NegativeOutline", [](Json& r) { Part(r)["outline"] = -0.5; }, "parts[0].outline"},
        MalformedCase{"NoSkins", [](Json& r) { r.erase("skins"); }, "skins: missing"},
        MalformedCase{"EmptySkins", [](Json& r) { r["skins"] = Json::array(); }, "skins: a rig needs"},
        MalformedCase{"SkinMissingSlot", [](Json& r) { r["skins"][0]["colors"] = Json::object(); },
                      "skins[0].colors: no colour for slot 'skin'"},
        MalformedCase{"ShortHexColour", [](Json& r) { r["skins"][0]["colors"]["skin"] = "#12345"; },
                      "skins[0].colors.skin"},
        MalformedCase{"NotHexColour", [](Json& r) { r["skins"][0]["colors"]["skin"] = "#gg0000"; },
                      "skins[0].colors.skin"},
        MalformedCase{"BadOutlineColour", [](Json& r) { r["skins"][0]["outline"] = 5; }, "skins[0].outline"},
        MalformedCase{"OverrideUnknownPart",
                      [](Json& r) { r["skins"][0]["parts"] = Json::parse(R"({"nope": {"visible": false}})"); },
                      "skins[0].parts.nope"},
        MalformedCase{"VisibleNotBool",
                      [](Json& r) { r["skins"][0]["parts"] = Json::parse(R"({"p": {"visible": 0}})"); },
                      "skins[0].parts.p.visible"},
        MalformedCase{"ZeroDuration", [](Json& r) { r["animations"][0]["duration"] = 0; },
                      "animations[0].duration"},
        MalformedCase{"DuplicateAnimation", [](Json& r) { r["animations"].push_back(r["animations"][0]); },
                      "duplicate animation 'a'"},
        MalformedCase{"TimelineUnknownBone", [](Json& r) { r["animations"][0]["timelines"][0]["bone"] = "leg"; },
                      "animations[0].timelines[0].bone"},
        MalformedCase{"TwoTimelinesOneBone",
                      [](Json& r) {
                          // Has to be a reference; a plain auto would copy the array and leave the
                          // rig unbroken.
                          auto& t = r["animations"][0]["timelines"];
                          // The copy names the same bone as the original, so the error points at
                          // index 1, the second timeline.
                          t.push_back(t[0]);
                      },
                      "animations[0].timelines[1].bone"},
        MalformedCase{"EmptyChannel", [](Json& r) { r["animations"][0]["timelines"][0]["scale"] = Json::array(); },
                      "animations[0].timelines[0].scale"},
        MalformedCase{"KeyAfterDuration", [](Json& r) { Key(r)["time"] = 1.5; },
                      "animations[0].timelines[0].rotate[0].time"},
        MalformedCase{"KeysOutOfOrder", [](Json& r) { Key(r)["time"] = 1; },
                      "animations[0].timelines[0].rotate[1].time"},
        MalformedCase{"KeyWithoutAngle", [](Json& r) { Key(r).erase("angle"); },
                      "animations[0].timelines[0].rotate[0].angle: missing"},
        MalformedCase{"TranslateKeyWithoutY",
                      [](Json& r) {
                          // Adds a channel the valid rig lacks, with a key that gives x but not y;
                          // neither coordinate may be assumed.
                          r["animations"][0]["timelines"][0]["translate"] = Json::parse(R"([{"time": 0, "x": 1}])");
                      },
                      "animations[0].timelines[0].translate[0].y: missing"},
        MalformedCase{"UnknownCurve", [](Json& r) { Key(r)["curve"] = "bezier"; },
                      "animations[0].timelines[0].rotate[0].curve"},
        MalformedCase{"EventAfterDuration", [](Json& r) { Event(r)["time"] = 2; }, "animations[0].events[0].time"},
        MalformedCase{"EventWithoutName", [](Json& r) { Event(r).erase("name"); },
                      "animations[0].events[0].name: missing"},
        MalformedCase{"TwoPayloads",
                      [](Json& r) {
                          // Either payload would be fine alone, so only the pair can cause the
                          // error.
                          Event(r)["int"] = 1;
                          Event(r)["string"] = "x";
                      },
                      "animations[0].events[0]: give at most one"},
        MalformedCase{"IntPayloadTooBig", [](Json& r) { Event(r)["int"] = 4294967296LL; },
                      "animations[0].events[0].int"},
        MalformedCase{"IntPayloadFraction", [](Json& r) { Event(r)["int"] = 1.5; }, "animations[0].events[0].int"},
        MalformedCase{"StringPayloadNumber", [](Json& r) { Event(r)["string"] = 3; },
                      "animations[0].events[0].string"}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.label); });

TEST(AnimRigData, TextThatIsNotJsonIsRejected) {
    // An empty text, an object that never closes, an array closed by the wrong bracket, and bytes
    // that are not UTF-8. The parser's failure must be caught inside Parse, since an exception
    // escaping from it would fail the test.
    for (const char* text : {"", "{", "{\"bones\": [}", "\xff\xfe"}) {
        // Created inside the loop so that the count of errors starts from zero for each text.
        LogCapture log;
        const std::vector<std::string>& errors = log.Messages(LogLevel::Error);
        EXPECT_FALSE(RigData::Parse("bad", text)) << text;
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_NE(errors[0].find("rig 'bad'"), std::string::npos);
    }
}

// Backs up the malformed cases: if the shared document were itself invalid, they could be rejected
// for a fault other than the one they introduce.
TEST(AnimRigData, TheValidBaseOfTheMalformedCasesParses) {
    LogCapture log;
    const std::vector<std::string>& errors = log.Messages(LogLevel::Error);
    EXPECT_TRUE(RigData::Parse("good", ValidRig().dump()));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace platform
