// The real game binary against the save folder's hard cases: killed at any moment, a folder it may not
// write, a disk that is full, and saves written by an older or a newer build.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/engine.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/storage/key_value_store.hpp"
#include "save/game_save_data.hpp"
#include "save/save_game_manager.hpp"
#include "support/save_folder.hpp"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using testing_support::PrefsDatabase;
using testing_support::ReadSaveDocument;
using testing_support::ReadWholeFile;
using testing_support::WriteSaveDocument;

constexpr const char* kRecordKey = "SAVE_GAME_DATA";
/// A key no build of the game uses: whatever the game does, a flushed value of it must survive.
constexpr const char* kWitnessKey = "SAVE_FAULTS_WITNESS";
constexpr int kWitnessValue = 4711;
constexpr int kSeededZeni = 1234;
/// An unprivileged account for the read-only folder when the tests run as root, who ignores file modes.
constexpr uid_t kNobody = 65534;

struct ChildLimits {
    std::optional<rlim_t> fileSizeBytes;
    std::optional<uid_t> user;
};

struct ChildRun {
    bool exited = false;
    int exitCode = -1;
    int signal = 0;
    std::string output;
};

/// Runs the game headless on `dataDir`; with `killAfter` it is sent SIGKILL after that long if still running.
/// The output comes through a pipe: a file would fall under the child's file-size limit itself.
ChildRun RunGame(const fs::path& dataDir, int frames, const ChildLimits& limits = {},
                 std::optional<std::chrono::milliseconds> killAfter = std::nullopt) {
    const std::string framesText = std::to_string(frames);
    const std::string dirText = dataDir.string();
    int pipeEnds[2] = {-1, -1};
    ChildRun run;
    if (::pipe(pipeEnds) != 0) return run;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeEnds[0]);
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::dup2(pipeEnds[1], STDERR_FILENO);
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (limits.fileSizeBytes) {
            // A full disk without root: writes past the limit fail with EFBIG instead of killing the game.
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{*limits.fileSizeBytes, *limits.fileSizeBytes};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (limits.user && (::setgid(*limits.user) != 0 || ::setuid(*limits.user) != 0)) ::_exit(126);
        ::execl(AURA_GAME_BINARY, AURA_GAME_BINARY, "--headless", "--frames", framesText.c_str(), "--seed", "7",
                "--data-dir", dirText.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    if (pid < 0) {
        ::close(pipeEnds[0]);
        return run;
    }
    std::thread reader([&run, fd = pipeEnds[0]] {
        char buffer[4096];
        for (ssize_t got = 0; (got = ::read(fd, buffer, sizeof buffer)) > 0;) run.output.append(buffer, got);
        ::close(fd);
    });
    int status = 0;
    bool reaped = false;
    if (killAfter) {
        const auto deadline = std::chrono::steady_clock::now() + *killAfter;
        while (!reaped && std::chrono::steady_clock::now() < deadline) {
            reaped = ::waitpid(pid, &status, WNOHANG) == pid;
            if (!reaped) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (!reaped) ::kill(pid, SIGKILL);
    }
    if (!reaped) ::waitpid(pid, &status, 0);
    reader.join();
    run.exited = WIFEXITED(status);
    run.exitCode = run.exited ? WEXITSTATUS(status) : -1;
    run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return run;
}

bool MentionsSanitizer(const std::string& output) {
    return output.find("AddressSanitizer") != std::string::npos ||
           output.find("runtime error:") != std::string::npos ||
           output.find("LeakSanitizer") != std::string::npos;
}

/// Opens the folder the way the next launch would and reads the sealed coin balance.
int SealedZeni(const fs::path& dir) {
    platform::EngineOptions options;
    options.backend = std::make_unique<platform::HeadlessBackend>();
    options.dataDir = dir;
    platform::Engine engine(std::move(options));
    const aura::GameSaveData record;
    return record.zeni();
}

/// A folder as a first launch of the test leaves it: the witness key and a sealed coin balance, flushed.
void SeedFolder(const fs::path& dir) {
    fs::create_directories(dir);
    platform::EngineOptions options;
    options.backend = std::make_unique<platform::HeadlessBackend>();
    options.dataDir = dir;
    platform::Engine engine(std::move(options));
    aura::GameSaveData record;
    record.zeni(kSeededZeni);
    engine.Storage().SetInt(kWitnessKey, kWitnessValue);
    ASSERT_TRUE(engine.Storage().Flush());
}

/// Every file of the folder by name, for "nothing was touched" comparisons.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        files[entry.path().filename().string()] = ReadWholeFile(entry.path());
    }
    return files;
}

class SaveFaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("aura-save-faults-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        saves = root / "saves";
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(saves, fs::perms::owner_all, ignored);
        fs::remove_all(root, ignored);
    }

    /// What must hold of the folder after any run, however it ended. `highestZeni` only ever rises.
    void ExpectSound(const std::string& when, int& highestZeni) {
        SCOPED_TRACE(when);
        EXPECT_EQ(testing_support::SaveFolderDamage(saves), std::vector<std::string>{});
        EXPECT_EQ(PrefsDatabase(saves / "prefs.db").Value(kWitnessKey), std::to_string(kWitnessValue));
        const int zeni = SealedZeni(saves);
        EXPECT_GE(zeni, highestZeni) << "the coin balance went back past a completed flush";
        highestZeni = std::max(highestZeni, zeni);
    }

    fs::path root;
    fs::path saves;
};

TEST_F(SaveFaultsTest, KilledAtRandomMomentsTheSaveStaysWhole) {
    // How long one whole run takes here (sanitizers make it several times slower than a release build).
    const auto started = std::chrono::steady_clock::now();
    const ChildRun clean = RunGame(root / "timing", 240);
    const auto whole = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    ASSERT_TRUE(clean.exited && clean.exitCode == 0) << clean.output;
    const auto span = std::min(whole, std::chrono::milliseconds(4000));

    SeedFolder(saves);
    int highestZeni = kSeededZeni;
    constexpr unsigned kSeed = 20261223;
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<long> moment(0, span.count());
    constexpr int kKills = 10;
    int killedMidRun = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const std::chrono::milliseconds after(moment(random));
        const ChildRun run = RunGame(saves, 240, {}, after);
        if (run.signal == SIGKILL) ++killedMidRun;
        EXPECT_FALSE(MentionsSanitizer(run.output)) << run.output;
        ExpectSound("seed " + std::to_string(kSeed) + ", kill " + std::to_string(kill) + " after " +
                        std::to_string(after.count()) + " ms",
                    highestZeni);
    }
    // The moments must land inside runs, or the test proves nothing.
    EXPECT_GE(killedMidRun, kKills / 2);

    const ChildRun last = RunGame(saves, 240);
    EXPECT_TRUE(last.exited && last.exitCode == 0) << last.output;
    ExpectSound("a whole run after the kills", highestZeni);
    PrefsDatabase db(saves / "prefs.db");
    EXPECT_TRUE(db.Value(kRecordKey).has_value()) << "the whole run saved no record";
}

/// Counts the lines of `output` that contain `text`.
int LinesWith(const std::string& output, const std::string& text) {
    std::istringstream lines(output);
    int count = 0;
    for (std::string line; std::getline(lines, line);) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

TEST_F(SaveFaultsTest, AReadOnlySaveFolderIsReportedOnceAndLeftAsItWas) {
    SeedFolder(saves);
    ChildRun first = RunGame(saves, 120);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const auto before = Snapshot(saves);

    ChildLimits limits;
    if (::geteuid() == 0) {
        // Root writes through any mode; the folder's owner without write permission is the real case.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            ASSERT_EQ(::chown(entry.path().c_str(), kNobody, kNobody), 0);
        }
        ASSERT_EQ(::chown(root.c_str(), kNobody, kNobody), 0);
        limits.user = kNobody;
    }
    fs::permissions(saves, fs::perms::owner_read | fs::perms::owner_exec);
    const ChildRun run = RunGame(saves, 240, limits);
    fs::permissions(saves, fs::perms::owner_all);

    EXPECT_TRUE(run.exited) << "signal " << run.signal << "\n" << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(MentionsSanitizer(run.output)) << run.output;
    EXPECT_GE(LinesWith(run.output, saves.string()), 1) << run.output;
    EXPECT_EQ(LinesWith(run.output, "not writable"), 1) << run.output;
    EXPECT_LE(LinesWith(run.output, "prefs: flush"), 1)
        << "a store that cannot write says so once, not at every save point\n" << run.output;
    EXPECT_EQ(Snapshot(saves), before);
}

struct FullDiskCase {
    const char* name;
    bool existingSave;
    rlim_t fileSizeBytes;
};

class SaveFaultsFullDiskTest : public SaveFaultsTest, public ::testing::WithParamInterface<FullDiskCase> {};

