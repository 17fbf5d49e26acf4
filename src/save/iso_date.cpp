/*
 * Converts date-times to the save record's text and back. Parse moves a Cursor from left to right
 * through the fixed fields, the optional fraction and the optional suffix, and gives up at the
 * first mismatch. It builds a DateTime only once the whole text is consumed, so a partly valid
 * text yields no value.
 */
#include "save/iso_date.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace aura {
namespace {

using platform::DateTime;
using platform::DateTimeKind;

// One tick is 100 ns, so seven digits express a second's fraction exactly.
constexpr int kFractionDigits = 7;

// 2024 and 2000 are leap years, 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, or the index leaves the table; ReadFields tests it before calling.
int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

/// Reads a text left to right; every step either consumes what it expects or reports failure.
class Cursor {
public:
    // Keeps a view, not a copy, so the text must outlive the cursor.
    explicit Cursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return at_ == text_.size(); }

    // A mismatch leaves the position unchanged, which lets Parse try one optional character after
    // another.
    bool Take(char expected) {
        if (AtEnd() || text_[at_] != expected) return false;
        ++at_;
        return true;
    }

    /// Exactly `count` decimal digits.
    std::optional<int> Digits(int count) {
        int value = 0;
        for (int i = 0; i < count; ++i) {
            // Signs and spaces fail here too. Digits already read stay consumed, so a caller has
            // to give up on nullopt.
            if (AtEnd() || text_[at_] < '0' || text_[at_] > '9') return std::nullopt;
            value = value * 10 + (text_[at_++] - '0');
        }
        return value;
    }

    /// One to seven digits, as ticks of 100 ns.
    std::optional<std::int64_t> Fraction() {
        std::int64_t ticks = 0;
        int count = 0;
        while (!AtEnd() && text_[at_] >= '0' && text_[at_] <= '9') {
            // An eighth digit fails instead of being rounded, which also keeps the result below
            // one second.
            if (++count > kFractionDigits) return std::nullopt;
            ticks = ticks * 10 + (text_[at_++] - '0');
        }
        if (count == 0) return std::nullopt;
        // Scales to seven places: "25" is read as 25 with a count of 2, and five more factors of
        // ten make 2,500,000 ticks, a quarter of a second.
        for (; count < kFractionDigits; ++count) ticks *= 10;
        return ticks;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

struct Fields {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

std::optional<Fields> ReadFields(Cursor& cursor) {
    Fields fields;
    const auto year = cursor.Digits(4);
    if (!year || !cursor.Take('-')) return std::nullopt;
    const auto month = cursor.Digits(2);
    if (!month || !cursor.Take('-')) return std::nullopt;
    const auto day = cursor.Digits(2);
    if (!day || !cursor.Take('T')) return std::nullopt;
    const auto hour = cursor.Digits(2);
    if (!hour || !cursor.Take(':')) return std::nullopt;
    const auto minute = cursor.Digits(2);
    if (!minute || !cursor.Take(':')) return std::nullopt;
    const auto second = cursor.Digits(2);
    if (!second) return std::nullopt;
    // The DateTime constructor would clamp these silently; a save text that names a day that never was is
    // damaged, not a nearby day.
    if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month) || *hour > 23 ||
        *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    return Fields{*year, *month, *day, *hour, *minute, *second};
}

}  // namespace

std::string IsoDate::Format(const DateTime& value) {
    char text[48];
    int length = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", value.Year(), value.Month(),
                               value.Day(), value.Hour(), value.Minute(), value.Second());
    // The zero date gets no suffix, so Parse returns it as Unspecified whatever its kind was.
    if (value.Ticks() == 0) return std::string(text, static_cast<std::size_t>(length));
    std::string result(text, static_cast<std::size_t>(length));
    if (const std::int64_t fraction = value.Ticks() % DateTime::kTicksPerSecond; fraction != 0) {
        // The leading zeros hold each digit's place: 2,500,000 ticks become ".2500000", trimmed to
        // ".25", while 5 ticks become ".0000005". The fraction is not zero here, so the trim stops
        // at a digit.
        std::snprintf(text, sizeof text, ".%07lld", static_cast<long long>(fraction));
        std::string digits(text);
        digits.erase(digits.find_last_not_of('0') + 1);
        result += digits;
    }
    if (value.Kind() == DateTimeKind::Utc) {
        result += 'Z';
    } else if (value.Kind() == DateTimeKind::Local) {
        // The sign is printed once, apart from the digits; dividing a negative offset would put a
        // minus in both parts. An offset of -90 gives "-01:30".
        const int offset = std::abs(value.UtcOffsetMinutes());
        std::snprintf(text, sizeof text, "%c%02d:%02d", value.UtcOffsetMinutes() < 0 ? '-' : '+', offset / 60,
                      offset % 60);
        result += text;
    }
    return result;
}

std::optional<DateTime> IsoDate::Parse(std::string_view text) {
    Cursor cursor(text);
    const std::optional<Fields> fields = ReadFields(cursor);
    if (!fields) return std::nullopt;
    std::int64_t fraction = 0;
    // Once the dot is taken, at least one digit must follow.
    if (cursor.Take('.')) {
        const auto ticks = cursor.Fraction();
        if (!ticks) return std::nullopt;
        fraction = *ticks;
    }
    DateTimeKind kind = DateTimeKind::Unspecified;
    int offsetMinutes = 0;
    if (cursor.Take('Z')) {
        kind = DateTimeKind::Utc;
    } else if (const bool plus = cursor.Take('+'); plus || cursor.Take('-')) {
        const auto hours = cursor.Digits(2);
        if (!hours || !cursor.Take(':')) return std::nullopt;
        const auto minutes = cursor.Digits(2);
        if (!minutes || *hours > 23 || *minutes > 59) return std::nullopt;
        kind = DateTimeKind::Local;
        // "-01:30" gives -(1 * 60 + 30), which is -90.
        offsetMinutes = (plus ? 1 : -1) * (*hours * 60 + *minutes);
    }
    // Also catches a wrong character where a suffix could stand, since the failed Take calls leave
    // it unread.
    if (!cursor.AtEnd()) return std::nullopt;
    // The constructor takes nothing finer than milliseconds, so it gets 0 there and the fraction
    // is added as ticks.
    const DateTime whole(fields->year, fields->month, fields->day, fields->hour, fields->minute, fields->second, 0,
                         kind, offsetMinutes);
    return DateTime::FromTicks(whole.Ticks() + fraction, kind, offsetMinutes);
}

}  // namespace aura
