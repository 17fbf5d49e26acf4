#pragma once
// The fixed ingredients of every balance seal. Every stored seal on every device was made from these texts:
// changing any one of them, in any version, turns every stored balance into 0. Never edit.
#include <array>
#include <string_view>

namespace aura {

/// Read by SealedPrefs only. A seal is the MD5 of
///   device id + "_" + type tag + "_" + privateKey + "_" + keys[i] + "_" + value text.
struct SealSettings {
    /// 32 letters and digits.
    static constexpr std::string_view privateKey = "14ZyU3zQRILBaBbDZpoNfhrXgqfl6QWS";
    /// 13 upper-case letters and digits each; the stored "_used_key" entry is an index into this list, so its
    /// order is part of the stored form too.
    static constexpr std::array<std::string_view, 4> keys = {
        "JQW26D9TI9AP4",
        "EXUGTJKOCSISQ",
        "I5QB4MQ4U1IDY",
        "M4GYGHBN8XJWD",
    };
    static constexpr std::string_view intTag = "int";
    static constexpr std::string_view floatTag = "float";
    static constexpr std::string_view stringTag = "string";
};

}  // namespace aura
