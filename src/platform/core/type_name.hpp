#pragma once
// The unqualified name of a class ("GameManager" for aura::GameManager), taken from the compiler's
// own spelling of the function signature; no RTTI name demangling needed.
#include <string>
#include <string_view>

namespace platform {

template <typename T>
std::string TypeName() {
    std::string_view f = __PRETTY_FUNCTION__;  // "... TypeName() [with T = aura::GameManager; ...]"
    const size_t start = f.find("T = ") + 4;
    size_t end = f.find_first_of(";]", start);
    std::string_view full = f.substr(start, end - start);
    // Drop template arguments, then namespaces.
    if (const size_t angle = full.find('<'); angle != std::string_view::npos) full = full.substr(0, angle);
    if (const size_t colon = full.rfind("::"); colon != std::string_view::npos) full = full.substr(colon + 2);
    return std::string(full);
}

}  // namespace platform
