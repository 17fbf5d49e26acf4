/*
 * Builds an engine that runs on a HeadlessBackend, passed in through options that are moved into
 * it.
 */
#include "support/test_engine.hpp"

#include "platform/headless/headless_backend.hpp"

namespace testing_support {

std::unique_ptr<platform::Engine> MakeHeadlessEngine() {
    platform::EngineOptions options;
    options.backend = std::make_unique<platform::HeadlessBackend>();
    return std::make_unique<platform::Engine>(std::move(options));
}

}  // namespace testing_support
