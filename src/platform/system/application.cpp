/*
 * Passes the store page request to the backend, logging why when it fails, and reports whether
 * this is a phone build.
 */
#include "platform/system/application.hpp"

#include <utility>

#include "platform/backend.hpp"
#include "platform/system/log.hpp"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace platform {
namespace {

#if defined(__ANDROID__) || (defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE)
// Fixed at compile time, so one binary never changes its answer.
constexpr bool kMobileBuild = true;
#else
constexpr bool kMobileBuild = false;
#endif

}  // namespace

Application::Application(Backend* backend, std::string storeUrl) : backend_(backend), storeUrl_(std::move(storeUrl)) {}

bool Application::OpenStorePage() {
    if (storeUrl_.empty()) {
        Log::Error("application: no store address is configured");
        return false;
    }
    // Checked after the address, so this message can name the page that was wanted.
    if (backend_ == nullptr) {
        Log::Error("application: cannot open " + storeUrl_ + " without a backend");
        return false;
    }
    // The backend's refusal becomes a logged false.
    if (!backend_->OpenUrl(storeUrl_)) {
        Log::Error("application: could not open " + storeUrl_);
        return false;
    }
    return true;
}

bool Application::IsMobilePlatform() const { return kMobileBuild; }

}  // namespace platform
