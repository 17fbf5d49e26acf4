#pragma once
// Shared by the save-storage tests: engines that reopen one save directory, as a restarted game does, and a
// data block that records what the save manager hands it.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/engine.hpp"
#include "platform/headless/headless_backend.hpp"
#include "save/i_save_data.hpp"
#include "save/save_game_manager.hpp"

namespace save_testing {

/// A headless engine whose save directory is `directory` (which must exist and outlives the engine).
inline std::unique_ptr<platform::Engine> MakeEngineIn(const std::filesystem::path& directory) {
    platform::EngineOptions options;
    options.backend = std::make_unique<platform::HeadlessBackend>();
    options.dataDir = directory;
    return std::make_unique<platform::Engine>(std::move(options));
}

/// Saves `data` as its object and remembers every text SetData received.
class RecordingBlock : public aura::ISaveData {
public:
    explicit RecordingBlock(std::string name, bool optional = false) : name_(std::move(name)), optional_(optional) {}

    nlohmann::ordered_json GetData() override { return data; }
    void SetData(const std::string& text) override { received.push_back(text); }
    void RegisterSaveData() override {
        if (optional_) {
            aura::SaveGameManager::I().RegisterOptionalData(name_, this);
        } else {
            aura::SaveGameManager::I().RegisterMandatoryData(name_, this);
        }
    }

    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    std::vector<std::string> received;

private:
    std::string name_;
    bool optional_ = false;
};

}  // namespace save_testing
