/*
 * Supplies the platform calls that still need a body without a screen: opening an address is only
 * logged, while clock and sleep use real time.
 */
#include "platform/headless/headless_backend.hpp"

#include <chrono>
#include <string>
#include <thread>

#include "platform/system/log.hpp"

namespace platform {

HeadlessBackend::HeadlessBackend(const HeadlessBackendOptions& options) : renderer_(options.width, options.height) {}

bool HeadlessBackend::OpenUrl(std::string_view url) {
    Log::Info("Headless: not opening " + std::string(url));
    return false;
}

double HeadlessBackend::MonotonicSeconds() const {
    // steady_clock counts from an arbitrary point, so only differences between calls mean
    // anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void HeadlessBackend::SleepSeconds(double seconds) {
    if (seconds > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace platform
