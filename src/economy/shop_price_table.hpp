#pragma once
// The zeni prices of the fighters sold for coins, by fighter index. Both the fighter shop and the
// fighter offer dialog keep the prices as a text per fighter slot and read a price as a number only
// when the player pays.
#include <array>
#include <optional>
#include <string>

namespace aura {

class ShopPriceTable {
public:
    /// Slots in a price table: one per fighter of the shipped roster.
    static constexpr int kSlotCount = 37;
    using BuyStrings = std::array<std::string, kSlotCount>;

    /// Writes the price text of every coin-priced fighter into its slot and empties every other slot.
    static void setup_buystring(BuyStrings& buy_character);
    /// Whether fighter `fighterIndex` is sold for zeni (4 to 17, 19, 22, 24, 33, 34).
    static bool IsCoinPriced(int fighterIndex);
    /// The price text of a coin-priced fighter ("550"); empty for every other index.
    static std::string PriceText(int fighterIndex);
    /// Slot `fighterIndex` of `buy_character` as a whole positive number; none (logged) when the index
    /// has no slot or the slot holds no such number, so a damaged table never charges a wrong amount.
    static std::optional<int> Price(const BuyStrings& buy_character, int fighterIndex);
};

}  // namespace aura
