/*
 * Checks which folder DataDirectory picks from an override and the environment, how it creates
 * that folder, and what it reports when it cannot. The environment is passed in as a lookup
 * function, so the process's real variables play no part. Folders are created under a temporary
 * directory, and the captured log shows whether a failure was reported. One table-driven suite
 * covers the choice of path; a second covers permissions, relative paths and unusable targets.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "platform/storage/data_directory.hpp"
#include "support/log_capture.hpp"
#include "support/temp_dir.hpp"

namespace platform {
namespace {

using testing_support::LogCapture;
using testing_support::TempDir;
namespace fs = std::filesystem;

unsigned ModeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    // The mask drops the file type bits so that the result compares directly with modes such as
    // 0700. If stat fails, the zeroed struct yields 0 along with the recorded failure.
    return info.st_mode & 0777u;
}

/// A stand-in environment; values may start with "$T", which stands for the test's temp directory.
struct EnvCase {
    const char* name;
    // An empty string means that no override was given.
    const char* override;
    // An unset variable is nullopt, while an empty string is one that is set but empty; the table
    // tests both.
    std::optional<const char*> xdg;
    std::optional<const char*> home;
    const char* expected;  ///< with "$T"; nullptr when resolution must fail
};

class StorageDataDirectoryChoiceTest : public ::testing::TestWithParam<EnvCase> {
protected:
    std::string Expand(const char* text) const {
        std::string s(text);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. "$T/xdg" becomes the temp path plus "/xdg", and "rel/data" stays relative.
        if (s.rfind("$T", 0) == 0) s.replace(0, 2, dir.Path().string());
        return s;
    }
    DataDirectory::Environment Env() const {
        std::map<std::string, std::string> vars;
        if (GetParam().xdg) vars["XDG_DATA_HOME"] = Expand(*GetParam().xdg);
        if (GetParam().home) vars["HOME"] = Expand(*GetParam().home);
        // Captures the map by value because the returned function outlives this call.
        return [vars](const char* name) -> std::optional<std::string> {
            const auto it = vars.find(name);
            return it != vars.end() ? std::optional<std::string>(it->second) : std::nullopt;
        };
    }

    TempDir dir;
    LogCapture log;
};

TEST_P(StorageDataDirectoryChoiceTest, PicksTheDocumentedDirectory) {
    const EnvCase& c = GetParam();
    const DataDirectory data(c.override[0] != '\0' ? fs::path(Expand(c.override)) : fs::path(), Env());
    if (c.expected == nullptr) {
        EXPECT_FALSE(data.Ok());
        EXPECT_TRUE(data.Path().empty());
        // The error has to mention the option that lets the user choose a folder when the
        // environment offers none.
        EXPECT_NE(data.Error().find("--data-dir"), std::string::npos) << data.Error();
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        return;
    }
    ASSERT_TRUE(data.Ok()) << data.Error();
    EXPECT_EQ(data.Path(), fs::path(Expand(c.expected)));
    EXPECT_TRUE(fs::is_directory(data.Path()));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// An absolute override comes first, then an absolute XDG_DATA_HOME, then an absolute HOME; empty
// or relative values are passed over. An override is used as given, while the other two get a
// subfolder appended. The names become part of the test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    StorageEnvironments, StorageDataDirectoryChoiceTest,
    ::testing::Values(
        EnvCase{"OverrideWins", "$T/custom", "$T/xdg", "$T/home", "$T/custom"},
        EnvCase{"OverrideIsTidied", "$T/a/../custom/", std::nullopt, std::nullopt, "$T/custom"},
        EnvCase{"XdgWhenAbsolute", "", "$T/xdg", "$T/home", "$T/xdg/aura-clash"},
        EnvCase{"EmptyXdgFallsBackToHome", "", "", "$T/home", "$T/home/.local/share/aura-clash"},
        EnvCase{"RelativeXdgFallsBackToHome", "", "rel/data", "$T/home", "$T/home/.local/share/aura-clash"},
        EnvCase{"UnsetXdgFallsBackToHome", "", std::nullopt, "$T/home", "$T/home/.local/share/aura-clash"},
        EnvCase{"NothingUsable", "", "", std::nullopt, nullptr},
        EnvCase{"RelativeHome", "", std::nullopt, "home", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

class StorageDataDirectoryTest : public ::testing::Test {
protected:
    // Reports every variable as unset, so the override is the sole source of a path.
    static DataDirectory::Environment NoEnvironment() {
        return [](const char*) -> std::optional<std::string> { return std::nullopt; };
    }

    TempDir dir;
    LogCapture log;
};

TEST_F(StorageDataDirectoryTest, CreatesMissingFoldersPrivateAndLeavesExistingOnes) {
    // Sets a mode other than 0700, so that tightening a folder which already exists would show up
    // below.
    fs::permissions(dir.Path(), fs::perms(0755));
    const fs::path target = dir.Path() / "one" / "two";
    const DataDirectory data(target, NoEnvironment());
    ASSERT_TRUE(data.Ok()) << data.Error();
    EXPECT_EQ(ModeOf(dir.Path() / "one"), 0700u);
    EXPECT_EQ(ModeOf(target), 0700u);
    EXPECT_EQ(ModeOf(dir.Path()), 0755u);

    // A second run finds it in place.
    EXPECT_TRUE(DataDirectory(target, NoEnvironment()).Ok());
}

TEST_F(StorageDataDirectoryTest, RelativeOverrideBecomesAbsolute) {
    // Expresses the temp directory relative to the working directory, so the result can be
    // compared with the known absolute path.
    const fs::path relative = fs::relative(dir.Path(), fs::current_path()) / "rel";
    ASSERT_TRUE(relative.is_relative());
    const DataDirectory data(relative, NoEnvironment());
    ASSERT_TRUE(data.Ok()) << data.Error();
    EXPECT_EQ(data.Path(), dir.Path() / "rel");
}

TEST_F(StorageDataDirectoryTest, UnusablePathsGiveAnErrorNamingThem) {
    // The temporary stream closes at the end of the statement, so the file exists before the cases
    // run.
    std::ofstream(dir.Path() / "file") << "x";
    // The second path fails because its parent is a file. The third has a 300-character name,
    // longer than the 255 bytes that common file systems allow.
    const struct {
        fs::path path;
        const char* reason;
    } cases[] = {
        {dir.Path() / "file", "not a directory"},
        {dir.Path() / "file" / "below", "not a directory"},
        {dir.Path() / std::string(300, 'n'), "cannot create"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        // The log is shared by all the cases, so an error left from the previous one would satisfy
        // the check at the end of the loop.
        log.Clear();
        const DataDirectory data(c.path, NoEnvironment());
        EXPECT_FALSE(data.Ok());
        EXPECT_TRUE(data.Path().empty());
        EXPECT_NE(data.Error().find(c.reason), std::string::npos) << data.Error();
        EXPECT_TRUE(log.Contains(LogLevel::Error, dir.Path().string()));
    }
}

}  // namespace
}  // namespace platform
