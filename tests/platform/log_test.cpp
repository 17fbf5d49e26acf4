/*
 * Checks that a sink set on Log receives info, warning and error messages in the order of the
 * calls, even while Log is quiet.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/system/log.hpp"

namespace platform {
namespace {

TEST(LogTest, SinkSeesEveryLevelInOrder) {
    std::vector<std::pair<LogLevel, std::string>> seen;
    Log::SetSink([&](LogLevel level, std::string_view msg) { seen.emplace_back(level, std::string(msg)); });
    Log::SetQuiet(true);
    Log::Info("a");
    Log::Warning("b");
    Log::Error("c");
    // The lambda refers to the local `seen`, so the sink has to go before the test returns.
    Log::SetSink(nullptr);
    Log::SetQuiet(false);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_pair(LogLevel::Info, std::string("a")));
    EXPECT_EQ(seen[1], std::make_pair(LogLevel::Warning, std::string("b")));
    EXPECT_EQ(seen[2], std::make_pair(LogLevel::Error, std::string("c")));
}

}  // namespace
}  // namespace platform
