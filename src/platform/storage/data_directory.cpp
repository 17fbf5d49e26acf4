#include "platform/storage/data_directory.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/system/log.hpp"

namespace platform {
namespace {

constexpr const char* kGameFolder = "aura-clash";

/// The variable's value when it is set, non-empty and an absolute path.
std::optional<std::filesystem::path> AbsoluteFrom(const DataDirectory::Environment& environment, const char* name) {
    const std::optional<std::string> value = environment(name);
    if (!value || value->empty()) return std::nullopt;
    std::filesystem::path path(*value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

/// Lexically normal and without a trailing separator, so that the same directory always prints the same.
std::filesystem::path Tidy(const std::filesystem::path& path) {
    std::filesystem::path normal = path.lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

}  // namespace

std::optional<std::string> DataDirectory::ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

DataDirectory::DataDirectory(const std::filesystem::path& overridePath, const Environment& environment) {
    const std::filesystem::path chosen = Choose(overridePath, environment);
    if (error_.empty()) Create(chosen);
    if (error_.empty()) {
        path_ = chosen;
    } else {
        Log::Error(error_);
    }
}

std::filesystem::path DataDirectory::Choose(const std::filesystem::path& overridePath, const Environment& environment) {
    if (!overridePath.empty()) {
        std::error_code ec;
        std::filesystem::path absolute = std::filesystem::absolute(overridePath, ec);
        if (ec) error_ = "data directory: cannot resolve '" + overridePath.string() + "': " + ec.message();
        return Tidy(absolute);
    }
    if (const auto xdg = AbsoluteFrom(environment, "XDG_DATA_HOME")) return Tidy(*xdg / kGameFolder);
    if (const auto home = AbsoluteFrom(environment, "HOME"))
        return Tidy(*home / ".local" / "share" / kGameFolder);
    error_ = "data directory: neither XDG_DATA_HOME nor HOME names an absolute directory; pass --data-dir";
    return {};
}

void DataDirectory::Create(const std::filesystem::path& directory) {
    // Component by component rather than create_directories, which would use 0777 minus the umask: saves
    // are private to the player.
    std::filesystem::path prefix;
    for (const std::filesystem::path& part : directory) {
        prefix /= part;
        if (part.empty()) continue;
        struct stat info {};
        if (::stat(prefix.c_str(), &info) == 0) {
            if (S_ISDIR(info.st_mode)) continue;
            error_ = "data directory: " + prefix.string() + " exists and is not a directory";
            return;
        }
        if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) {
            error_ = "data directory: cannot create " + prefix.string() + ": " + std::strerror(errno);
            return;
        }
    }
    if (::access(directory.c_str(), W_OK | X_OK) == 0) return;
    const std::string cause = std::strerror(errno);
    if (::access(directory.c_str(), R_OK | X_OK) != 0) {
        error_ = "data directory: " + directory.string() + " is not usable: " + std::strerror(errno);
        return;
    }
    // A folder the player can read but not write (a read-only mount, another owner) still holds their
    // progress: play on it rather than refuse to start.
    writable_ = false;
    Log::Warning("data directory: " + directory.string() + " is not writable (" + cause +
                 "); the game plays on, but nothing is saved this run");
}

}  // namespace platform
