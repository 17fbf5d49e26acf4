#pragma once
// What the targets that reach the engine's store and save folder share: one headless engine for the
// whole run (a fresh one per input would spend the time on start-up instead of on the reader), and a
// quiet console, since every malformed input is expected to log.
#include <filesystem>
#include <memory>

#include "platform/engine/engine.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/system/log.hpp"

namespace fuzz_support {

/// The run's engine, made on first use with a temporary save folder and `assetDir` (empty: the game's
/// assets) as its asset folder; it lives until the process ends.
inline platform::Engine& RunEngine(const std::filesystem::path& assetDir = {}) {
    static const std::unique_ptr<platform::Engine> engine = [&assetDir] {
        platform::Log::SetConsole(false);
        platform::EngineOptions options;
        options.backend = std::make_unique<platform::HeadlessBackend>();
        options.assetDir = assetDir;
        return std::make_unique<platform::Engine>(std::move(options));
    }();
    return *engine;
}

/// Silences the log for targets that need no engine.
inline void QuietLog() {
    static const bool quiet = [] {
        platform::Log::SetConsole(false);
        return true;
    }();
    (void)quiet;
}

}  // namespace fuzz_support
