// The key and button bindings document (assets/Input/bindings.json, or a player's own copy).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_engine.hpp"
#include "platform/input/input_bindings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::QuietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const platform::InputBindings bindings = platform::InputBindings::Parse(text, "fuzz bindings");
    for (const platform::ControlBindings& control : bindings.Controls()) (void)bindings.Find(control.name);
    return 0;
}
