#pragma once
// The six fighters that rewarded adverts can unlock, each with its watched-advert counter and the
// count it needs, both kept by the view manager's stored counters ("ADS_0".."ADS_5" and
// "MAXADS_0".."MAXADS_5"). They are also sold for zeni; whichever way completes first unlocks them.
#include <span>
#include <string>

namespace aura {

struct ShopAdvertProgress {
    int watched = 0;
    int needed = 0;

    bool Complete() const { return watched >= needed; }
};

struct ShopAdvertFighter {
    int fighterIndex = 0;
    void (*addWatched)() = nullptr;
    int (*watched)() = nullptr;
    int (*needed)() = nullptr;

    /// The six, in counter order (fighters 11, 12, 13, 17, 19, 24).
    static std::span<const ShopAdvertFighter> All();
    /// The entry of `fighterIndex`, or null for a fighter adverts do not unlock.
    static const ShopAdvertFighter* Find(int fighterIndex);
    /// "Watch 3/10": the text a lock panel shows while the count is short.
    static std::string ProgressText(const ShopAdvertProgress& progress);

    /// The stored counts, as they stand.
    ShopAdvertProgress Progress() const;
    /// One more advert watched to the end: the counter goes up by one (stored at once); answers the counts.
    ShopAdvertProgress CountWatched() const;
};

}  // namespace aura
