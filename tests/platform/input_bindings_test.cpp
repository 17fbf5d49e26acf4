/*
 * Checks how named controls are bound to keys, pad buttons and pad axes, from single names up to
 * whole JSON documents. The name tests run the lookups in both directions; the binding tests pass
 * text through Parse or FromJson and read the result back with Find and Controls. Two
 * parameterised suites cover bad input, where one fault must cost as little as possible and log
 * exactly one error. Errors are read from the log, so each of those tests creates its LogCapture
 * before it parses.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/input/input_bindings.hpp"
#include "support/log_capture.hpp"

namespace platform {
namespace {

// Loops up to Count, so an enumerator added before Count is checked without touching this test. A
// missing or duplicated name breaks the round trip and fails.
TEST(InputNamesTest, EveryBindableNameRoundTrips) {
    // Starts at 1, leaving value 0 out of the bindable keys. Pad buttons and pad axes have no such
    // entry and start at 0.
    for (std::size_t i = 1; i < static_cast<std::size_t>(Key::Count); ++i) {
        const auto key = static_cast<Key>(i);
        EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(PadButton::Count); ++i) {
        const auto button = static_cast<PadButton>(i);
        EXPECT_EQ(PadButtonFromName(PadButtonName(button)), button) << PadButtonName(button);
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(PadAxis::Count); ++i) {
        const auto axis = static_cast<PadAxis>(i);
        EXPECT_EQ(PadAxisFromName(PadAxisName(axis)), axis) << PadAxisName(axis);
    }
}

// The round trip would also pass if two names were swapped in both directions, so a few spellings
// are pinned here. Binding files contain these names, and changing one would break them.
TEST(InputNamesTest, NamesFollowTheEnumerators) {
    EXPECT_EQ(KeyName(Key::Left), "Left");
    EXPECT_EQ(KeyName(Key::LeftShift), "LeftShift");
    EXPECT_EQ(KeyName(Key::F1), "F1");
    EXPECT_EQ(PadButtonName(PadButton::DpadRight), "DpadRight");
    EXPECT_EQ(PadAxisName(PadAxis::RightTrigger), "RightTrigger");
}

TEST(InputNamesTest, NonNamesAreRejected) {
    // Matching is exact, with no case folding and no trimming. "Unknown" is the text KeyName gives
    // for a value without a name, yet it must not be accepted as a key when read back.
    for (const char* name : {"Unknown", "Count", "left", "", " Left", "Left "}) {
        EXPECT_FALSE(KeyFromName(name).has_value()) << '"' << name << '"';
    }
    EXPECT_FALSE(PadButtonFromName("Count").has_value());
    // "Left" is a valid key name but not an axis name, so each lookup accepts only names of its
    // own kind.
    EXPECT_FALSE(PadAxisFromName("Left").has_value());
    // Values outside the enumerators still get a printable answer, so the name functions can be
    // used in messages without a range check first.
    EXPECT_EQ(KeyName(static_cast<Key>(200)), "Unknown");
    EXPECT_EQ(PadButtonName(PadButton::Count), "Unknown");
    EXPECT_EQ(PadAxisName(static_cast<PadAxis>(99)), "Unknown");
}

TEST(InputBindingsTest, ParsesEveryBindingKindInOrder) {
    testing_support::LogCapture log;
    // A reference to the capture's own list, taken before parsing, so it shows errors that are
    // logged later.
    const std::vector<std::string>& errors = log.Messages(LogLevel::Error);
    const InputBindings bindings = InputBindings::Parse(R"({
        "Horizontal": [
            {"negativeKey": "Left", "positiveKey": "Right"},
            {"padAxis": "LeftX", "deadZone": 0.25},
            {"negativePadButton": "DpadLeft", "positivePadButton": "DpadRight"}
        ],
        "Vertical": [ {"padAxis": "LeftY", "invert": true} ],
        "ATK": [ {"key": "J"}, {"padButton": "West"} ],
        "PAUSE": []
    })", "test.json");
    EXPECT_TRUE(errors.empty());

    ASSERT_EQ(bindings.Controls().size(), 4u);
    // Controls keep the order of the document. Sorted by name, ATK would come first and Vertical
    // last.
    EXPECT_EQ(bindings.Controls()[0].name, "Horizontal");
    EXPECT_EQ(bindings.Controls()[3].name, "PAUSE");
    // An empty list still declares the control: PAUSE exists with no bindings, whereas BLOCK,
    // which the text never mentions, gives null from Find at the end of this test.
    EXPECT_TRUE(bindings.Controls()[3].bindings.empty());

    const ControlBindings* horizontal = bindings.Find("Horizontal");
    ASSERT_NE(horizontal, nullptr);
    ASSERT_EQ(horizontal->bindings.size(), 3u);
    // Each binding is a variant, and get_if returns null when it holds another kind. The null
    // check is therefore also the check that the JSON members selected the right type.
    const auto* keys = std::get_if<KeyAxisBinding>(&horizontal->bindings[0]);
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->negative, Key::Left);
    EXPECT_EQ(keys->positive, Key::Right);
    const auto* stick = std::get_if<PadAxisBinding>(&horizontal->bindings[1]);
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ(stick->axis, PadAxis::LeftX);
    EXPECT_FLOAT_EQ(stick->deadZone, 0.25f);
    // An omitted invert means false. The Vertical control below shows the other half: an omitted
    // deadZone takes kDefaultPadDeadZone.
    EXPECT_FALSE(stick->invert);
    const auto* dpad = std::get_if<PadButtonAxisBinding>(&horizontal->bindings[2]);
    ASSERT_NE(dpad, nullptr);
    EXPECT_EQ(dpad->negative, PadButton::DpadLeft);
    EXPECT_EQ(dpad->positive, PadButton::DpadRight);

    const auto* vertical = std::get_if<PadAxisBinding>(&bindings.Find("Vertical")->bindings[0]);
    ASSERT_NE(vertical, nullptr);
    EXPECT_TRUE(vertical->invert);
    EXPECT_FLOAT_EQ(vertical->deadZone, kDefaultPadDeadZone);

    const ControlBindings* attack = bindings.Find("ATK");
    ASSERT_EQ(attack->bindings.size(), 2u);
    // std::get throws if the variant holds another kind, which fails the test, so no separate
    // check is needed.
    EXPECT_EQ(std::get<KeyBinding>(attack->bindings[0]).key, Key::J);
    EXPECT_EQ(std::get<PadButtonBinding>(attack->bindings[1]).button, PadButton::West);

    EXPECT_EQ(bindings.Find("BLOCK"), nullptr);
}

// One faulty binding and what its error must mention. The label becomes part of the test's name,
// so it must be unique in the suite and made of letters and digits only.
struct BadBindingCase {
    const char* label;
    const char* binding;   // the JSON of the one bad binding
    const char* mentions;  // a fragment the error must contain
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const BadBindingCase& c, std::ostream* os) { *os << c.label; }

class InputBindingsBadBindingTest : public ::testing::TestWithParam<BadBindingCase> {};

// The bad binding sits between two good ones: it must cost only itself, and its error must say where it is.
TEST_P(InputBindingsBadBindingTest, IsSkippedWithAnErrorNamingControlAndIndex) {
    testing_support::LogCapture log;
    const std::vector<std::string>& errors = log.Messages(LogLevel::Error);
    // The bad binding lands at index 1, between key J at 0 and pad button West at 2. That is why
    // the error must say "binding 1", counted by position in the document and not among the
    // bindings kept.
    const std::string text = std::string(R"({"ATK": [ {"key": "J"}, )") + GetParam().binding +
                             R"(, {"padButton": "West"} ], "BLOCK": [ {"key": "K"} ]})";
    const InputBindings bindings = InputBindings::Parse(text, "bindings.json");

    // Exactly one error: a fault must not set off further messages. This is an ASSERT because the
    // next line reads the first entry.
    ASSERT_EQ(errors.size(), 1u);
    const std::string& error = errors[0];
    EXPECT_NE(error.find("bindings.json"), std::string::npos) << error;
    EXPECT_NE(error.find("'ATK'"), std::string::npos) << error;
    EXPECT_NE(error.find("binding 1"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;

    const ControlBindings* attack = bindings.Find("ATK");
    ASSERT_NE(attack, nullptr);
    // The two good neighbours close up, so West moves from index 2 in the text to index 1 in the
    // result.
    ASSERT_EQ(attack->bindings.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<KeyBinding>(attack->bindings[0]));
    EXPECT_TRUE(std::holds_alternative<PadButtonBinding>(attack->bindings[1]));
    // Parsing goes on to later controls after a fault in an earlier one.
    ASSERT_NE(bindings.Find("BLOCK"), nullptr);
}

// The cases go from bad names and half pairs to bad options and bad shapes. A dead zone of 1.0 is
// already out of range, as is -0.1. Types are strict, so 1 does not pass for true. Members that do
// not fit are reported, not ignored: deadZone on a key, or the misspelt "deadzone", costs the
// binding. The closing lambda names each test after its label.
INSTANTIATE_TEST_SUITE_P(
    Input, InputBindingsBadBindingTest,
    ::testing::Values(
        BadBindingCase{"UnknownKeyName", R"({"key": "Jx"})", "unknown key name 'Jx'"},
        BadBindingCase{"KeyNameWrongCase", R"({"key": "space"})", "unknown key name 'space'"},
        BadBindingCase{"UnknownIsNotBindable", R"({"key": "Unknown"})", "unknown key name 'Unknown'"},
        BadBindingCase{"KeyNotString", R"({"key": 7})", "'key' must be a string"},
        BadBindingCase{"KeyPairMissingHalf", R"({"negativeKey": "Left"})", "missing 'positiveKey'"},
        BadBindingCase{"KeyPairBadHalf", R"({"negativeKey": "Left", "positiveKey": "Rigth"})", "'Rigth'"},
        BadBindingCase{"UnknownPadButton", R"({"padButton": "Triangle"})", "unknown pad button name 'Triangle'"},
        BadBindingCase{"PadPairMissingHalf", R"({"positivePadButton": "DpadUp"})", "missing 'negativePadButton'"},
        BadBindingCase{"UnknownPadAxis", R"({"padAxis": "LeftZ"})", "unknown pad axis name 'LeftZ'"},
        BadBindingCase{"DeadZoneOne", R"({"padAxis": "LeftX", "deadZone": 1.0})", "'deadZone'"},
        BadBindingCase{"DeadZoneNegative", R"({"padAxis": "LeftX", "deadZone": -0.1})", "'deadZone'"},
        BadBindingCase{"DeadZoneNotNumber", R"({"padAxis": "LeftX", "deadZone": "0.2"})", "'deadZone'"},
        BadBindingCase{"InvertNotBool", R"({"padAxis": "LeftY", "invert": 1})", "'invert'"},
        BadBindingCase{"DeadZoneOnKey", R"({"key": "J", "deadZone": 0.2})", "'deadZone'"},
        BadBindingCase{"MisspeltMember", R"({"padAxis": "LeftX", "deadzone": 0.3})", "'deadzone'"},
        BadBindingCase{"MixedKinds", R"({"key": "J", "padButton": "South"})", "mixes"},
        BadBindingCase{"NoKind", R"({"invert": true})", "names no"},
        BadBindingCase{"EmptyObject", R"({})", "names no"},
        BadBindingCase{"NotAnObject", R"("J")", "must be an object"}),
    [](const ::testing::TestParamInfo<BadBindingCase>& info) { return std::string(info.param.label); });

// Here the text is a whole document, and loaded lists the controls expected to survive, in
// document order.
struct BadDocumentCase {
    const char* label;
    const char* text;
    const char* mentions;
    std::vector<std::string> loaded;  // controls that still load
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const BadDocumentCase& c, std::ostream* os) { *os << c.label; }

class InputBindingsBadDocumentTest : public ::testing::TestWithParam<BadDocumentCase> {};

TEST_P(InputBindingsBadDocumentTest, LogsOnceAndKeepsWhatIsSound) {
    testing_support::LogCapture log;
    const std::vector<std::string>& errors = log.Messages(LogLevel::Error);
    const InputBindings bindings = InputBindings::Parse(GetParam().text, "bindings.json");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("bindings.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().mentions), std::string::npos) << errors[0];
    std::vector<std::string> loaded;
    for (const ControlBindings& control : bindings.Controls()) loaded.push_back(control.name);
    // Compares the full list, so a control that is wrongly kept fails the test just as a lost one
    // does.
    EXPECT_EQ(loaded, GetParam().loaded);
}

// Faults at the top level leave nothing: the first text lacks its closing brackets, so even its
// sound ATK binding is lost. Faults inside one control cost only that control, and BLOCK still
// loads, even with an empty list.
INSTANTIATE_TEST_SUITE_P(
    Input, InputBindingsBadDocumentTest,
    ::testing::Values(
        BadDocumentCase{"NotJson", R"({"ATK": [ {"key": "J"} )", "not valid JSON", {}},
        BadDocumentCase{"Empty", "", "not valid JSON", {}},
        BadDocumentCase{"TopLevelArray", R"([ {"key": "J"} ])", "must be an object", {}},
        BadDocumentCase{"ControlNotArray", R"({"ATK": {"key": "J"}, "BLOCK": [ {"key": "K"} ]})", "'ATK'",
                        {"BLOCK"}},
        BadDocumentCase{"EmptyControlName", R"({"": [ {"key": "J"} ], "BLOCK": []})", "empty name", {"BLOCK"}}),
    [](const ::testing::TestParamInfo<BadDocumentCase>& info) { return std::string(info.param.label); });

TEST(InputBindingsTest, FromJsonReadsAnEmbeddedObject) {
    testing_support::LogCapture log;
    const std::vector<std::string>& errors = log.Messages(LogLevel::Error);
    // ordered_json keeps members in the order of the text, while nlohmann's default json type
    // sorts them by key, which would lose the order of the controls.
    const auto settings = nlohmann::ordered_json::parse(R"({"version": 1, "controls": {"ATK": [ {"key": "J"} ]}})");
    const InputBindings bindings = InputBindings::FromJson(settings["controls"], "settings.json");
    EXPECT_TRUE(errors.empty());
    ASSERT_NE(bindings.Find("ATK"), nullptr);
    EXPECT_EQ(bindings.Find("ATK")->bindings.size(), 1u);
}

// Covers building bindings in code. Adding to an undeclared name such as BLOCK declares it, and a
// control keeps the place of its first mention, so West joins ATK at index 0 even though BLOCK
// came in between.
TEST(InputBindingsTest, AddAppendsToADeclaredControl) {
    InputBindings bindings;
    bindings.AddControl("ATK");
    bindings.Add("ATK", KeyBinding{.key = Key::J});
    bindings.Add("BLOCK", KeyBinding{.key = Key::K});
    bindings.Add("ATK", PadButtonBinding{.button = PadButton::West});
    // Declaring an existing control again changes nothing: it neither clears the two bindings nor
    // adds a second entry.
    bindings.AddControl("ATK");

    ASSERT_EQ(bindings.Controls().size(), 2u);
    EXPECT_EQ(bindings.Controls()[0].name, "ATK");
    EXPECT_EQ(bindings.Controls()[0].bindings.size(), 2u);
    EXPECT_EQ(bindings.Controls()[1].name, "BLOCK");
}

}  // namespace
}  // namespace platform
