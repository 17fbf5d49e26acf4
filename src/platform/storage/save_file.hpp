#pragma once
// Whole-file text saves inside the data directory, written so that a crash never leaves half a file.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Owned by the Engine beside the DataDirectory it was made from; cheap to copy.
///
/// Callers name files, not paths: a name that is empty, contains '/', '\\', ".." or a NUL, or is "." is
/// refused with a logged error, so no save can land outside the data directory.
class SaveFile {
public:
    /// Files larger than this are refused on reading: no save of ours comes near it, and an edited or
    /// foreign file must not exhaust memory.
    static constexpr std::size_t kMaxFileBytes = 16u * 1024u * 1024u;

    /// `directory` must exist; usually DataDirectory::Path().
    explicit SaveFile(std::filesystem::path directory);

    /// The file's whole content. Nullopt when it does not exist (quietly: the normal first run) or cannot
    /// be read (logged error naming it).
    std::optional<std::string> ReadText(std::string_view name) const;

    /// Replaces the file with `text`: writes a temporary file in the same directory, syncs it, renames it
    /// over the old one and syncs the directory. On any failure logs an error naming the file, returns
    /// false and leaves the old file as it was. A crash at any point leaves the old or the new content.
    bool WriteTextAtomic(std::string_view name, std::string_view text) const;

    /// Where `name` lives; nullopt (and a logged error) when the name is refused.
    std::optional<std::filesystem::path> PathOf(std::string_view name) const;

private:
    std::filesystem::path directory_;
};

}  // namespace platform
