#pragma once
// Index + generation handles for every engine object. The slot table is process-wide and its
// generations only grow, so a handle from an engine that no longer exists can never come back to
// life in a later one (tests build many engines in one process).
#include <cstdint>

namespace platform {

class Object;

struct ObjectHandle {
    std::uint32_t index = 0;  ///< 0 is "none"
    std::uint32_t generation = 0;

    constexpr explicit operator bool() const { return index != 0; }
    constexpr bool operator==(const ObjectHandle&) const = default;
    /// A single number naming the object, for maps and tween targets.
    constexpr std::uint64_t Key() const { return (std::uint64_t{generation} << 32) | index; }
};

class ObjectTable {
public:
    static ObjectHandle Register(Object* object);
    static void Release(ObjectHandle handle);
    /// The live object behind `handle`, or null once it has been deleted.
    static Object* Resolve(ObjectHandle handle);
};

}  // namespace platform
