#include "calendar/CalendarTyping.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr std::size_t YearDigits = 4;
// A day's number, or a month's.
constexpr std::size_t DayDigits = 2;

bool IsDigits(std::string_view text)
{
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Only called with at most YearDigits digits.
int ValueOf(std::string_view digits)
{
    int value = 0;
    for (const char digit : digits)
        value = value * 10 + (digit - '0');
    return value;
}

// Whether some number of width digits from low to high begins with the
// digits typed, which are fewer.
bool CanGrowInto(std::string_view digits, std::size_t width, int low, int high)
{
    if (digits.size() >= width)
        return false;
    int scale = 1;
    for (std::size_t i = digits.size(); i < width; ++i)
        scale *= 10;
    const int lowest = ValueOf(digits) * scale;
    return lowest <= high && lowest + scale - 1 >= low;
}

}

CalendarTyping::CalendarTyping(TypingMonthNames names) : FNames(std::move(names)) {}

bool CalendarTyping::TypedRun::Add(std::string_view character)
{
    if (Refused)
        return false;
    Typed += character;
    Repeated = Repeated && character == First;
    return true;
}

TypedResult CalendarTyping::Type(CalendarModel& model, std::string_view character, std::uint32_t time,
                                 std::chrono::milliseconds pause)
{
    bool kept = true;
    if (Continues(model, time, pause))
        kept = FRun->Add(character);
    else
        FRun.emplace(character, model.Focused());
    FTime = time;
    TypedResult result = TypedResult::StillRefused;
    // A refused number stays refused, so it needs no more room.
    if (kept) {
        result = IsDigits(FRun->Typed) ? TypeDigits(model) : TypeLetters(model);
        FRun->Refused = result == TypedResult::Refused;
    }
    FMode = model.Mode();
    FLeftAt = model.Focused();
    return result;
}

bool CalendarTyping::Continues(const CalendarModel& model, std::uint32_t time, std::chrono::milliseconds pause) const
{
    // Unsigned, so a clock that wrapped around since still gives the time between.
    const std::chrono::milliseconds since(static_cast<std::uint32_t>(time - FTime));
    return FRun && model.Mode() == FMode && model.Focused() == FLeftAt && since <= pause;
}

TDateTime CalendarTyping::Keeping(int year, unsigned month) const
{
    return EncodeDate(year, month, std::min(DecodeDate(FRun->Start).Day, DaysInMonth(year, month)));
}

TypedResult CalendarTyping::TypeDigits(CalendarModel& model) const
{
    const std::string& typed = FRun->Typed;
    const DecodedDate start = DecodeDate(FRun->Start);
    const std::size_t digits = typed.size();
    const int value = digits <= YearDigits ? ValueOf(typed) : -1;

    TDateTime target = NoDate;
    bool canGrow = CanGrowInto(typed, YearDigits, CalendarFirstYear, CalendarLastYear);
    if (digits == YearDigits && value >= CalendarFirstYear && value <= CalendarLastYear)
        target = Keeping(value, start.Month);
    switch (model.Mode()) {
    case CalendarMode::Month: {
        const int days = static_cast<int>(DaysInMonth(start.Year, start.Month));
        if (digits <= DayDigits && value >= 1 && value <= days)
            target = EncodeDate(start.Year, start.Month, static_cast<unsigned>(value));
        canGrow = canGrow || CanGrowInto(typed, DayDigits, 1, days);
        break;
    }
    case CalendarMode::Year:
        if (digits <= DayDigits && value >= 1 && value <= 12)
            target = Keeping(start.Year, static_cast<unsigned>(value));
        canGrow = canGrow || CanGrowInto(typed, DayDigits, 1, 12);
        break;
    case CalendarMode::Decade:
        break;
    }
    if (target != NoDate && model.FocusDay(target))
        return TypedResult::Moved;
    return canGrow ? TypedResult::Incomplete : TypedResult::Refused;
}

TypedResult CalendarTyping::TypeLetters(CalendarModel& model) const
{
    if (model.Mode() != CalendarMode::Year)
        return TypedResult::Refused;
    const auto find = [&](std::string_view typed, unsigned from) -> std::optional<unsigned> {
        for (unsigned i = 0; i < 12; ++i) {
            const unsigned month = (from + i) % 12;
            if (FNames.Full[month].starts_with(typed) || FNames.Short[month].starts_with(typed))
                return month + 1;
        }
        return std::nullopt;
    };
    // A first letter moves on from the focused month; the next ones narrow
    // the name down from there, so the month found stays while it fits.
    const unsigned focused = model.Month() - 1;
    std::optional<unsigned> month = find(FRun->Typed, FRun->IsFirstCharacter() ? focused + 1 : focused);
    // The same letter again and again steps through the months it begins,
    // as in a list view.
    if (!month && FRun->Repeated)
        month = find(FRun->First, focused + 1);
    if (month && model.FocusDay(Keeping(DecodeDate(FRun->Start).Year, *month)))
        return TypedResult::Moved;
    return TypedResult::Refused;
}
