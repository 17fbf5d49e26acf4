// Both fighter selection screens at the reference 16:9 canvas and on a 19.5:9 phone's: the layout keeps
// every card on screen and apart, the tiles in tidy rows, and every button reachable by a tap; and each
// screen is written to PNG so its look can be checked by eye. The PNGs go to $AURA_SELECT_SHOTS when it
// is set (kept), otherwise to a temporary folder (removed).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ui/event_system.hpp"
#include "platform/ui/graphic.hpp"
#include "select_harness.hpp"
#include "support/temp_dir.hpp"

namespace aura {
namespace {

namespace fs = std::filesystem;
using select_testing::SelectHarness;
using select_testing::SelectOptions;

// Canvas widths at the fixed height of 720: 1280 / 720 is 16:9 and 1560 / 720 is 19.5:9. The
// narrow one must stay first, because the tests store their column counts by this index and expect
// columns[1] to exceed columns[0].
constexpr int kWidths[] = {1280, 1560};

// An unset or empty variable falls back to the temporary folder, whose owner must outlive the
// returned path; the tests therefore declare their TempDir before the folder.
fs::path ShotFolder(const testing_support::TempDir& fallback) {
    const char* kept = std::getenv("AURA_SELECT_SHOTS");
    fs::path folder = kept && *kept ? fs::path(kept) : fallback.Path();
    fs::create_directories(folder);
    return folder;
}

// A missing element fails the test here but does not stop it. The zero rect returned instead would
// pass the canvas check, so this expectation is the one that reports the wrong name.
platform::Rect RectOf(const View& view, const std::string& name) {
    const platform::RectTransform* rect = SelectHarness::Find(view.gameObject(), name);
    EXPECT_NE(rect, nullptr) << name;
    return rect ? rect->ScreenRect() : platform::Rect{};
}

// The comparisons are strict, so elements that merely touch do not overlap: with a spanning 0 to
// 100 and b starting at 100, b.x < a.x + a.w is 100 < 100, which is false.
bool Overlap(const platform::Rect& a, const platform::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

/// Every named element lies on the canvas, no two of them overlap, and a tap on the centre of each
/// button lands on that button.
void ExpectTidy(SelectHarness& h, const View& view, const std::vector<std::string>& cards,
                const std::vector<std::string>& buttons, int width) {
    const platform::Rect canvas{0.0f, 0.0f, static_cast<float>(width), 720.0f};
    std::vector<std::string> all = cards;
    all.insert(all.end(), buttons.begin(), buttons.end());
    for (const std::string& name : all) {
        EXPECT_TRUE(SelectHarness::Inside(RectOf(view, name), canvas)) << name << " leaves the screen";
    }
    // Only cards are compared with each other, each pair once: three cards give three pairs, four
    // give six. Buttons are held to the canvas and tap checks alone, so a button may lie on a
    // card.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        for (std::size_t j = i + 1; j < cards.size(); ++j) {
            EXPECT_FALSE(Overlap(RectOf(view, cards[i]), RectOf(view, cards[j]))) << cards[i] << " / " << cards[j];
        }
    }
    for (const std::string& name : buttons) {
        const platform::Graphic* hit = h.engine->Events().Raycast(RectOf(view, name).Center());
        const platform::RectTransform* button = SelectHarness::Find(view.gameObject(), name);
        bool onButton = false;
        // The ray may hit a child of the button, such as its label, so the walk climbs from the
        // hit graphic through its parents until it meets the button. With no hit the loop does not
        // run and onButton stays false.
        for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->Parent()) {
            onButton = onButton || t == &button->transform();
        }
        EXPECT_TRUE(onButton) << "a tap on " << name << " does not reach it";
    }
}

