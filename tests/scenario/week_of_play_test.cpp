// A week of play in the whole game, step by step from a first start: after every step each balance,
// unlock, story level and star, task counter, login day and advert count is what the rules make of
// the steps so far, and every restart brings all of it back exactly. Then the same week is played in a
// child process that is killed at seeded random moments: what the game restores afterwards is never
// less than the last step the child had flushed nor more than the step it was in.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "support/save_folder.hpp"
#include "week_of_play.hpp"

namespace week_scenarios {
namespace {

TEST_F(WeekOfPlay, EveryStepOfTheWeekLeavesWhatTheRulesSayAndEveryRestartKeepsIt) {
    for (const WeekStep& step : TheWeek()) {
        SCOPED_TRACE("day " + std::to_string(step.day) + ", " + step.name);
        ASSERT_TRUE(step.play(*this)) << "the step could not be played";
        ASSERT_FALSE(HasFailure());
        ASSERT_EQ(Actual(), Expected());
        ASSERT_TRUE(Actual().holdings.NoneBelowZero());
    }
    EXPECT_EQ(Expected().storyLevel, 9) << "the week opens the second chapter";
}

// --- killed mid-week

/// Every figure of `actual` lies within what the snapshots `from` hold (the last one flushed, the
/// ones played since and the one in progress); the unlock list lies between the first snapshot's and
/// the last one's, as a prefix of the one and an extension of the other.
void ExpectWithin(const std::vector<WeekProgress>& from, const WeekProgress& actual) {
    const auto within = [&from](const char* what, const std::function<int(const WeekProgress&)>& figure, int x) {
        int low = figure(from.front());
        int high = low;
        for (const WeekProgress& p : from) {
            low = std::min(low, figure(p));
            high = std::max(high, figure(p));
        }
        EXPECT_TRUE(low <= x && x <= high) << what << " " << x << " is outside " << low << ".." << high;
    };
    const auto at = [](const std::map<int, int>& figures, int key) {
        const auto found = figures.find(key);
        return found == figures.end() ? 0 : found->second;
    };
    within("zeni", [](const WeekProgress& p) { return p.holdings.zeni; }, actual.holdings.zeni);
    within("diamonds", [](const WeekProgress& p) { return p.holdings.diamonds; }, actual.holdings.diamonds);
    for (std::size_t kind = 0; kind < actual.holdings.boosters.size(); ++kind) {
        within("booster stock", [kind](const WeekProgress& p) { return p.holdings.boosters[kind]; },
               actual.holdings.boosters[kind]);
    }
    const auto prefix = [](const std::vector<std::string>& shorter, const std::vector<std::string>& longer) {
        return shorter.size() <= longer.size() && std::equal(shorter.begin(), shorter.end(), longer.begin());
    };
    EXPECT_TRUE(prefix(from.front().owned, actual.owned) && prefix(actual.owned, from.back().owned))
        << "the unlocked fighters";
    within("story level", [](const WeekProgress& p) { return p.storyLevel; }, actual.storyLevel);
    for (int level = 0; level < 36; ++level) {
        within("stars", [&](const WeekProgress& p) { return at(p.stars, level); }, at(actual.stars, level));
    }
    for (std::size_t task = 0; task < actual.tasks.size(); ++task) {
        within("task counter", [task](const WeekProgress& p) { return p.tasks[task]; }, actual.tasks[task]);
    }
    within("login index", [](const WeekProgress& p) { return p.loginIndex; }, actual.loginIndex);
    for (std::size_t n = 0; n < actual.loginRewards.size(); ++n) {
        within("login reward", [n](const WeekProgress& p) { return p.loginRewards[n]; }, actual.loginRewards[n]);
    }
    within("day fighter", [](const WeekProgress& p) { return p.dayFighter; }, actual.dayFighter);
    within("wheel fighter", [](const WeekProgress& p) { return p.wheelFighter; }, actual.wheelFighter);
    within("played days", [](const WeekProgress& p) { return p.playedDay; }, actual.playedDay);
    within("adverts today", [](const WeekProgress& p) { return p.advertsToday; }, actual.advertsToday);
    within("adverts ever", [](const WeekProgress& p) { return p.advertsEver; }, actual.advertsEver);
    for (int task = 0; task <= 5; ++task) {
        within("daily mission", [&](const WeekProgress& p) { return at(p.missions, task); }, at(actual.missions, task));
    }
}

class WeekOfPlayKilled : public WeekOfPlay {
protected:
    /// Nothing boots before the fork: the child must own the only engine on its save directory.
    void SetUp() override {}

    struct Reference {
        std::vector<WeekProgress> progress;
        std::vector<platform::DateTime> clocks;
    };

    /// The whole week played here first: the figures and the clock after every step. The week is
    /// deterministic (fixed seed, hand-set clock), so the child plays the very same one.
    bool PlayReference(Reference& reference) {
        if (!Boot()) return false;
        for (const WeekStep& step : TheWeek()) {
            SCOPED_TRACE("reference: day " + std::to_string(step.day) + ", " + step.name);
            if (!step.play(*this) || HasFailure()) return false;
            reference.progress.push_back(Actual());
            reference.clocks.push_back(clock->UtcNow());
        }
        engine->SendApplicationQuit();
        engine.reset();
        return true;
    }

