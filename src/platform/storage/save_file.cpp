/*
 * Reads and replaces whole files by name in one directory. Both operations first pass the name
 * through PathOf, which refuses anything but a plain file name. Reading collects the file in
 * chunks up to the size limit. Writing fills a temporary file beside the target and renames it
 * into place only once its bytes are synced. FileDescriptor releases each descriptor on early
 * returns, and failures reach the log before the caller sees nullopt or false.
 */
#include "platform/storage/save_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/system/log.hpp"

namespace platform {
namespace {

/// Closes on every return path; the descriptors here never outlive one call.
class FileDescriptor {
public:
    // Takes ownership of `fd`. A negative value from a failed open is accepted, so callers
    // construct first and test Valid() afterwards.
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same number twice, and by then it might belong to another file.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    /// Closes now, because close() is where some file systems report a failed write.
    bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_ = -1;
};

// The explicit length 3 keeps the NUL in the searched set; a plain literal would end before it.
// ".." is refused anywhere, so "a..b" fails as well as "..".
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

// One write() may take only part of the text, so the loop drops what was accepted and sends the
// rest. Empty text succeeds without a call, which makes an empty save valid.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Call this before anything else that can change errno.
std::string ErrnoText() { return std::strerror(errno); }

}  // namespace

SaveFile::SaveFile(std::filesystem::path directory) : directory_(std::move(directory)) {}

std::optional<std::filesystem::path> SaveFile::PathOf(std::string_view name) const {
    if (!IsPlainName(name)) {
        Log::Error("save file: refusing the name '" + std::string(name) + "': not a plain file name");
        return std::nullopt;
    }
    return directory_ / std::filesystem::path(name);
}

std::optional<std::string> SaveFile::ReadText(std::string_view name) const {
    const std::optional<std::filesystem::path> path = PathOf(name);
    if (!path) return std::nullopt;
    FileDescriptor file(::open(path->c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.Valid()) {
        if (errno != ENOENT) Log::Error("save file: cannot open " + path->string() + ": " + ErrnoText());
        return std::nullopt;
    }
    struct stat info {};
    // fstat() examines the descriptor already open, so the file checked is the file read. The type
    // check matters because a directory can also be opened read-only.
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        Log::Error("save file: " + path->string() + " is not a regular file");
        return std::nullopt;
    }

    std::string text;
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            Log::Error("save file: cannot read " + path->string() + ": " + ErrnoText());
            return std::nullopt;
        }
        // Zero means end of file. An empty file therefore gives an empty string, distinct from
        // nullopt.
        if (got == 0) return text;
        // Counted while reading rather than from st_size, which a growing file would outrun.
        if (text.size() + static_cast<std::size_t>(got) > kMaxFileBytes) {
            // Exactly kMaxFileBytes still passes; one byte more discards everything read so far.
            Log::Error("save file: " + path->string() + " is larger than " + std::to_string(kMaxFileBytes) +
                       " bytes; ignoring it");
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

bool SaveFile::WriteTextAtomic(std::string_view name, std::string_view text) const {
    const std::optional<std::filesystem::path> path = PathOf(name);
    if (!path) return false;

    // Hidden and unique, so a crash leaves at worst a stray dot-file and never a clash with a live writer.
    std::string temporary = (directory_ / ("." + std::string(name) + ".tmp-XXXXXX")).string();
    // mkostemp() replaces the X's in place, so `temporary` then holds the real name that the
    // rename and the cleanup use.
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.Valid()) {
        Log::Error("save file: cannot write " + path->string() + ": cannot create a temporary file: " + ErrnoText());
        return false;
    }
    // The chain stops at the first failure and remembers its name for the log. Sync must precede
    // rename, or a power cut could leave the new name on incomplete data.
    const char* failedStep = nullptr;
    if (!WriteAll(file.Get(), text)) {
        failedStep = "write";
    } else if (::fsync(file.Get()) != 0) {
        failedStep = "sync";
    } else if (!file.Close()) {
        failedStep = "close";
    } else if (::rename(temporary.c_str(), path->c_str()) != 0) {
        failedStep = "rename";
    }
    if (failedStep != nullptr) {
        // Copied before the unlink, which may overwrite errno.
        const std::string reason = ErrnoText();
        ::unlink(temporary.c_str());
        Log::Error("save file: cannot write " + path->string() + " (" + failedStep + ": " + reason +
                   "); the old file is unchanged");
        return false;
    }

    // Without syncing the directory the rename itself may not survive a power cut.
    FileDescriptor directory(::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The new content is already under its final name here, so false means that its durability is
    // unconfirmed.
    if (!directory.Valid() || ::fsync(directory.Get()) != 0) {
        Log::Error("save file: wrote " + path->string() + " but cannot sync its directory: " + ErrnoText());
        return false;
    }
    return true;
}

}  // namespace platform