/// Tiles never overlap, sit in the grid's viewport across, and the first row shows whole.
int ExpectTidyTiles(const FighterSelectView& view) {
    const auto* viewport =
        view.fighterListContent->transform().Parent()->gameObject().GetComponent<platform::RectTransform>();
    const platform::Rect port = viewport->ScreenRect();
    std::vector<platform::Rect> tiles;
    for (const Ref<CharacterItem>& tile : view.fighterList) {
        tiles.push_back(tile->gameObject().GetComponent<platform::RectTransform>()->ScreenRect());
    }
    int firstRow = 0;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_GE(tiles[i].x, port.x) << i;
        EXPECT_LE(tiles[i].x + tiles[i].w, port.x + port.w) << i;
        // Tiles level with the first one form the first row, and their number is the column count
        // returned. Only they must fit the viewport vertically, since later rows may be scrolled
        // out; the grid therefore has to be at its top when this runs.
        if (tiles[i].y == tiles.front().y) {
            ++firstRow;
            EXPECT_TRUE(SelectHarness::Inside(tiles[i], port)) << i;
        }
        for (std::size_t j = i + 1; j < tiles.size(); ++j) EXPECT_FALSE(Overlap(tiles[i], tiles[j])) << i << " / " << j;
    }
    return firstRow;
}

// The request is carried out by the following step, so the result can be read only after it. In a
// kept folder an older picture may already exist, which is why the success flag is checked as well
// as the file.
void Shoot(SelectHarness& h, const fs::path& file) {
    h.engine->RequestScreenshot(file.string());
    h.engine->Step();
    EXPECT_TRUE(h.engine->LastScreenshotSucceeded());
    EXPECT_TRUE(fs::exists(file));
}

TEST(SelectScreenshots, TheSingleChoiceIsTidyAndRendersAtBothAspects) {
    const testing_support::TempDir temp;
    const fs::path folder = ShotFolder(temp);
    int columns[2] = {};
    for (int w = 0; w < 2; ++w) {
        const int width = kWidths[w];
        SCOPED_TRACE(width);
        SelectHarness h(SelectOptions{.width = width});
        DataManager::I()->AddZeni(2750);
        ArcadeView& view = h.OpenArcade();
        ASSERT_TRUE(h.TapTile(view, 1));
        // TapTile may have scrolled the grid to reach its tile. Position 1 is the top, which the
        // first-row check in ExpectTidyTiles relies on.
        view.fighterListContent->transform()
            .Parent()
            ->gameObject()
            .GetComponent<platform::ScrollRect>()
            ->SetNormalizedPosition({0.0f, 1.0f});
        h.Steps(2);
        ExpectTidy(h, view, {"TitleBar", "FighterStage", "FighterGrid"}, {"BackButton", "BTN_FIGHT"}, width);
        columns[w] = ExpectTidyTiles(view);
        Shoot(h, folder / ("select_arcade_" + std::to_string(width) + ".png"));
    }
    EXPECT_GE(columns[0], 6);
    EXPECT_GT(columns[1], columns[0]) << "a wider screen shows more of the roster";
}

TEST(SelectScreenshots, TheTwoFighterChoiceIsTidyAndRendersAtBothAspects) {
    const testing_support::TempDir temp;
    const fs::path folder = ShotFolder(temp);
    int columns[2] = {};
    for (int w = 0; w < 2; ++w) {
        const int width = kWidths[w];
        SCOPED_TRACE(width);
        SelectHarness h(SelectOptions{.width = width});
        DataManager::I()->AddZeni(2750);
        VersusView& view = h.OpenVersus();
        ASSERT_TRUE(h.TapTile(view, 2));
        ExpectTidy(h, view, {"TitleBar", "StageP1", "StageP2", "FighterGrid"}, {"BackButton", "P1DoneBtn", "BtnRandom"},
                   width);
        columns[w] = ExpectTidyTiles(view);
        Shoot(h, folder / ("select_versus_p1_" + std::to_string(width) + ".png"));

        // Done moves on to the opponent step, where P2DoneBtn takes the place of P1DoneBtn; the
        // layout is therefore checked again with the other button name and shot to a second file.
        ASSERT_TRUE(h.Tap("P1DoneBtn"));
        h.Steps(2);
        ExpectTidy(h, view, {"TitleBar", "StageP1", "StageP2", "FighterGrid"}, {"BackButton", "P2DoneBtn", "BtnRandom"},
                   width);
        Shoot(h, folder / ("select_versus_p2_" + std::to_string(width) + ".png"));
    }
    EXPECT_GE(columns[0], 5);
    EXPECT_GT(columns[1], columns[0]);
}

}  // namespace
}  // namespace aura
