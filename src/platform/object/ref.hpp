#pragma once
// A checked reference to an engine object: it tests false (and Get() answers null) once the object
// has been destroyed, exactly like "none" in the game's rules. Never owning.
#include <cstddef>
#include <type_traits>

#include "platform/object/object.hpp"

namespace platform {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: "none" converts implicitly, as in the rules
    Ref(T* object) : ptr_(object), handle_(object ? object->Handle() : ObjectHandle{}) {}  // NOLINT

    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

    T* Get() const { return ptr_ && ObjectTable::Resolve(handle_) ? ptr_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

    ObjectHandle Handle() const { return handle_; }

private:
    T* ptr_ = nullptr;
    ObjectHandle handle_;
};

}  // namespace platform
