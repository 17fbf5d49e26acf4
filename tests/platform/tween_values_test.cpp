/*
 * Tweens vectors, colours and text, and checks that every component moves and lands exactly on its
 * target. Text is revealed as a growing prefix, and Reveal runs such a tween to its end and
 * returns the strings the setter received. Its tests look for characters cut in half, repeated
 * calls and reads past the end, using UTF-8 text written as raw bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/tween_manager.hpp"

namespace platform {
namespace {

TEST(TweenValuesTest, Vec3TweenMovesEveryAxisFromTheCurrentValue) {
    TweenManager tweens;
    Vec3 position{1.0f, 2.0f, 3.0f};
    // The axes go different ways and distances, so mixed-up components would show. Halfway, z is 3
    // - 4 / 2 = 1.
    tweens.ToVec3([&] { return position; }, [&](Vec3 v) { position = v; }, Vec3{3.0f, 6.0f, -1.0f}, 1.0f)
        .SetEase(Ease::Linear);
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(position, (Vec3{2.0f, 4.0f, 1.0f}));
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(position, (Vec3{3.0f, 6.0f, -1.0f}));
}

TEST(TweenValuesTest, ColorTweenMovesAllFourChannelsAndLandsExactly) {
    TweenManager tweens;
    Color tint = Color::Hex(0x336699, 0.0f);
    const Color end = Color::Hex(0xCC1133, 0.8f);
    std::vector<Color> seen;
    tweens.ToColor([&] { return tint; }, [&](Color c) { tint = c; seen.push_back(c); }, end, 0.3f)
        .SetEase(Ease::InOutSine);
    // Nine frames make up the 0.3 s, so seen[4] is a little past the middle. Red must have risen,
    // blue fallen, and alpha be strictly between its ends.
    for (int i = 0; i < 9; ++i) tweens.Update(1.0f / 30.0f, 1.0f / 30.0f);
    ASSERT_EQ(seen.size(), 9u);
    EXPECT_GT(seen[4].a, 0.0f);
    EXPECT_LT(seen[4].a, 0.8f);
    EXPECT_GT(seen[4].r, Color::Hex(0x336699).r);
    EXPECT_LT(seen[4].b, Color::Hex(0x336699).b);
    EXPECT_EQ(tint, end);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

/// Runs a text reveal at 30 updates per second to the end and returns what the setter saw.
std::vector<std::string> Reveal(const std::string& text, float duration, Ease ease = Ease::Linear) {
    TweenManager tweens;
    std::vector<std::string> seen;
    tweens.ToText([&seen](std::string_view shown) { seen.emplace_back(shown); }, text, duration).SetEase(ease);
    // The cap of 100 updates, about 3.3 s, keeps a tween that does not end from hanging the test.
    for (int i = 0; i < 100 && tweens.ActiveCount() > 0; ++i) tweens.Update(1.0f / 30.0f, 1.0f / 30.0f);
    return seen;
}

TEST(TweenValuesTest, TextRevealsWholeCodePointsOnceEach) {
    // One-, two-, three- and four-byte sequences.
    const std::string text = "a\xC3\xA9\xE6\xBC\xA2\xF0\x9F\x99\x82";
    // One second is 30 updates, yet the setter is called five times: once for the empty start and
    // once for each code point that appears.
    EXPECT_EQ(Reveal(text, 1.0f),
              (std::vector<std::string>{"", "a", "a\xC3\xA9", "a\xC3\xA9\xE6\xBC\xA2", text}));
}

TEST(TweenValuesTest, TextRevealWithOvershootingEaseNeverCutsOrOverruns) {
    const std::string text = "K\xC3\xB6nig \xE2\x9C\x93";
    // OutBack goes past 1 before it settles, so the count of characters to show exceeds the length
    // for a while and has to be limited.
    const std::vector<std::string> seen = Reveal(text, 0.5f, Ease::OutBack);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), text);
    for (const std::string& shown : seen) {
        EXPECT_EQ(text.compare(0, shown.size(), shown), 0) << shown;
        if (shown.size() < text.size()) {
            // The next hidden byte must not be a continuation byte, which has the form 10xxxxxx.
            // If it were, the shown text would end in the middle of a character.
            EXPECT_NE(static_cast<unsigned char>(text[shown.size()]) & 0xC0, 0x80) << "cut inside a sequence";
        }
    }
}

TEST(TweenValuesTest, TextRevealCopesWithEmptyAndMalformedText) {
    // Empty text still gets one setter call, so whatever was displayed before is cleared.
    EXPECT_EQ(Reveal("", 0.5f), (std::vector<std::string>{""}));
    // A stray continuation byte and a truncated sequence: shown as they are, never read past the end.
    const std::string broken = "\x80z\xE2\x9C";
    const std::vector<std::string> seen = Reveal(broken, 0.2f);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), broken);
}

TEST(TweenValuesTest, TextRevealOnZeroDurationShowsEverythingAtOnce) {
    // There is no empty first step here: the first update already shows the whole text.
    EXPECT_EQ(Reveal("hi", 0.0f), (std::vector<std::string>{"hi"}));
}

}  // namespace
}  // namespace platform
