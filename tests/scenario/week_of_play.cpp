// The week's moves and the table of its days. The rules' figures are written out here as the rules
// state them, never taken from the game's own constants, so a wrong constant in the game shows as a
// wrong balance here.
#include "week_of_play.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "battle/reward_view.hpp"
#include "data/config_fighter.hpp"
#include "data/config_game_mode.hpp"
#include "economy/casino_view.hpp"
#include "economy/dialy_reward_dialog.hpp"
#include "fighter/autopilot.hpp"
#include "menus/story_controller.hpp"
#include "menus/story_list.hpp"
#include "platform/ui/button.hpp"

namespace week_scenarios {
namespace {

using aura::CurrencyType;
using platform::GameObject;
using economy_scenarios::Frames;
using economy_scenarios::kDaySeconds;
using economy_scenarios::kFrameRate;
using economy_scenarios::kRevealFrames;
using economy_scenarios::kSceneCap;
using economy_scenarios::kViewCap;

// --- the rules' figures
constexpr std::array<int, 6> kLoginZeni{15, 20, 30, 50, 100, 200};
// Counted from 0, so index 6 is the seventh day. Indexes 0 to 5 pay the sums in kLoginZeni.
constexpr int kLoginFighterDay = 6;
// A task's counter climbs to 5, when its reward can be claimed, and the claim sets it to 6.
constexpr int kTaskGoal = 5;
constexpr int kTaskClaimed = 6;
constexpr int kTaskZeni = 100;
// Places in the tasks array, and the number after "QUESTS_" in storage.
enum Task : int { kVersusTask = 0, kStoryTask = 1, kSurvivalTask = 3, kUnlockTask = 4 };
// Keys of the day's missions. They are numbered apart from the tasks: versus is task 0 but mission
// 1.
enum Mission : int { kVersusMission = 1, kStoryMission = 2, kSurvivalMission = 3, kSpinMission = 4 };
constexpr int kStoryWin = 10;
constexpr int kStoryGoal = 10;
constexpr int kHpGoalPercent = 70;
constexpr int kBossBonus = 30;
// Levels count from 0 to 35. Winning level 34 opens level 35, the last one, and a win there has
// nothing more to open.
constexpr int kLastLevelThatOpensAnother = 34;
constexpr int kVersusBase = 15;
constexpr int kVersusPerDifficulty = 10;
constexpr int kRevivePrice = 15;
constexpr int kBoosterPrice = 20;
constexpr int kSmallExchangeDiamonds = 40;
constexpr int kSmallExchangeZeni = 100;
constexpr int kStoryLevels = 36;
constexpr int kStarSlots = 3;
constexpr std::array<std::string_view, kStarSlots> kStarKeys{"USEBOTTERSTORY_", "HP_80_", "MINUTE3_"};
/// The story's first chapter: each level's opponent and its computer level; level 8 is the boss.
constexpr std::array<int, 9> kChapterOneOpponents{1, 9, 4, 5, 6, 11, 2, 13, 10};
constexpr std::array<int, 9> kChapterOneAiLevels{0, 0, 1, 1, 2, 2, 2, 2, 9};
// The passive table needs a record for each level from 0 to this one, because the boss of the
// first chapter fights at level 9.
constexpr int kHighestAiLevel = 9;
/// The coin prices of the fighter shop by fighter index, for the fighters the week buys.
const std::map<int, int> kShopPrices{{11, 100}, {12, 100}, {13, 100}, {17, 100}, {19, 100}, {24, 100}};
// The order is the booster kind used as an index into the holdings: 0 power, 1 HP, 2 KI. The
// wheel's prizes use the same numbers.
constexpr std::array<const char*, 3> kBoosterCards{"PowerCard", "HpCard", "KiCard"};
constexpr int kPowerBooster = 0;
/// Seconds the autopilot is given to bring a passive opponent down. A story fight won that fast has
/// more than the time goal's 120 s left on its 300 s clock, whatever its opening took.
constexpr double kBeatSeconds = 150.0;

/// The day-7 fighter after the last one won there: 21, 22, 32, and 32 from then on.
int NextDayFighter(int last) {
    if (last == 21) return 22;
    if (last == 22 || last == 32) return 32;
    // Any other value starts the sequence, including the 0 that Actual reads when no fighter has
    // been won yet.
    return 21;
}
/// The wheel's prize fighter after the last one won there: 6, 15, 29, and 29 from then on.
int NextWheelFighter(int last) {
    if (last == 6) return 15;
    if (last == 15 || last == 29) return 29;
    return 6;
}

/// What a wheel slot other than the fighter pays, by the message that announces it.
struct WheelPrize {
    std::string_view message;
    int zeni = 0;
    // An index into the holdings' boosters, or -1 for a slot that pays coins.
    int boosterKind = -1;
};
// Messages are matched as whole strings, so the spelling and the exclamation marks have to be
// exactly those on screen.
constexpr std::array<WheelPrize, 7> kWheelPrizes{{
    {"Congratulations! You get 10 Coin!!", 10, -1},
    {"Congratulations! You get 20 Coin!!", 20, -1},
    {"Congratulations! You get 40 Coin!!", 40, -1},
    {"Congratulations! You get 60 Coin!!", 60, -1},
    {"Congratulations! You get 2 30% DMG", 0, 0},
    {"Congratulations! You get 2 30% HP", 0, 1},
    {"Congratulations! You get 2 30% KI", 0, 2},
}};
constexpr int kWheelBoosters = 2;

// A fighter's index throughout the week is its position in this list.
const std::vector<aura::ConfigFighterRecord>& Roster() { return aura::ConfigDataManager::configFighter->records; }

// The table's key packs both choices as mode + 4 x difficulty, so mode 2 at difficulty 1 is record
// 6. A missing record gives -1, which makes the expected pay negative and fails the comparison
// with the reward screen.
int BaseReward(aura::GameMode mode, aura::GameDifficult difficulty) {
    const auto* record = aura::ConfigDataManager::configGameMode->GetRecord(
        std::int64_t{static_cast<int>(mode) + 4 * static_cast<int>(difficulty)});
    return record ? record->reward : -1;
}

std::string QuestKey(int task) { return "QUESTS_" + std::to_string(task); }

template <typename T, std::size_t N>
void Print(std::ostream& out, const char* name, const std::array<T, N>& values) {
    out << name << " [";
    for (std::size_t i = 0; i < N; ++i) out << (i ? " " : "") << values[i];
    out << "] ";
}

}  // namespace

// Lets a failed comparison show the whole state in readable form, so the field that went astray
// can be found by eye.
std::ostream& operator<<(std::ostream& out, const WeekProgress& p) {
    out << "\n  " << p.holdings << "\n  owned [";
    for (std::size_t i = 0; i < p.owned.size(); ++i) out << (i ? ", " : "") << p.owned[i];
    out << "]\n  story level " << p.storyLevel << ", stars {";
    for (const auto& [level, count] : p.stars) out << " " << level << ":" << count;
    out << " }\n  ";
    Print(out, "tasks", p.tasks);
    out << "login " << p.loginIndex << " ";
    Print(out, "rewards", p.loginRewards);
    out << "\n  day fighter " << p.dayFighter << ", wheel fighter " << p.wheelFighter
        << (p.wheelFighterCounted ? " (counted)" : "") << ", played days " << p.playedDay << ", adverts "
        << p.advertsToday << " today / " << p.advertsEver << " ever, missions {";
    for (const auto& [task, count] : p.missions) out << " " << task << ":" << count;
    return out << " }\n";
}

// --- reading the game

WeekProgress WeekOfPlay::Actual() const {
    // Gathers the state from its two homes, the key-value store and the save data, into the form
    // in which expected_ is kept. Defaults and omissions below have to match that form, or
    // untouched values would count as differences.
    const platform::KeyValueStore& store = engine->Storage();
    const aura::GameSaveData& save = *Data().saveData;
    WeekProgress p;
    p.holdings = Now();
    if (save.unlockCharacter) p.owned = *save.unlockCharacter;
    p.storyLevel = store.GetInt(aura::GameManager::kStoryLevelKey, 0);
    // Counts how many of a level's three star keys exist. Levels without a star are left out of
    // the map, because expected_ gains an entry only when a level is won.
    for (int level = 0; level < kStoryLevels; ++level) {
        const int count = static_cast<int>(std::count_if(kStarKeys.begin(), kStarKeys.end(), [&](std::string_view key) {
            return store.HasKey(std::string(key) + std::to_string(level));
        }));
        if (count > 0) p.stars[level] = count;
    }
    for (int task = 0; task < static_cast<int>(p.tasks.size()); ++task) {
        p.tasks[static_cast<std::size_t>(task)] = store.GetInt(QuestKey(task), 0);
    }
    // Index 0 is a real day of the login run, so a missing key reads as 99 and cannot be mistaken
    // for it.
    p.loginIndex = store.GetInt("INDEXDIALYWARD", 99);
    for (int n = 0; n < static_cast<int>(p.loginRewards.size()); ++n) {
        p.loginRewards[static_cast<std::size_t>(n)] = store.GetInt("REWARD" + std::to_string(n), 0);
    }
    p.dayFighter = store.GetInt("REWARDCHARACTER", 0);
    p.wheelFighter = store.GetInt("CASINOCHARACTERS", 0);
    p.wheelFighterCounted = store.HasKey("FIGHTER_0");
    p.playedDay = save.playedDay;
    p.advertsToday = save.rewardVideoView;
    p.advertsEver = save.totalAdsWatched;
    // Missions with no progress and no claim are left out, since expected_ lists only those a move
    // has advanced that day.
    for (const auto& [task, entry] : save.dailyTask) {
        if (entry.number != 0 || entry.isClaimed) p.missions[task] = entry.number;
    }
    return p;
}

// --- set-up and bookkeeping

void WeekOfPlay::MakeEveryAiPassive() {
    // Builds a fresh AI table whose records set just an id and a difficulty, with all else at its
    // default, and puts it in place of the loaded one. ToModeChoice and ToStoryMap call this
    // before they open the mode screen, so the fights ahead draw from it.
    auto table = std::make_shared<aura::ConfigAI>();
    table->primaryKeyName = "id";
    for (int level = 0; level <= kHighestAiLevel; ++level) {
        aura::ConfigAIRecord record;
        record.id = level;
        // One level per difficulty for the versus and survival draws; the story's higher levels are
        // drawn by no difficulty.
        record.diffcult = std::min(level, static_cast<int>(aura::GameDifficult::HELL) + 1);
        table->records.push_back(record);
    }
    aura::ConfigDataManager::configAI.Set(std::move(table));
}

// Counts up to the goal and then stands still: 4 becomes 5, while 5 and the claimed 6 stay as they
// are. Without the limit a further win would push a claimed task beyond 6.
void WeekOfPlay::Advance(int task) {
    int& counter = expected_.tasks[static_cast<std::size_t>(task)];
    if (counter <= kTaskGoal - 1) ++counter;
}

// Appends without looking for an earlier entry. The order of unlocking is part of the expected
// state, so moves have to call this in the order in which the game grants fighters.
void WeekOfPlay::Unlock(int fighter) { expected_.owned.push_back(FighterName(fighter)); }

// Presses OK on one dialog after another, since a message can have another beneath it. The guard
// of 8 keeps a dialog that returns on each press from looping for good, and the wait that follows
// then fails.
bool WeekOfPlay::PutMessagesAway() {
    for (int guard = 0; guard < 8 && TopDialog(); ++guard) {
        if (!TapDialog("OkButton")) return false;
    }
    return StepUntil([] { return TopDialog() == nullptr; }, kFrameRate) || Fail("a message stays up");
}

// --- the days

bool WeekOfPlay::FirstStart() {
    // Books what a new player starts with: the fighters priced at 0 zeni, in roster order. The
    // login dialog has to be up already, and it stays up for ClaimLogin.
    if (TopDialogId() != aura::DialogIndex::DialyRewardDialog) return Fail("the first start offers no login reward");
    for (std::size_t fighter = 0; fighter < Roster().size(); ++fighter) {
        const aura::ConfigFighterRecord& record = Roster()[fighter];
        if (record.price_type == CurrencyType::ZENIE && record.unlock_price == 0) expected_.owned.push_back(record.name);
    }
    expected_.loginIndex = 0;
    expected_.playedDay = 1;
    return true;
}

// The login reward is offered once a day, so a second start on the same day must open no dialog.
bool WeekOfPlay::RestartSameDay() {
    if (!Restart()) return false;
    return Require(OpenDialogs() == 0, "a second start on the same day offers something");
}

// Moves the clock to the next morning and checks what the menu then offers. The day count is still
// the old one when the jump is worked out: on day 1 the target is one day after the first morning,
// and if play took 3000 s the jump is kDaySeconds - 3000.
bool WeekOfPlay::NextDay(bool restart) {
    // Each day is played from the first morning's hour, whatever the day before took.
    const double toNextMorning =
        FirstMorning().AddSeconds(kDaySeconds * expected_.playedDay).SecondsSince(clock->UtcNow());
    // The new day has to be noticed in both ways, by a program started afresh and by one that kept
    // running and comes back to its menu.
    if (restart) {
        if (!Restart(toNextMorning)) return false;
    } else {
        clock->AdvanceSeconds(toNextMorning);
        if (!ReturnToMenu()) return false;
    }
    ++expected_.playedDay;
    // Adverts watched today and the missions start again each day. The running total of adverts
    // and the task counters carry on.
    expected_.advertsToday = 0;
    expected_.missions.clear();
    ++expected_.loginIndex;  // a run ended on its seventh day stands at -1
    if (TopDialogId() != aura::DialogIndex::DialyRewardDialog) return Fail("the new day offers no login reward");
    if (!Active(Menu()->OBJ_CASINO_NOTE)) return Fail("the menu does not mark the day's free spin");
    const auto* offer = TopDialogAs<aura::DialyRewardDialog>();
    // The seventh day's fighter is on show from the first day of a run, so it is checked each
    // morning and not just on the day it is won.
    const int fighterOffered = NextDayFighter(expected_.dayFighter);
    return Require(offer->CharacterReward == fighterOffered,
                   "the login run shows fighter " + std::to_string(offer->CharacterReward) + " for its seventh day, not " +
                       std::to_string(fighterOffered));
}

// Claims the open reward and books it. Index 1, the second day, pays 20 zeni and marks its slot
// -1. Index 6 grants the fighter, clears all the slots and starts the run over.
bool WeekOfPlay::ClaimLogin() {
    if (TopDialogId() != aura::DialogIndex::DialyRewardDialog) return Fail("no login reward to claim");
    if (!TapDialog("ClaimButton")) return false;
    const int index = expected_.loginIndex;
    if (index < kLoginFighterDay) {
        expected_.holdings.zeni += kLoginZeni[static_cast<std::size_t>(index)];
        expected_.loginRewards[static_cast<std::size_t>(index)] = -1;
    } else {
        expected_.dayFighter = NextDayFighter(expected_.dayFighter);
        Unlock(expected_.dayFighter);
        ++expected_.tasks[kUnlockTask];  // counted past the task's goal
        expected_.loginRewards.fill(0);
        // NextDay adds one before the next claim, so -1 makes the following morning index 0 again.
        expected_.loginIndex = -1;
    }
    if (TopDialogAs<aura::DialyRewardDialog>()->BtnClaim->IsInteractable()) return Fail("the claim stays open");
    if (!CloseDailyReward()) return false;
    // The menu's balance is compared only after these frames, when it has had time to show the new
    // sum.
    Step(kRevealFrames);
    return Require(TextOf(Menu()->zenie) == std::to_string(expected_.holdings.zeni), "the menu shows " +
                                                                                       TextOf(Menu()->zenie) + " zeni");
}

// The menu's marker must be lit exactly when some counter stands at 5. Below that the task is
// unfinished, and at 6 it is already claimed.
bool WeekOfPlay::ClaimEarnedTasks() {
    const auto earned = std::find(expected_.tasks.begin(), expected_.tasks.end(), kTaskGoal);
    if (Active(Menu()->OBJ_DAILY_TASK_NOTE) != (earned != expected_.tasks.end())) {
        return Fail("the menu's task marker is wrong");
    }
    // With nothing earned the move succeeds without opening the panel, so it can close any day.
    if (earned == expected_.tasks.end()) return true;
    if (!TapView("DailyTaskButton") || !Settle()) return false;
    if (TopDialogId() != aura::DialogIndex::Quests) return Fail("no task panel");
    for (int task = 0; task < static_cast<int>(expected_.tasks.size()); ++task) {
        int& counter = expected_.tasks[static_cast<std::size_t>(task)];
        // Counters are compared for equality, so claimed tasks are passed over and their buttons
        // are not pressed.
        if (counter != kTaskGoal) continue;
        if (!TapDialog("Task" + std::to_string(task) + "/ClaimButton")) return false;
        counter = kTaskClaimed;
        expected_.holdings.zeni += kTaskZeni;
    }
    if (!TapDialog("CloseButton") || !StepUntil([] { return TopDialog() == nullptr; }, kFrameRate)) {
        return Fail("the task panel stays");
    }
    Step(kRevealFrames);
    return Require(!Active(Menu()->OBJ_DAILY_TASK_NOTE), "the task marker stays after the claims");
}

// --- the lucky spin

bool WeekOfPlay::BookWheelPrize() {
    // rfind with position 0 can match only at the start, which makes this a test for the prefix.
    const auto announced = [] { return TopMessage().rfind("Congratulations!", 0) == 0; };
    if (!StepUntil(announced, Frames(10.0))) return Fail("the wheel announces no prize (top: " + TopMessage() + ")");
    const std::string message = TopMessage();
    // The plan does not know where the wheel will stop. The announced message tells which prize to
    // book, and one that fits neither the table nor the next fighter in line fails the move.
    const auto prize = std::find_if(kWheelPrizes.begin(), kWheelPrizes.end(),
                                    [&](const WheelPrize& p) { return p.message == message; });
    if (prize != kWheelPrizes.end()) {
        expected_.holdings.zeni += prize->zeni;
        if (prize->boosterKind >= 0) expected_.holdings.boosters[static_cast<std::size_t>(prize->boosterKind)] += kWheelBoosters;
    } else {
        const int fighter = NextWheelFighter(expected_.wheelFighter);
        if (message != "Congratulations! You unlock " + FighterName(fighter) + " !!") {
            return Fail("the wheel pays a prize it has no slot for: " + message);
        }
        // A fighter from the wheel advances the unlock task once in the whole week, and only while
        // that counter is below 5. If the counter is already at 5 or more, the flag stays unset
        // along with it.
        if (!expected_.wheelFighterCounted && expected_.tasks[kUnlockTask] <= kTaskGoal - 1) {
            expected_.wheelFighterCounted = true;
            ++expected_.tasks[kUnlockTask];
        }
        Unlock(fighter);
        expected_.wheelFighter = fighter;
    }
    return PutMessagesAway();
}

bool WeekOfPlay::FreeSpin() {
    if (!OpenFromMenu("CasinoButton", aura::ViewIndex::CasinoView)) return false;
    if (!ShownAs<aura::CasinoView>()->FreeButton->IsInteractable()) return Fail("no free spin on a new day");
    if (!TapView("FreeButton")) return false;
    // The free spin feeds the same counter as a survival run. The advert spin below leaves that
    // counter alone but counts towards the spin mission too.
    Advance(kSurvivalTask);
    ++expected_.missions[kSpinMission];
    return BookWheelPrize() && BackToMenu();
}

bool WeekOfPlay::AdvertSpin() {
    if (!OpenFromMenu("CasinoButton", aura::ViewIndex::CasinoView)) return false;
    // The advert has to be ready before the button is tapped, as the next check wants it showing
    // at once.
    adverts->SetRewardedReady(true);
    if (!TapView("AdsButton")) return false;
    if (!adverts->IsShowing()) return Fail("the advert spin shows no advert");
    // No advert is ready when the prize comes, so a coin prize is paid at once.
    adverts->SetRewardedReady(false);
    adverts->FinishRewarded();
    Step();
    ++expected_.advertsToday;
    ++expected_.advertsEver;
    // Some fighters are priced in adverts watched over all time: one priced at 3 joins with the
    // third advert. They are booked ahead of the wheel's prize because the owned list is compared
    // in order, and the check for ownership keeps them from joining twice.
    for (std::size_t fighter = 0; fighter < Roster().size(); ++fighter) {
        const aura::ConfigFighterRecord& record = Roster()[fighter];
        const bool owned = std::count(expected_.owned.begin(), expected_.owned.end(), record.name) > 0;
        if (record.price_type == CurrencyType::ADS && !owned && record.unlock_price <= expected_.advertsEver) {
            expected_.owned.push_back(record.name);
        }
    }
    ++expected_.missions[kSpinMission];
    return BookWheelPrize() && BackToMenu();
}

// --- the shops

bool WeekOfPlay::BuyFighter(int fighter) {
    // at() throws for a fighter missing from kShopPrices, so a new purchase in the plan needs its
    // price added there.
    const int price = kShopPrices.at(fighter);
    // Stops a plan that cannot pay before the shop is opened, so the failure points at the week's
    // table and not at the game.
    if (expected_.holdings.zeni < price) return Fail("the week's plan cannot afford fighter " + std::to_string(fighter));
    if (!OpenShop() || !TapShopTile(fighter) || !TapView("btn_buy")) return false;
    if (OpenDialogs() != 0) return Fail("the purchase answers: " + TopMessage());
    expected_.holdings.zeni -= price;
    Unlock(fighter);
    Advance(kUnlockTask);
    Step(2 * kFrameRate);  // the balance counts down
    return BackToMenu();
}

// Buys one booster without checking the balance first, so the plan has to place it where 20 zeni
// are at hand.
bool WeekOfPlay::BuyBooster(int kind) {
    if (!OpenFromMenu("IAPButton", aura::ViewIndex::IAPShopView) || !TapView("TabBoosters")) return false;
    if (!TapView(std::string(kBoosterCards[static_cast<std::size_t>(kind)]) + "/BuyButton")) return false;
    expected_.holdings.zeni -= kBoosterPrice;
    ++expected_.holdings.boosters[static_cast<std::size_t>(kind)];
    Step(kRevealFrames);
    return BackToMenu();
}

// Either outcome is valid and the expected diamonds decide which one is required. With 40 or more,
// 40 turn into 100 zeni and a dialog says so; with 39 the shop must refuse and nothing is booked.
bool WeekOfPlay::SmallExchange() {
    if (!OpenFromMenu("IAPButton", aura::ViewIndex::IAPShopView) || !TapView("SmallExchange/BuyButton")) return false;
    if (expected_.holdings.diamonds >= kSmallExchangeDiamonds) {
        expected_.holdings.diamonds -= kSmallExchangeDiamonds;
        expected_.holdings.zeni += kSmallExchangeZeni;
        if (TopDialogId() != aura::DialogIndex::BuyZeniDialog) return Fail("the exchange says nothing of what it paid");
    } else if (TopMessage() != "You don't have enough resources to buy!!") {
        return Fail("the exchange without diamonds answers: " + TopMessage());
    }
    return PutMessagesAway() && BackToMenu();
}

// --- fights

void WeekOfPlay::Pilot() {
    // Any earlier pilot goes first, so that two of them do not drive the player at once.
    StopPilot();
    GameObject* pilot = engine->CreateGameObject("Autopilot");
    pilot->AddComponent<aura::Autopilot>()->Drive(*Player(), aura::AutopilotSkill{});
    pilot_ = pilot;
}

// Does nothing when no pilot is running, so callers may stop one without asking whether it exists.
void WeekOfPlay::StopPilot() {
    if (GameObject* pilot = pilot_.Get()) engine->Destroy(pilot);
    pilot_ = platform::Ref<GameObject>();
}

bool WeekOfPlay::BeatTheOpponent(double seconds) {
    // Held through a Ref because the opponent may be removed while frames pass. An empty Ref
    // counts as beaten, just like one that is dead.
    const platform::Ref<aura::NpcControl> opponent(Npc());
    if (!opponent) return Fail("no opponent in the ring");
    Pilot();
    const bool down = StepUntil([&] { return !opponent || opponent->isDead(); }, Frames(seconds));
    StopPilot();
    // Reading the name is sound here: the message is built only when the wait failed, and its
    // condition fails only while the opponent still exists.
    return down || Fail("the autopilot does not bring " + opponent->gameObject().name() + " down in " +
                        std::to_string(static_cast<int>(seconds)) + " s");
}

// Call this right after a win, while the beaten opponent is still the current one. It waits for a
// different one to take its place, then for that one to stand idle, so the next blows land on a
// fighter that is ready.
bool WeekOfPlay::AwaitTheNextOpponent() {
    const platform::Ref<aura::NpcControl> fallen(Npc());
    if (!StepUntil([&] { return Npc() && Npc() != fallen.Get(); }, Frames(10.0))) return Fail("no next opponent");
    return StepUntil([this] { return Npc()->stateID() == aura::StateID::IdleStateID; }, Frames(8.0)) ||
           Fail("the next opponent never fights");
}

// Takes exactly the HP the player has left. The pilot is stopped first so that it does not go on
// driving a fallen fighter.
void WeekOfPlay::LoseTheFight() {
    StopPilot();
    Strike(*Player(), Player()->HP());
}

// The way from the main menu through the mode screen to the view where fighters are chosen. It
// returns once that view has settled, so the caller can tap at once.
bool WeekOfPlay::ToModeChoice(const char* modeButton, aura::ViewIndex choice) {
    MakeEveryAiPassive();
    if (!OpenFromMenu("StartButton", aura::ViewIndex::SelectModeView) || !TapView(modeButton) || !TapView("BTN_GO")) {
        return false;
    }
    if (!StepUntil([choice] { return Shown() == choice; }, 2 * kViewCap)) return Fail("the mode's choice never opens");
    return Settle();
}

aura::StoryList* WeekOfPlay::Map() const {
    const aura::StoryController* story = engine->FindObjectOfType<aura::StoryController>(true);
    return story ? story->StoryList->GetComponent<aura::StoryList>() : nullptr;
}

// The map counts as up when its object is active and the loading cover is gone. Map() is null
// whenever there is no controller, so the order of the tests keeps story->loading from being read
// through a null pointer.
bool WeekOfPlay::MapUp() const {
    const aura::StoryController* story = engine->FindObjectOfType<aura::StoryController>(true);
    const aura::StoryList* map = Map();
    return map && map->gameObject().activeInHierarchy() && !Active(story->loading);
}

bool WeekOfPlay::ToStoryMap() {
    MakeEveryAiPassive();
    if (!OpenFromMenu("StartButton", aura::ViewIndex::SelectModeView) || !TapView("BTN_STORY") || !TapView("BTN_GO")) {
        return false;
    }
    if (!StepUntil([this] { return MapUp(); }, kSceneCap)) return Fail("no story map");
    return Settle() && CheckStoryMap();
}

// Compares the map on screen with the expected progress. With level 3 as the newest open one,
// levels 0 to 3 must be open with their stars, and level 4 must show its lock.
bool WeekOfPlay::CheckStoryMap() {
    const aura::StoryList* map = Map();
    if (!map) return Fail("no story map");
    // A part that does not exist counts as not shown, so a missing lock or star fails the
    // comparison instead of crashing.
    const auto shown = [map](int level, aura::LevelButtonChild child) {
        const platform::Transform* part =
            map->ListLevel.at(static_cast<std::size_t>(level))->transform().GetChild(static_cast<int>(child));
        return part && part->gameObject().activeInHierarchy();
    };
    const int open = expected_.storyLevel;
    // Goes one level beyond the newest open one to see its lock, but not past the last level,
    // where there is no further button.
    for (int level = 0; level <= std::min(open + 1, kStoryLevels - 1); ++level) {
        SCOPED_TRACE("story level " + std::to_string(level));
        EXPECT_EQ(shown(level, aura::LevelButtonChild::Lock), level > open);
        if (level > open) continue;
        EXPECT_TRUE(shown(level, aura::LevelButtonChild::Open));
        const auto stars = expected_.stars.find(level);
        const int earned = stars == expected_.stars.end() ? 0 : stars->second;
        // Stars fill the slots from the first one on, so two stars light slots 0 and 1 whichever
        // goals earned them. The star children must follow one another in the enum for this
        // arithmetic to hold.
        for (int slot = 0; slot < kStarSlots; ++slot) {
            const auto child = static_cast<aura::LevelButtonChild>(static_cast<int>(aura::LevelButtonChild::FirstStar) + slot);
            EXPECT_EQ(shown(level, child), slot < earned) << "star slot " << slot;
        }
    }
    // HasFailure covers the whole test so far, so an expectation that failed in an earlier move
    // also ends the week here.
    return !HasFailure();
}

bool WeekOfPlay::LeaveStoryMap() {
    if (!TapBelow(Map()->gameObject(), "BackButton")) return false;
    if (!StepUntil([] { return Shown() == aura::ViewIndex::SelectModeView; }, 2 * kViewCap)) {
        return Fail("the map's back button leads nowhere");
    }
    return Settle() && BackToMenu();
}

// Plays one level from the menu and back again, checking the map before and after. The tables for
// opponents and AI levels cover levels 0 to 8, and at() throws beyond them.
bool WeekOfPlay::WinStoryLevel(int level) {
    if (level > expected_.storyLevel) return Fail("the week's plan plays a level not yet open");
    if (!ToStoryMap()) return false;
    const aura::StoryList* map = Map();
    if (!TapOn(map->ListLevel.at(static_cast<std::size_t>(level))->gameObject())) return false;
    if (!Active(map->DialogEnemy)) return Fail("no opponent panel");
    const int opponent = kChapterOneOpponents.at(static_cast<std::size_t>(level));
    if (TextOf(map->NameEnemy) != FighterName(opponent)) return Fail("the panel names " + TextOf(map->NameEnemy));
    if (!TapBelow(*map->DialogEnemy, "FightButton") || !ToFirstFightFrame()) return false;
    EXPECT_EQ(aura::GameManager::I()->npc, opponent) << "the level's own opponent";
    EXPECT_EQ(engine->Storage().GetInt(aura::GameManager::kIdAiEnemyKey, -1), kChapterOneAiLevels.at(static_cast<std::size_t>(level)));
    // The player's HP is read directly after this, before the reward screen. The share is rounded
    // as the HUD does it: 139 of 200 HP is 69.5, which goes to the even 70 and meets the goal.
    if (!ToControl() || !BeatTheOpponent(kBeatSeconds)) return false;
    // The HP goal: the HUD's whole percentage, halves to even, of the HP left at the win.
    const bool hpGoal = std::nearbyint(100.0 * Player()->HP() / Player()->maxHP) >= kHpGoalPercent;
    if (!ToScreenAfterFight(aura::ViewIndex::RewardView)) return false;
    if (!TapView("BTN_CLAIM")) return false;

    // Won fast enough for the time goal and without boosters; the HP goal as the fight left it.
    const bool boss = level % 9 == 8;
    // Level 3 won with the HP goal pays 10 + 3 x 10 = 40. The boss at level 8 won without it pays
    // 10 + 30 + 2 x 10 = 60.
    expected_.holdings.zeni += kStoryWin + (boss ? kBossBonus : 0) + (hpGoal ? 3 : 2) * kStoryGoal;
    // Only a win on the newest open level opens another, so replaying an older one leaves the
    // progress as it is.
    if (level == expected_.storyLevel && level <= kLastLevelThatOpensAnother) ++expected_.storyLevel;
    expected_.stars[level] = hpGoal ? kStarSlots : kStarSlots - 1;
    Advance(kStoryTask);
    ++expected_.missions[kStoryMission];

    if (!StepUntil([this] { return Scene() == aura::SceneIndex::LevelStory && MapUp(); }, kSceneCap)) return Fail("the claim does not lead back to the story map");
    return Settle() && CheckStoryMap() && LeaveStoryMap();
}

// Beats two opponents, loses to the third, pays to continue, beats that one and then loses to the
// fourth. This covers the revive and the pay for a run that ends in defeat.
bool WeekOfPlay::SurvivalRunWithContinue() {
    if (!ToModeChoice("BTN_SURVIVAL", aura::ViewIndex::ArcadeView) || !TapView("BTN_FIGHT") || !Settle()) return false;
    if (!Offer()) return Fail("no booster offer");
    // A power booster is used if the week has one. The purchase on day 2 provides it, and the
    // wheel may have added more.
    if (expected_.holdings.boosters[kPowerBooster] > 0) {
        if (!TapDialog("UsePower")) return false;
        --expected_.holdings.boosters[kPowerBooster];
    }
    if (!Go() || !ToControl()) return false;
    for (int beaten = 0; beaten < 2; ++beaten) {
        SCOPED_TRACE("opponent " + std::to_string(beaten + 1));
        if (!BeatTheOpponent(kBeatSeconds) || !AwaitTheNextOpponent()) return false;
    }
    // The next opponent is already standing when the player falls, so the defeat belongs to a new
    // fight and not to the one just won.
    LoseTheFight();
    if (!ToScreenAfterFight(aura::ViewIndex::Reborn) || !TapView("Btn_zeni")) return false;
    expected_.holdings.zeni -= kRevivePrice;
    if (!StepUntil([] { return Shown() == aura::ViewIndex::EmptyView; }, kViewCap)) return Fail("the revive stays");
    if (Player()->isDead()) return Fail("the revived fighter is still down");
    if (!ToControl() || !BeatTheOpponent(kBeatSeconds) || !AwaitTheNextOpponent()) return false;
    LoseTheFight();
    if (!ToScreenAfterFight(aura::ViewIndex::RewardView)) return false;

    // Three opponents beaten before the one that won: 10 x base x (2 x 3 - 2).
    constexpr int kBeaten = 3;
    // Three beaten opponents make the last factor 2 x 3 - 2 = 4, so the run pays 40 times the
    // base. The one beaten after the revive counts along with the two before it.
    const int pay = 10 * BaseReward(aura::GameMode::SURVIVAL, aura::GameDifficult::EASY) * (2 * kBeaten - 2);
    const auto* reward = ShownAs<aura::RewardView>();
    EXPECT_EQ(TextOf(reward->LBL_TOTAL1), "+" + std::to_string(pay));
    if (!TapView("BTN_CLAIM1")) return false;
    expected_.holdings.zeni += pay;
    Advance(kSurvivalTask);
    ++expected_.missions[kSurvivalMission];
    if (!StepUntil([] { return Shown() == aura::ViewIndex::SelectModeView; }, kSceneCap)) return Fail("no way back");
    return Settle() && BackToMenu();
}

// The booster offer must appear but nothing is taken from it, so the holdings change by the pay
// alone: 15 plus 10 for each step of difficulty.
bool WeekOfPlay::WinVersus() {
    if (!ToModeChoice("BTN_VERSUS", aura::ViewIndex::VersusView) || !TapView("P1DoneBtn") || !TapView("P2DoneBtn") ||
        !Settle()) {
        return false;
    }
    if (!Offer()) return Fail("no booster offer");
    if (!Go() || !ToControl() || !BeatTheOpponent(kBeatSeconds)) return false;
    if (!ToScreenAfterFight(aura::ViewIndex::RewardView)) return false;
    const int pay = kVersusBase + kVersusPerDifficulty * static_cast<int>(aura::GameDifficult::EASY);
    EXPECT_EQ(TextOf(ShownAs<aura::RewardView>()->LBL_TOTAL1), "+" + std::to_string(pay));
    if (!TapView("BTN_CLAIM1")) return false;
    expected_.holdings.zeni += pay;
    Advance(kVersusTask);
    ++expected_.missions[kVersusMission];
    if (!StepUntil([] { return Shown() == aura::ViewIndex::SelectModeView; }, kSceneCap)) return Fail("no way back");
    return Settle() && BackToMenu();
}

// Books nothing in expected_, because training must leave balance, tasks and missions untouched.
// It goes straight to the fight, with no booster offer on the way.
bool WeekOfPlay::TrainingFight() {
    if (!ToModeChoice("BTN_TRAINING", aura::ViewIndex::VersusView) || !TapView("P1DoneBtn") || !TapView("P2DoneBtn")) {
        return false;
    }
    if (!ToFirstFightFrame() || !ToControl()) return false;
    // The pilot attacks for ten seconds between these readings and the comparison, so equal HP
    // shows that blows take nothing away.
    const int npcHp = Npc()->HP();
    const int playerHp = Player()->HP();
    Pilot();
    Step(Frames(10.0));
    StopPilot();
    EXPECT_EQ(Npc()->HP(), npcHp) << "training takes no HP";
    EXPECT_EQ(Player()->HP(), playerHp);
    // Nobody can fall here, so the fight has no end of its own and is left through the pause
    // screen.
    if (!TapOn(*aura::InGameGUI::instance->Get()->menuBtn)) return false;
    if (!StepUntil([] { return Shown() == aura::ViewIndex::PauseView; }, kViewCap)) return Fail("no pause screen");
    if (!TapView("BTN_EXIT")) return false;
    if (!StepUntil([] { return Shown() == aura::ViewIndex::SelectModeView; }, kSceneCap)) return Fail("no way back");
    return Settle() && BackToMenu();
}

// --- the week

const std::vector<WeekStep>& TheWeek() {
    using W = WeekOfPlay;
    // Built on the first call and kept from then on. The steps are in playing order, and each
    // relies on the state left by those before it.
    static const std::vector<WeekStep> week = [] {
        std::vector<WeekStep> steps;
        const auto add = [&steps](int day, std::string name, std::function<bool(W&)> play) {
            steps.push_back({day, std::move(name), std::move(play)});
        };
        // The level is captured by value, because the step is played long after the loop that made
        // it has ended.
        const auto story = [&add](int day, int level) {
            add(day, "story level " + std::to_string(level), [level](W& w) { return w.WinStoryLevel(level); });
        };
        const auto spins = [&add](int day) {
            add(day, "free spin", &W::FreeSpin);
            add(day, "advert spin", &W::AdvertSpin);
        };
        // The claims come before the restart, so the restart also has to bring back what was just
        // claimed.
        const auto endOfDay = [&add](int day) {
            add(day, "earned tasks claimed", &W::ClaimEarnedTasks);
            add(day, "restart", &W::RestartSameDay);
        };

        add(1, "first start", &W::FirstStart);
        add(1, "login reward", &W::ClaimLogin);
        spins(1);
        for (int level : {0, 1, 2}) story(1, level);
        // Affordable even in the worst case: 15 from the login and three wins of at least 30 make
        // 105 zeni, against a price of 100.
        add(1, "fighter 11 bought", [](W& w) { return w.BuyFighter(11); });
        endOfDay(1);

        add(2, "next day, restarted", [](W& w) { return w.NextDay(true); });
        add(2, "login reward", &W::ClaimLogin);
        spins(2);
        // Level 4 is the fifth story win, which brings that task to 5, so its 100 zeni are claimed
        // at the end of this day.
        for (int level : {3, 4, 5}) story(2, level);
        add(2, "power booster bought", [](W& w) { return w.BuyBooster(kPowerBooster); });
        add(2, "small exchange", &W::SmallExchange);
        endOfDay(2);

        add(3, "next day, back to the menu", [](W& w) { return w.NextDay(false); });
        add(3, "login reward", &W::ClaimLogin);
        spins(3);
        // Level 8 is the chapter's boss, so this day also covers the boss bonus and the highest AI
        // level.
        for (int level : {6, 7, 8}) story(3, level);
        endOfDay(3);

        add(4, "next day, restarted", [](W& w) { return w.NextDay(true); });
        add(4, "login reward", &W::ClaimLogin);
        spins(4);
        // Four free spins have brought the shared counter to 4 by now, so this run takes it to 5
        // and the task is claimed the same evening.
        add(4, "survival run with a continue", &W::SurvivalRunWithContinue);
        endOfDay(4);

        add(5, "next day, back to the menu", [](W& w) { return w.NextDay(false); });
        add(5, "login reward", &W::ClaimLogin);
        spins(5);
        add(5, "versus fight", &W::WinVersus);
        add(5, "training fight", &W::TrainingFight);
        endOfDay(5);

        add(6, "next day, restarted", [](W& w) { return w.NextDay(true); });
        add(6, "login reward", &W::ClaimLogin);
        spins(6);
        add(6, "fighter 12 bought", [](W& w) { return w.BuyFighter(12); });
        endOfDay(6);

        add(7, "next day, back to the menu", [](W& w) { return w.NextDay(false); });
        // The login index has reached 6, so this claim grants a fighter instead of zeni.
        add(7, "login reward", &W::ClaimLogin);
        spins(7);
        endOfDay(7);

        // The login run starts over: the index goes from -1 to 0 and the claim pays 15 zeni again.
        add(8, "next day, restarted", [](W& w) { return w.NextDay(true); });
        add(8, "login reward", &W::ClaimLogin);
        add(8, "restart", &W::RestartSameDay);
        return steps;
    }();
    return week;
}

}  // namespace week_scenarios
