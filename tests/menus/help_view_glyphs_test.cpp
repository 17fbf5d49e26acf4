// The control glyphs of the help dialog and the tutorial: what each device shows for a control is read
// from the bindings, the movement axes read as one set, alternatives stand apart, and a control with
// nothing on a device shows a dash.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui_node.hpp"
#include "menus/help_view_glyphs.hpp"
#include "platform/object/transform.hpp"
#include "platform/ui/text.hpp"
#include "support/test_engine.hpp"

namespace aura {
namespace {

// A small bindings file with every kind of binding the glyphs tell apart.
constexpr const char* kBindings = R"({
  "Horizontal": [{"negativeKey": "A", "positiveKey": "D"}, {"negativeKey": "Left", "positiveKey": "Right"},
                 {"padAxis": "LeftX"}, {"negativePadButton": "DpadLeft", "positivePadButton": "DpadRight"}],
  "Vertical":   [{"negativeKey": "S", "positiveKey": "W"}, {"negativeKey": "Down", "positiveKey": "Up"},
                 {"padAxis": "LeftY", "invert": true}, {"negativePadButton": "DpadDown", "positivePadButton": "DpadUp"}],
  "ATK":        [{"key": "J"}, {"padButton": "West"}],
  "BLOCK":      [{"key": "O"}, {"padAxis": "RightTrigger"}],
  "SCREEN_TAB": [{"key": "Space"}, {"key": "Enter"}, {"padButton": "South"}],
  "TELEPORT":   [{"padButton": "LeftShoulder"}]
})";

class HelpViewGlyphs : public ::testing::Test {
protected:
    /// The marks of the glyphs built for `controls` on `device`, left to right; a glyph without a mark
    /// (the plain d-pad) reads "+".
    std::vector<std::string> Marks(const ControlSet& controls, ControlDevice device) {
        GameObject& strip = UiNode(*engine, "Strip", nullptr)->gameObject();
        AddControlGlyphs(*engine, strip, bindings, controls, device, 0.0f, 32.0f);
        std::vector<std::string> marks;
        for (const platform::Transform* child : strip.transform().Children()) {
            const auto* text = child->gameObject().GetComponentInChildren<platform::Text>();
            marks.push_back(text ? text->text : "+");
        }
        return marks;
    }

    std::unique_ptr<Engine> engine = testing_support::MakeHeadlessEngine();
    platform::InputBindings bindings = platform::InputBindings::Parse(kBindings, "test bindings");
};

TEST_F(HelpViewGlyphs, EachDeviceShowsWhatTheBindingsSay) {
    struct Case {
        const char* what;
        ControlSet controls;
        ControlDevice device;
        std::vector<std::string> marks;
    };
    const Case cases[] = {
        {"one key", {"ATK", {}}, ControlDevice::Keyboard, {"J"}},
        {"one face button", {"ATK", {}}, ControlDevice::Gamepad, {"X"}},
        {"a trigger", {"BLOCK", {}}, ControlDevice::Gamepad, {"RT"}},
        {"two keys are alternatives", {"SCREEN_TAB", {}}, ControlDevice::Keyboard, {"SPACE", "/", "ENTER"}},
        {"movement keys as a player names them", kMovement, ControlDevice::Keyboard,
         {"W", "A", "S", "D", "/", "\u2191", "\u2190", "\u2193", "\u2192"}},
        {"one stick and one d-pad for both axes", kMovement, ControlDevice::Gamepad, {"L", "/", "+"}},
        {"the touch stick", kMovement, ControlDevice::Touch, {"+", "STICK"}},
        {"the touch button's own face", {"ATK", {}}, ControlDevice::Touch, {"\u2738", "ATK"}},
        {"the push button", {"SCREEN_TAB", {}}, ControlDevice::Touch, {"!", "PUSH"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Marks(c.controls, c.device), c.marks) << c.what;
    }
}

TEST_F(HelpViewGlyphs, NothingOnADeviceShowsADash) {
    EXPECT_EQ(Marks({"TELEPORT", {}}, ControlDevice::Keyboard), std::vector<std::string>{"\u2014"});
    EXPECT_EQ(Marks({"NOT_A_CONTROL", {}}, ControlDevice::Gamepad), std::vector<std::string>{"\u2014"});
    bindings = platform::InputBindings{};  // the file was missing or unreadable
    EXPECT_EQ(Marks(kMovement, ControlDevice::Keyboard), std::vector<std::string>{"\u2014"});
}

TEST_F(HelpViewGlyphs, GlyphsRunLeftToRightWithoutOverlapping) {
    GameObject& strip = UiNode(*engine, "Strip", nullptr)->gameObject();
    const float end = AddControlGlyphs(*engine, strip, bindings, kMovement, ControlDevice::Keyboard, 10.0f, 32.0f);
    float x = 10.0f;
    for (const platform::Transform* child : strip.transform().Children()) {
        const auto* rect = child->gameObject().GetComponent<platform::RectTransform>();
        ASSERT_NE(rect, nullptr);
        EXPECT_GE(rect->anchoredPosition().x, x) << "each glyph starts after the one before ends";
        x = rect->anchoredPosition().x + rect->sizeDelta.x;
    }
    EXPECT_FLOAT_EQ(end, x) << "the answer is where the last glyph ends";
}

}  // namespace
}  // namespace aura
