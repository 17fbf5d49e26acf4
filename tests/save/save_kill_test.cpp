// A game killed at any moment of a save must start next time with the old or the new data, never with
// nothing: a child process saves in a loop and is killed at random moments, then a fresh start loads.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <exception>
#include <random>
#include <string>
#include <thread>

#include "platform/storage/key_value_store.hpp"
#include "platform/system/log.hpp"
#include "save/save_game_manager.hpp"
#include "save/sealed_prefs.hpp"
#include "save_storage_support.hpp"
#include "support/log_capture.hpp"
#include "support/temp_dir.hpp"

namespace {

using aura::SaveGameManager;
using aura::SealedPrefs;
using save_testing::RecordingBlock;

/// What one start of the game finds; -1 where it finds nothing usable.
struct Found {
    int fileCount = -1;
    int zeni = -1;
    int diamond = -1;
};

int CountIn(const RecordingBlock& block) {
    if (block.received.empty()) return -1;
    const auto data = nlohmann::ordered_json::parse(block.received.back(), nullptr, false);
    if (data.is_discarded() || !data.is_object()) return -1;
    const auto count = data.find("count");
    return count != data.end() && count->is_number_integer() ? count->get<int>() : -1;
}

Found Start(RecordingBlock& block) {
    block.RegisterSaveData();
    SaveGameManager::I().Load(true, false);
    return Found{CountIn(block), SealedPrefs::GetInt("keyzeni", -1), SealedPrefs::GetInt("keydiamond", -1)};
}

/// The child: picks up where the last run ended and saves forever; only SIGKILL ends it.
[[noreturn]] void SaveForever(const std::filesystem::path& directory) {
    try {
        platform::Log::SetQuiet(true);
        auto engine = save_testing::MakeEngineIn(directory);
        RecordingBlock block("counter");
        const Found found = Start(block);
        int count = found.fileCount < 0 ? 0 : found.fileCount;
        int balance = found.zeni < 0 ? 0 : found.zeni;
        for (;;) {
            block.data = nlohmann::ordered_json{{"count", ++count}};
            SaveGameManager::I().Save(true, false);
            ++balance;
            SealedPrefs::SetInt("keyzeni", balance);
            SealedPrefs::SetInt("keydiamond", balance);
            engine->Storage().Flush();
        }
    } catch (const std::exception&) {
    }
    ::_exit(1);
}

TEST(SaveKill, AKilledSaveLeavesTheOldOrTheNewDataForTheNextStart) {
    testing_support::TempDir directory;
    std::mt19937 random(424242u);
    std::uniform_int_distribution<int> delayMicroseconds(0, 40000);
    Found last;

    for (int round = 0; round < 40; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(directory.Path());
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the child ended by itself";

        testing_support::LogCapture log;
        auto engine = save_testing::MakeEngineIn(directory.Path());
        RecordingBlock block("counter");
        const Found found = Start(block);
        // Once something was saved, every later start sees it or something newer: never -1 again.
        EXPECT_GE(found.fileCount, last.fileCount) << "round " << round << ": the save file went back or was lost";
        EXPECT_GE(found.zeni, last.zeni) << "round " << round << ": the sealed balance went back or was lost";
        EXPECT_EQ(found.diamond, found.zeni) << "round " << round << ": both balances flush together";
        last = found;
    }
    EXPECT_GT(last.fileCount, 0) << "the children never got to save; the test proved nothing";
    EXPECT_GT(last.zeni, 0) << "the children never got to flush; the test proved nothing";
}

}  // namespace
