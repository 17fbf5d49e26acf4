// Advert pacing at a fight's start: every start is counted, and from the fourth on one start in three
// shows an interstitial when one is ready.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "fight_scene_fixture.hpp"

namespace fighter_testing {
namespace {

struct PacingCase {
    const char* name;
    std::optional<int> storedStarts;  ///< none: the key is missing (a fresh install)
    int advertDraw;                   ///< the draw from {0, 1, 2}, when one is made
    bool ready;
    bool shown;
    bool drawn;                       ///< whether the advert draw is made at all
};

class FightSceneAdverts : public FightSceneFixture, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(FightSceneAdverts, CountsTheStartAndShowsAnInterstitialByTheRule) {
    const PacingCase& c = GetParam();
    if (c.storedStarts) engine->Storage().SetInt(aura::InGameManager::kNumberAdsKey, *c.storedStarts);
    adverts->SetInterstitialReady(c.ready);
    BuildScene();
    // The first draw picks the music, the second is the advert's.
    std::vector<int> asked;
    auto draws = std::make_shared<std::deque<int>>(std::deque<int>{0, c.advertDraw});
    manager->drawSource = [draws, &asked](int n) {
        asked.push_back(n);
        const int draw = draws->front();
        draws->pop_front();
        return draw;
    };

    Step();
    EXPECT_EQ(engine->Storage().GetInt(aura::InGameManager::kNumberAdsKey, -1), c.storedStarts.value_or(0) + 1);
    EXPECT_EQ(adverts->InterstitialShowCount(), c.shown ? 1 : 0);
    EXPECT_EQ(adverts->IsShowing(), c.shown);
    const std::vector<int> expected = c.drawn ? std::vector<int>{3, 3} : std::vector<int>{3};
    EXPECT_EQ(asked, expected);
    manager->drawSource = nullptr;  // `asked` dies with this test body
}

INSTANTIATE_TEST_SUITE_P(
    Starts, FightSceneAdverts,
    ::testing::Values(PacingCase{"FirstEver", std::nullopt, 1, true, false, false},
                      PacingCase{"Second", 1, 1, true, false, false},
                      PacingCase{"Third", 2, 1, true, false, false},
                      PacingCase{"FourthDrawsTheShow", 3, 1, true, true, true},
                      PacingCase{"FourthDrawsNothing", 3, 0, true, false, true},
                      PacingCase{"FourthDrawsTheOtherNothing", 3, 2, true, false, true},
                      PacingCase{"FourthWithNoAdvertReady", 3, 1, false, false, true},
                      PacingCase{"ManyLater", 41, 1, true, true, true}),
    [](const ::testing::TestParamInfo<PacingCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fighter_testing
