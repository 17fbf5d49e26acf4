/*
 * Holds the zeni prices as text in a sparse table and turns them into numbers. setup_buystring
 * copies the table into one slot per fighter index, and Price later reads those slots, not the
 * table, so the slots must be filled first.
 */
#include "economy/shop_price_table.hpp"

#include <charconv>

#include "platform/system/log.hpp"

namespace aura {
namespace {

struct PriceEntry {
    int fighterIndex = 0;
    const char* price = "";
};

// The six fighters at 100 can also be unlocked by watching adverts (ShopAdvertFighter).
constexpr PriceEntry kPrices[] = {
    {4, "550"},   {5, "550"},   {6, "550"},   {7, "1000"},  {8, "1500"},  {9, "500"},   {10, "1050"},
    {11, "100"},  {12, "100"},  {13, "100"},  {14, "1500"}, {15, "1500"}, {16, "1500"}, {17, "100"},
    {19, "100"},  {22, "1700"}, {24, "100"},  {33, "1700"}, {34, "1700"},
};

const PriceEntry* Find(int fighterIndex) {
    for (const PriceEntry& entry : kPrices) {
        if (entry.fighterIndex == fighterIndex) return &entry;
    }
    return nullptr;
}

}  // namespace

// Writes every slot, so a fighter without an entry, such as 18, gets an empty text that Price
// refuses.
void ShopPriceTable::setup_buystring(BuyStrings& buy_character) {
    for (int i = 0; i < kSlotCount; ++i) buy_character[static_cast<std::size_t>(i)] = PriceText(i);
}

bool ShopPriceTable::IsCoinPriced(int fighterIndex) { return Find(fighterIndex) != nullptr; }

std::string ShopPriceTable::PriceText(int fighterIndex) {
    const PriceEntry* entry = Find(fighterIndex);
    return entry ? entry->price : "";
}

std::optional<int> ShopPriceTable::Price(const BuyStrings& buy_character, int fighterIndex) {
    // Keeps the index inside the slots before the array is read.
    if (fighterIndex < 0 || fighterIndex >= kSlotCount) {
        platform::Log::Error("[Shop] Fighter " + std::to_string(fighterIndex) + " has no price slot");
        return std::nullopt;
    }
    const std::string& text = buy_character[static_cast<std::size_t>(fighterIndex)];
    int price = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, price);
    // The whole text must be one positive number: "550" gives 550, while "55x" stops early, "0" is
    // not positive and a number too large for int sets the error. Refusing these keeps a bad text
    // from becoming a free or wrong price.
    if (text.empty() || error != std::errc() || stop != end || price <= 0) {
        platform::Log::Error("[Shop] The price of fighter " + std::to_string(fighterIndex) + " ('" + text +
                             "') is not a price");
        return std::nullopt;
    }
    return price;
}

}  // namespace aura
