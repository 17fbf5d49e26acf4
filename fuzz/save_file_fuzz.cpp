// The mandatory save file as it sits in the save folder. The input is the unscrambled document, so the
// fuzzer spends its time on the document rather than on guessing the device key; it is scrambled and
// written as the file, then loaded into two registered blocks.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_engine.hpp"
#include "platform/storage/save_file.hpp"
#include "save/save_game_manager.hpp"
#include "save/simple_encrypt.hpp"

namespace {

/// A block that keeps whatever text it is handed, as a careless owner would.
class EchoBlock : public aura::ISaveData {
public:
    nlohmann::ordered_json GetData() override { return nlohmann::ordered_json::object(); }
    void SetData(const std::string& data) override { last_ = data; }
    void RegisterSaveData() override {}

private:
    std::string last_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::Engine& engine = fuzz_support::RunEngine();
    aura::SaveGameManager& manager = aura::SaveGameManager::I();
    static EchoBlock gift;
    static EchoBlock other;
    static const bool registered = [&] {
        manager.RegisterMandatoryData("NoelGiftData", &gift);
        manager.RegisterMandatoryData("other", &other);
        return true;
    }();
    (void)registered;

    std::string bytes(reinterpret_cast<const char*>(data), size);
    aura::SimpleEncrypt::Apply(bytes, engine.DeviceIdentifier());
    const std::string name(aura::SaveGameManager::kMandatoryFileName);
    if (!engine.Files().WriteTextAtomic(name, bytes)) return 0;
    manager.Load(true, false);
    std::vector<std::uint8_t> raw;
    (void)manager.LoadMandatoryFile(raw);
    (void)manager.EncryptBase64ToString(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
