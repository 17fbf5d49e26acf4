#pragma once
// Shared by the player-data tests: a headless engine on a hand-set clock with a small roster loaded, so
// fresh records, dates and unlocks come out the same on every run.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "data/config_data_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/system/manual_clock.hpp"
#include "support/log_capture.hpp"
#include "support/test_engine.hpp"

namespace player_data_testing {

/// Local time on the clock: 2024-03-09T18:05:12.25+01:00.
inline platform::DateTime StartUtc() {
    return platform::DateTime(2024, 3, 9, 17, 5, 12, 250, platform::DateTimeKind::Utc);
}
constexpr int kOffsetMinutes = 60;

inline aura::ConfigFighterRecord Fighter(const char* name, aura::CurrencyType type, int price) {
    aura::ConfigFighterRecord record;
    record.name = name;
    record.price_type = type;
    record.unlock_price = price;
    return record;
}

/// Two free fighters, a paid one of each currency, three advert fighters (thresholds 3, 5, 5) and one
/// still to come.
inline std::shared_ptr<aura::ConfigFighter> Roster() {
    using aura::CurrencyType;
    auto table = std::make_shared<aura::ConfigFighter>();
    table->records = {
        Fighter("Kairo", CurrencyType::ZENIE, 0),   Fighter("Brask", CurrencyType::ZENIE, 500),
        Fighter("Mira", CurrencyType::ZENIE, 0),    Fighter("Talon", CurrencyType::DIAMOND, 0),
        Fighter("Vey", CurrencyType::ADS, 3),       Fighter("Oru", CurrencyType::ADS, 5),
        Fighter("Sable", CurrencyType::ADS, 5),     Fighter("Nox", CurrencyType::COMMING_SOON, 0),
    };
    return table;
}

class PlayerDataTest : public ::testing::Test {
protected:
    PlayerDataTest() {
        auto manualClock = std::make_unique<platform::ManualClock>(StartUtc(), kOffsetMinutes);
        clock = manualClock.get();
        engine->SetClock(std::move(manualClock));
        aura::ConfigDataManager::configFighter.Set(Roster());
    }

    testing_support::LogCapture log;
    std::unique_ptr<platform::Engine> engine = testing_support::MakeHeadlessEngine();
    platform::ManualClock* clock = nullptr;
};

}  // namespace player_data_testing
