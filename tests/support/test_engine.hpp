#pragma once
// A headless engine for tests that need the object model but never look at the screen.
#include <memory>

#include "platform/engine/engine.hpp"

namespace testing_support {

std::unique_ptr<platform::Engine> MakeHeadlessEngine();

}  // namespace testing_support
