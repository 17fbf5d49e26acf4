// Enumerations are stored by name: every enumerator reads back from its own name, and nothing else
// is taken for one.
#include <gtest/gtest.h>

#include "data/hit_data_index_name.hpp"
#include "data/hit_type.hpp"
#include "data/sound_index.hpp"

namespace aura {
namespace {

// Walks the values of an enumeration from first to last, turning each into its name and back. The
// tests pass in the two conversion functions with the numeric range, then pin single spellings and
// near misses by hand, since a round trip alone would accept a name misspelled the same way in
// both directions.
template <typename E, typename FromName, typename Name>
void ExpectRoundTrip(int first, int last, FromName fromName, Name name) {
    for (int value = first; value <= last; ++value) {
        const E e = static_cast<E>(value);
        const std::string_view text = name(e);
        // A failed ASSERT leaves only this helper, so the remaining enumerations are still
        // checked.
        ASSERT_FALSE(text.empty()) << value;
        ASSERT_EQ(fromName(text), e) << text;
    }
    // The value after last must be nameless: a named enumerator appended to the enumeration fails
    // here until the range in the test below is raised.
    EXPECT_TRUE(name(static_cast<E>(last + 1)).empty());
}

TEST(CharacterInfoEnumNames, EveryEnumeratorReadsBackFromItsName) {
    ExpectRoundTrip<SoundIndex>(0, 18, SoundIndexFromName, SoundIndexName);
    ExpectRoundTrip<HitDataIndexName>(0, 14, HitDataIndexNameFromName, HitDataIndexNameName);
    ExpectRoundTrip<HitType>(0, 2, HitTypeFromName, HitTypeName);
    ExpectRoundTrip<HitDirection>(0, 2, HitDirectionFromName, HitDirectionName);
}

TEST(CharacterInfoEnumNames, NamesAreTheEnumeratorsLetterForLetter) {
    EXPECT_EQ(SoundIndexFromName("GROUND_SMASH"), SoundIndex::GROUND_SMASH);
    EXPECT_EQ(SoundIndexFromName("None"), SoundIndex::None);
    EXPECT_EQ(HitDataIndexNameFromName("ULTIMATE_MOVE_LOSE"), HitDataIndexName::ULTIMATE_MOVE_LOSE);
    EXPECT_EQ(HitTypeFromName("Broken"), HitType::Broken);
    EXPECT_EQ(HitDirectionFromName("None"), HitDirection::None);

    // Lookup is exact: case, digits and a trailing space each count as a mismatch.
    EXPECT_FALSE(SoundIndexFromName("NONE").has_value());
    EXPECT_FALSE(HitTypeFromName("hard").has_value());
    EXPECT_FALSE(HitTypeFromName("").has_value());
    EXPECT_FALSE(HitDataIndexNameFromName("1").has_value());
    EXPECT_FALSE(HitDirectionFromName("Horizontal ").has_value());
}

}  // namespace
}  // namespace aura