    /// In the child: the week on the save directory, one line to `out` per step played: its index and
    /// whether the store then held nothing unflushed (a second of play is allowed for the game's own
    /// save points). Never returns.
    [[noreturn]] void PlayAndReport(int out, const Reference& reference) {
        Expected() = WeekProgress{};  // the reference run's record came along with the fork
        if (!Boot()) _exit(2);
        const std::vector<WeekStep>& week = TheWeek();
        const auto failures = [] { return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count(); };
        const int failedBefore = failures();  // the parent's, which came along with the fork
        for (std::size_t index = 0; index < week.size(); ++index) {
            if (!week[index].play(*this) || failures() != failedBefore) _exit(3);
            if (!(Actual() == reference.progress[index])) _exit(4);  // the week did not replay the same
            const bool flushed =
                StepUntil([this] { return !engine->Storage().HasPendingWrites(); }, economy_scenarios::Frames(1.0));
            const std::string line = std::to_string(index) + (flushed ? " flushed\n" : " played\n");
            if (write(out, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(6);
        }
        _exit(0);
    }

    /// What the child has reported: the last step played and the last one after which the store held
    /// nothing unflushed; -1 for none.
    struct Reports {
        int played = -1;
        int flushed = -1;
    };
    /// Reads the child's whole lines from `in` into `reports`. Waits at most `timeout` for something to
    /// read; false once the child's end is closed.
    bool ReadReports(int in, Reports& reports, std::chrono::milliseconds timeout) {
        pollfd ready{in, POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(timeout.count())) <= 0) return true;
        char buffer[256];
        const ssize_t got = read(in, buffer, sizeof buffer);
        if (got <= 0) return false;
        unread_.append(buffer, static_cast<std::size_t>(got));
        for (std::size_t end; (end = unread_.find('\n')) != std::string::npos; unread_.erase(0, end + 1)) {
            const std::string line = unread_.substr(0, end);
            reports.played = std::stoi(line);
            if (line.find("flushed") != std::string::npos) reports.flushed = reports.played;
        }
        return true;
    }

    static void EmptyTheSaves(const std::filesystem::path& dir) {
        for (const auto& entry : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(entry.path());
    }

    /// Part of a line the child has not finished.
    std::string unread_;
};

TEST_F(WeekOfPlayKilled, AKillAtAnyMomentLosesNothingFlushedAndInventsNothing) {
    Reference reference;
    ASSERT_TRUE(PlayReference(reference));
    const std::size_t steps = reference.progress.size();
    std::mt19937 draw(20260302);
    constexpr int kKills = 5;
    for (int round = 0; round < kKills; ++round) {
        EmptyTheSaves(saves.Path());
        const int reportsBeforeKill = std::uniform_int_distribution<int>(0, static_cast<int>(steps) - 2)(draw);
        const std::chrono::milliseconds delay(std::uniform_int_distribution<int>(0, 3000)(draw));
        SCOPED_TRACE("kill " + std::to_string(round) + ": after step " + std::to_string(reportsBeforeKill) + " and " +
                     std::to_string(delay.count()) + " ms");

        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        utcNow = FirstMorning();
        unread_.clear();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(channel[0]);
            PlayAndReport(channel[1], reference);
        }
        close(channel[1]);
        Reports reports;
        bool alive = true;
        while (alive && reports.played < reportsBeforeKill) {
            alive = ReadReports(channel[0], reports, std::chrono::seconds(60));
        }
        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // What the child wrote before it died; its end is closed now, so this ends.
        while (ReadReports(channel[0], reports, std::chrono::seconds(5))) {
        }
        close(channel[0]);
        // A kill drawn late may come after the child has played the whole week; any other end is a failure.
        const bool finished = WIFEXITED(status) && WEXITSTATUS(status) == 0 && reports.played == static_cast<int>(steps) - 1;
        ASSERT_TRUE(WIFSIGNALED(status) || finished) << "the child ended on its own with " << WEXITSTATUS(status);
        ASSERT_GE(reports.played, reportsBeforeKill) << "the child stopped reporting";
        // With no step reported flushed yet, the game may restore anything from a first start on.
        const std::size_t kept = static_cast<std::size_t>(std::max(reports.flushed, 0));

        const std::size_t next = std::min(static_cast<std::size_t>(reports.played) + 1, steps - 1);
        std::printf("[kill %d] during day %d, %s; the last flushed step was %d of %zu\n", round, TheWeek()[next].day,
                    TheWeek()[next].name.c_str(), reports.flushed, steps);
        std::fflush(stdout);
        utcNow = reference.clocks[next];
        EXPECT_EQ(testing_support::SaveFolderDamage(saves.Path()), std::vector<std::string>{})
            << "the folder as the next launch finds it";
        const std::size_t errorsBefore = log.Messages(platform::LogLevel::Error).size();
        ASSERT_TRUE(Boot());
        const std::vector<std::string>& errors = log.Messages(platform::LogLevel::Error);
        EXPECT_EQ(std::vector<std::string>(errors.begin() + static_cast<std::ptrdiff_t>(errorsBefore), errors.end()),
                  std::vector<std::string>{})
            << "the stores load cleanly";
        if (reports.flushed >= 0) {
            EXPECT_FALSE(Data().firstLaunch) << "the save record came back";
        }
        ExpectWithin({reference.progress.begin() + static_cast<std::ptrdiff_t>(kept),
                      reference.progress.begin() + static_cast<std::ptrdiff_t>(next) + 1},
                     Actual());
        engine->SendApplicationQuit();
        engine.reset();
    }
}

}  // namespace
}  // namespace week_scenarios
