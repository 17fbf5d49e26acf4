#pragma once
// Where this install keeps its saves, preferences and device id.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

/// Resolved once at boot by the Engine, before any store opens; lives for the whole run.
///
/// The directory is, in order of preference:
///  1. the explicit override (the `--data-dir` option), made absolute against the working directory;
///  2. `$XDG_DATA_HOME/aura-clash/`, only when XDG_DATA_HOME is set, non-empty and absolute (an empty or
///     relative value would otherwise scatter saves relative to wherever the game was started);
///  3. `$HOME/.local/share/aura-clash/`, when HOME is set and absolute.
/// Missing directories on the way are created with mode 0700; existing ones keep their mode. An existing
/// directory that can be read but not written is still used (see Writable).
class DataDirectory {
public:
    /// Looks up an environment variable; nullopt when unset. Tests pass a fake one.
    using Environment = std::function<std::optional<std::string>(const char* name)>;

    /// Reads the process environment.
    static std::optional<std::string> ProcessEnvironment(const char* name);

    /// Resolves and creates the directory; an empty `overridePath` means none was given. Never throws:
    /// check Ok(). A failure is also logged.
    explicit DataDirectory(const std::filesystem::path& overridePath = {},
                           const Environment& environment = ProcessEnvironment);

    bool Ok() const { return error_.empty(); }
    /// False when the directory exists and can be read but not written (logged once as a warning when
    /// resolved): it is still usable, and every save into it fails with its own logged error.
    bool Writable() const { return writable_; }
    /// The usable directory; empty when !Ok().
    const std::filesystem::path& Path() const { return path_; }
    /// Why there is no usable directory (names the path and the cause); empty when Ok().
    const std::string& Error() const { return error_; }

private:
    std::filesystem::path Choose(const std::filesystem::path& overridePath, const Environment& environment);
    void Create(const std::filesystem::path& directory);

    std::filesystem::path path_;
    std::string error_;
    bool writable_ = true;
};

}  // namespace platform
