#pragma once

#include "calendar/CalendarModel.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The names a month is found by when typed: the full and the short name the
// calendar shows, in UTF-8 and folded as typed characters are.
struct TypingMonthNames {
    std::array<std::string, 12> Full;
    std::array<std::string, 12> Short;
};

// What one typed character did.
enum class TypedResult {
    Moved,        // the characters so far name a day, month or year, which now has the focus
    Incomplete,   // more characters may still name one; nothing moved
    Refused,      // they never will: the first such character of a number or name
    StillRefused, // a further character of a number or name already refused
};

// Type to go, as in a list box: characters typed without a pause longer than
// the typing interval form one number or name, and each one moves the focus
// as far as they name something. The month view takes a day of its month or
// a year, the year view a month by its number or the first letters of its
// name, or a year; the decade view a year. A year has four digits, and the
// month and day focused when the typing began are kept in it. A longer pause,
// or a move of the focus by anything else, starts a new number or name.
// Typing never picks and never changes the view.
class CalendarTyping {
public:
    // No month names: letters find nothing until the locale's are given.
    CalendarTyping() = default;
    explicit CalendarTyping(TypingMonthNames names);

    // character: one character, as the names are folded. time: when it was
    // typed, in milliseconds of a clock that wraps around, as message times
    // do. pause: the typing interval.
    TypedResult Type(CalendarModel& model, std::string_view character, std::uint32_t time,
                     std::chrono::milliseconds pause);

private:
    // One number or name, from its first character to the next pause. Typed
    // always begins with First and is First alone only while one character
    // has been typed; Repeated holds while it is First again and again. Once
    // Refused, it takes no more characters.
    struct TypedRun {
        TypedRun(std::string_view first, TDateTime start) : Typed(first), First(first), Start(start) {}

        // False once refused: the character is not kept.
        bool Add(std::string_view character);
        bool IsFirstCharacter() const noexcept { return Typed.size() == First.size(); }

        std::string Typed;
        std::string First;
        bool Repeated = true;
        bool Refused = false;
        TDateTime Start; // the focus before the run began
    };

    bool Continues(const CalendarModel& model, std::uint32_t time, std::chrono::milliseconds pause) const;
    TypedResult TypeDigits(CalendarModel& model) const;
    TypedResult TypeLetters(CalendarModel& model) const;
    TDateTime Keeping(int year, unsigned month) const;

    TypingMonthNames FNames;
    std::optional<TypedRun> FRun;
    // Where the last character left the model, to tell when something else moved it.
    CalendarMode FMode = CalendarMode::Month;
    TDateTime FLeftAt = NoDate;
    std::uint32_t FTime = 0;
};
