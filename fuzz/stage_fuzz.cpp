// A stage document (assets/Map): bounds, spawn points and the layers' procedural art, built into a
// stage object exactly as a fight loads one. The input is written as the only stage of a scratch
// asset folder and the stage object is destroyed again after each build.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "fighter/stage_prefab.hpp"
#include "fuzz_engine.hpp"
#include "platform/resource/resources.hpp"

namespace {

/// This process's scratch asset folder, removed when the run ends.
class ScratchAssets {
public:
    ScratchAssets()
        : root_(std::filesystem::temp_directory_path() / ("aura-stage-fuzz-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root_ / "Map");
    }
    ~ScratchAssets() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    ScratchAssets(const ScratchAssets&) = delete;
    ScratchAssets& operator=(const ScratchAssets&) = delete;

    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
};

const std::filesystem::path& ScratchRoot() {
    static const ScratchAssets scratch;
    return scratch.Root();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::Engine& engine = fuzz_support::RunEngine(ScratchRoot());
    {
        std::ofstream out(ScratchRoot() / "Map" / "Fuzz.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine.Assets().ClearCache();
    if (platform::GameObject* stage = aura::StagePrefab::Build(engine, "Map/Fuzz")) engine.Destroy(stage);
    engine.Step();
    return 0;
}
