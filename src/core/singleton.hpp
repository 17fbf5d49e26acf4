#pragma once
// Base of the plain (non-component) managers. The instance is made when the type is first used in
// an engine's life and lasts until the next engine starts.
#include <memory>

#include "platform/core/engine_statics.hpp"

namespace aura {

template <typename T>
class Singleton {
public:
    static T& I() {
        if (!*singleton) singleton = std::make_shared<T>();
        return **singleton;
    }

protected:
    static inline platform::EngineStatic<std::shared_ptr<T>> singleton{nullptr};
};

}  // namespace aura
