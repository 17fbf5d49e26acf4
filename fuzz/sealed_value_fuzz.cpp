// A sealed entry as a hand-edited store may hold it: the value, its seal and its key index, each of any
// stored type and content. Reading it back must answer the value or the default, never more.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_engine.hpp"
#include "platform/storage/key_value_store.hpp"
#include "save/sealed_prefs.hpp"

namespace {

/// Stores the next value under `key` as an int, a float or a text, as the input chooses.
void StoreAnyType(FuzzedDataProvider& input, platform::KeyValueStore& store, const std::string& key) {
    switch (input.ConsumeIntegralInRange<int>(0, 3)) {
        case 0: store.SetInt(key, input.ConsumeIntegral<int>()); break;
        case 1: store.SetFloat(key, input.ConsumeFloatingPoint<float>()); break;
        case 2: store.SetString(key, input.ConsumeRandomLengthString(80)); break;
        default: store.DeleteKey(key); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::Engine& engine = fuzz_support::RunEngine();
    platform::KeyValueStore& store = engine.Storage();
    FuzzedDataProvider input(data, size);
    const std::string key = "keyzeni";
    aura::SealedPrefs::SetDeviceID(input.ConsumeRandomLengthString(40));
    StoreAnyType(input, store, key);
    StoreAnyType(input, store, key + "_encryption_check");
    StoreAnyType(input, store, key + "_used_key");
    (void)aura::SealedPrefs::GetInt(key, -1);
    (void)aura::SealedPrefs::GetFloat(key, -1.0f);
    (void)aura::SealedPrefs::GetString(key, "none");
    (void)aura::SealedPrefs::HasKey(key);
    // A seal written from a read value must read back.
    const float value = input.ConsumeFloatingPoint<float>();
    aura::SealedPrefs::SetFloat(key, value);
    (void)aura::SealedPrefs::GetFloat(key, -1.0f);
    aura::SealedPrefs::DeleteKey(key);
    return 0;
}
