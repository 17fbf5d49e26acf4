#pragma once
// A fresh directory for one test, so tests that write files never see each other's leftovers.
#include <filesystem>

namespace testing_support {

/// Made under the system's temp folder on construction (a failure is a test failure) and removed,
/// with everything in it, on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