TEST_P(SaveFaultsFullDiskTest, TheGamePlaysOnAndSaysWhyOnce) {
    const FullDiskCase& c = GetParam();
    std::map<std::string, std::string> before;
    int highestZeni = kSeededZeni;
    if (c.existingSave) {
        SeedFolder(saves);
        ASSERT_EQ(RunGame(saves, 120).exitCode, 0);
        before = Snapshot(saves);
    }
    ChildLimits limits;
    limits.fileSizeBytes = c.fileSizeBytes;
    const ChildRun run = RunGame(saves, 240, limits);

    EXPECT_TRUE(run.exited) << "signal " << run.signal << "\n" << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(MentionsSanitizer(run.output)) << run.output;
    EXPECT_GE(LinesWith(run.output, saves.string()), 1) << run.output;
    EXPECT_GE(LinesWith(run.output, "File too large"), 1) << "the cause is named\n" << run.output;
    EXPECT_LE(LinesWith(run.output, "prefs: flush") + LinesWith(run.output, "not saved"), 1)
        << "a store that cannot write says so once, not at every save point\n" << run.output;
    if (c.existingSave) {
        // A commit that cannot be written leaves the database exactly as the last whole flush left it.
        EXPECT_EQ(ReadWholeFile(saves / "prefs.db"), before["prefs.db"]);
        ExpectSound("after a run on a full disk", highestZeni);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveFaultsFullDiskTest,
                         ::testing::Values(FullDiskCase{"FreshFolder", false, 0},
                                           FullDiskCase{"ExistingSave", true, 4096}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFaultsTest, AnOlderLayoutLoadsWithThePlayersProgress) {
    // An early build: no device id, no sealed balances, a record without the members added since.
    fs::create_directories(saves);
    {
        PrefsDatabase db(saves / "prefs.db");
        ASSERT_TRUE(db.Exec("CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value ANY) STRICT, WITHOUT ROWID;"
                            "INSERT INTO kv VALUES('SAVE_GAME_DATA', '{\"playedDay_\":3,\"cv\":0,"
                            "\"unlockCharacter\":[\"Ardan\",\"Sefa\"],\"zeni\":500,\"diamond\":20,"
                            "\"playedDay\":3}');"));
    }
    const ChildRun run = RunGame(saves, 240);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(LinesWith(run.output, "SAVE_GAME_DATA_UNREADABLE"), 0) << run.output;

    PrefsDatabase db(saves / "prefs.db");
    const Json record = Json::parse(db.Value(kRecordKey).value_or(""), nullptr, false);
    ASSERT_TRUE(record.is_object());
    EXPECT_EQ(record.value("zeni", -1), 500);
    EXPECT_EQ(record.value("diamond", -1), 20);
    EXPECT_GE(record.value("playedDay", -1), 3);
    const std::vector<std::string> unlocked = record.value("unlockCharacter", std::vector<std::string>{});
    EXPECT_EQ(std::count(unlocked.begin(), unlocked.end(), "Sefa"), 1) << record.dump();
    EXPECT_EQ(SealedZeni(saves), 500);
}

TEST_F(SaveFaultsTest, ANewerLayoutLoadsAndKeepsWhatThisBuildDoesNotKnow) {
    SeedFolder(saves);
    ASSERT_EQ(RunGame(saves, 120).exitCode, 0);
    {
        // What a later build might add: a schema number, a column, a table, keys, record members, save blocks.
        PrefsDatabase db(saves / "prefs.db");
        Json record = Json::parse(db.Value(kRecordKey).value_or(""), nullptr, false);
        ASSERT_TRUE(record.is_object());
        record["cv"] = 9;
        // A last daily reset days ago makes this build rewrite the record at once.
        record["lastLogin"] = "2020-01-01T00:00:00+00:00";
        record["seasonPass"] = Json{{"tier", 4}, {"claimed", {1, 2, 3}}};
        ASSERT_TRUE(db.Exec("PRAGMA user_version = 9;"
                            "ALTER TABLE kv ADD COLUMN note TEXT DEFAULT 'later';"
                            "CREATE TABLE season(id INTEGER PRIMARY KEY, name TEXT);"
                            "INSERT INTO season VALUES(1, 'Ember Cup');"
                            "INSERT INTO kv(key, value) VALUES('FUTURE_FEATURE', 'kept');"
                            "UPDATE kv SET value = '" + record.dump() + "' WHERE key = 'SAVE_GAME_DATA';"));
    }
    const std::string mandatory(aura::SaveGameManager::kMandatoryFileName);
    auto blocks = ReadSaveDocument(saves, mandatory);
    ASSERT_TRUE(blocks.has_value());
    (*blocks)["FutureBlock"] = R"({"x":1})";
    WriteSaveDocument(saves, mandatory, *blocks);

    const ChildRun run = RunGame(saves, 240);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    int highestZeni = kSeededZeni;
    ExpectSound("after a run on a newer layout", highestZeni);

    PrefsDatabase db(saves / "prefs.db");
    EXPECT_EQ(db.Column("PRAGMA user_version"), std::vector<std::string>{"9"});
    EXPECT_EQ(db.Column("SELECT name FROM season"), std::vector<std::string>{"Ember Cup"});
    EXPECT_EQ(db.Value("FUTURE_FEATURE"), "kept");
    const Json record = Json::parse(db.Value(kRecordKey).value_or(""), nullptr, false);
    ASSERT_TRUE(record.is_object());
    EXPECT_EQ(record.value("cv", -1), 9);
    EXPECT_EQ(record.value("seasonPass", Json()), (Json{{"tier", 4}, {"claimed", {1, 2, 3}}})) << record.dump();
    const auto after = ReadSaveDocument(saves, mandatory);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->count("FutureBlock"), 1u) << "a block of a later build was dropped";
}

}  // namespace
