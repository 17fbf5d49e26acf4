/*
 * Drives Application against a fake backend and checks its effects: a quit flag that is raised and
 * stays raised, and an address handed to the browser. Opening the store page reports success as a
 * bool, and the failure cases must also log exactly one error. Backends are declared before the
 * applications that point to them, so they outlive every use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/system/application.hpp"
#include "support/fake_backend.hpp"
#include "support/log_capture.hpp"

namespace platform {
namespace {

using testing_support::FakeBackend;
using testing_support::LogCapture;

TEST(SystemApplicationTest, QuitOnlyRaisesTheFlag) {
    FakeBackend backend;
    Application app(&backend);
    EXPECT_FALSE(app.QuitRequested());
    app.Quit();
    app.Quit();
    EXPECT_TRUE(app.QuitRequested());
}

TEST(SystemApplicationTest, StorePageOpensTheConfiguredAddress) {
    FakeBackend backend;
    EXPECT_TRUE(Application(&backend).OpenStorePage());
    EXPECT_TRUE(Application(&backend, "https://aura-clash.example/store?from=menu").OpenStorePage());
    EXPECT_EQ(backend.openedUrls,
              (std::vector<std::string>{"https://aura-clash.example/store",
                                        "https://aura-clash.example/store?from=menu"}));
}

TEST(SystemApplicationTest, StorePageFailuresAreLogged) {
    LogCapture log;
    FakeBackend refusing;
    refusing.openUrlSucceeds = false;
    FakeBackend backend;
    const struct {
        const char* name;
        Backend* backend;
        std::string url;
    } cases[] = {
        {"no backend", nullptr, std::string(Application::kDefaultStoreUrl)},
        {"browser refuses", &refusing, std::string(Application::kDefaultStoreUrl)},
        {"no address", &backend, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture is shared by all rows; without this reset the second row would count 2
        // errors.
        log.Clear();
        EXPECT_FALSE(Application(c.backend, c.url).OpenStorePage());
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
    // Just the row with the empty address uses this backend, so an empty list shows the address is
    // rejected before OpenUrl is called.
    EXPECT_TRUE(backend.openedUrls.empty());
}

TEST(SystemApplicationTest, DesktopIsNotMobile) { EXPECT_FALSE(Application(nullptr).IsMobilePlatform()); }

}  // namespace
}  // namespace platform
