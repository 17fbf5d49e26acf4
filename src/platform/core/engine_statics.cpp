/*
 * Keeps the reset callbacks in a function-local static, so registration works during static
 * initialisation whatever order the source files initialise in.
 */
#include "platform/core/engine_statics.hpp"

#include <vector>

namespace platform {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void EngineStatics::Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void EngineStatics::ResetAll() {
    for (const auto& reset : Resets()) reset();
}

}  // namespace platform
