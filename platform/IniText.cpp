#include "platform/IniText.h"

#include <vector>

namespace {

constexpr std::size_t npos = std::string_view::npos;

// Where the characters of a text begin. Every view handed in starts at a
// character and ends at one, so each can be walked on its own.
class Characters {
public:
    explicit Characters(const IniLeadBytes& leadBytes) : FLeadBytes(leadBytes) {}

    std::size_t LengthAt(std::string_view s, std::size_t pos) const
    {
        return IsLead(s[pos]) && pos + 1 < s.size() ? 2 : 1;
    }

    // Whether the character at pos is the single byte c, an ASCII byte of
    // the syntax (which no lead byte is).
    bool Is(std::string_view s, std::size_t pos, char c) const { return s[pos] == c; }

    std::size_t Find(std::string_view s, char c) const
    {
        for (std::size_t pos = 0; pos < s.size(); pos += LengthAt(s, pos))
            if (Is(s, pos, c)) return pos;
        return npos;
    }

    std::size_t FindLast(std::string_view s, char c) const
    {
        std::size_t found = npos;
        for (std::size_t pos = 0; pos < s.size(); pos += LengthAt(s, pos))
            if (Is(s, pos, c)) found = pos;
        return found;
    }

    std::size_t LastAt(std::string_view s) const
    {
        std::size_t last = npos;
        for (std::size_t pos = 0; pos < s.size(); pos += LengthAt(s, pos))
            last = pos;
        return last;
    }

    bool EndsWith(std::string_view s, char c) const { return !s.empty() && Is(s, LastAt(s), c); }

    bool EndsWithLoneLead(std::string_view s) const
    {
        return !s.empty() && LastAt(s) + 1 == s.size() && IsLead(s.back());
    }

    // Ctrl-Z counts, as `copy /a` ends a file with one; CR and LF end lines.
    std::string_view Trim(std::string_view s) const
    {
        std::size_t begin = npos, end = 0;
        for (std::size_t pos = 0; pos < s.size(); pos += LengthAt(s, pos)) {
            if (!IsBlankAt(s, pos)) {
                if (begin == npos) begin = pos;
                end = pos + LengthAt(s, pos);
            }
        }
        return begin == npos ? std::string_view() : s.substr(begin, end - begin);
    }

    std::string_view UpToNul(std::string_view s) const { return s.substr(0, Find(s, '\0')); }

    // A byte of a double-byte character is never folded: it is no letter.
    bool EqualsNoCase(std::string_view a, std::string_view b) const
    {
        if (a.size() != b.size()) return false;
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        for (std::size_t pos = 0; pos < a.size(); pos += LengthAt(a, pos)) {
            if (LengthAt(a, pos) == 2 ? a.substr(pos, 2) != b.substr(pos, 2) : lower(a[pos]) != lower(b[pos]))
                return false;
        }
        return true;
    }

private:
    bool IsLead(char c) const { return FLeadBytes[static_cast<unsigned char>(c)]; }
    bool IsBlankAt(std::string_view s, std::size_t pos) const
    {
        return Is(s, pos, ' ') || Is(s, pos, '\t') || Is(s, pos, '\v') || Is(s, pos, '\f') || Is(s, pos, '\x1A');
    }

    const IniLeadBytes& FLeadBytes;
};

struct Line {
    std::string_view body;   // without its line break
    std::size_t begin = 0;   // offset of the body in the text
    std::size_t end = 0;     // offset just past the line break
    bool HasBreak() const { return end > begin + body.size(); }
};

std::vector<Line> SplitLines(std::string_view text, const Characters& chars)
{
    std::vector<Line> lines;
    // A UTF-8 byte-order mark belongs to no line; it stays where it is.
    std::size_t pos = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (pos < text.size()) {
        std::size_t stop = pos;
        while (stop < text.size() && !chars.Is(text, stop, '\r') && !chars.Is(text, stop, '\n'))
            stop += chars.LengthAt(text, stop);
        std::size_t next = stop;
        if (next < text.size() && text[next] == '\r') ++next;
        if (next < text.size() && chars.Is(text, next, '\n') && (next == stop || text[stop] == '\r')) ++next;
        lines.push_back({text.substr(pos, stop - pos), pos, next});
        pos = next;
    }
    return lines;
}

// The section name of a header line, or nothing for any other line. The
// name runs to the last ']', so "[a]]" names "a]"; "[a" is a key line.
std::optional<std::string_view> SectionName(std::string_view line, const Characters& chars)
{
    line = chars.Trim(line);
    if (line.empty() || !chars.Is(line, 0, '[')) return std::nullopt;
    const std::size_t close = chars.FindLast(line, ']');
    if (close == npos) return std::nullopt;
    return chars.UpToNul(chars.Trim(line.substr(1, close - 1)));
}

struct KeyLine {
    std::string_view key;
    std::optional<std::string_view> value; // none on a line without '='
};

// Nothing for a blank line. Blanks go before a NUL ends the name or value,
// so that "a \0" names "a ".
std::optional<KeyLine> ParseKey(std::string_view line, const Characters& chars)
{
    line = chars.Trim(line);
    if (line.empty()) return std::nullopt;
    const std::size_t eq = chars.Find(line, '=');
    if (eq == npos) return KeyLine{chars.UpToNul(line), std::nullopt};
    std::string_view value = chars.UpToNul(chars.Trim(line.substr(eq + 1)));
    if (value.size() >= 2 && (chars.Is(value, 0, '"') || chars.Is(value, 0, '\'')) && chars.EndsWith(value, value.front()))
        value = value.substr(1, value.size() - 2);
    return KeyLine{chars.UpToNul(chars.Trim(line.substr(0, eq))), value};
}

std::string_view LineBreakOf(std::string_view text, const std::vector<Line>& lines)
{
    for (const Line& line : lines) {
        if (line.HasBreak())
            return text.substr(line.begin + line.body.size(), line.end - line.begin - line.body.size());
    }
    return "\r\n";
}

// What must follow a line for a new one to begin: nothing after its break,
// else a break. A lone lead byte takes the break's first byte: the LF of a
// CRLF still ends the line, a lone CR or LF needs another.
std::string BreakAfter(const Line& line, std::string_view lineBreak, const Characters& chars)
{
    if (line.HasBreak()) return {};
    std::string added(lineBreak);
    if (chars.EndsWithLoneLead(line.body) && lineBreak.size() == 1) added += lineBreak;
    return added;
}

}

std::optional<std::string> FindIniValue(std::string_view text, std::string_view section,
                                        std::string_view ident, const IniLeadBytes& leadBytes)
{
    const Characters chars(leadBytes);
    bool inSection = false;
    for (const Line& line : SplitLines(text, chars)) {
        if (const auto name = SectionName(line.body, chars)) {
            if (inSection) break; // only the first section of that name counts, as when writing
            inSection = chars.EqualsNoCase(*name, section);
        } else if (inSection) {
            if (const auto key = ParseKey(line.body, chars); key && chars.EqualsNoCase(key->key, ident))
                return key->value ? std::optional<std::string>(*key->value) : std::nullopt;
        }
    }
    return std::nullopt;
}

std::string SetIniValue(std::string_view text, std::string_view section,
                        std::string_view ident, std::string_view value, const IniLeadBytes& leadBytes)
{
    const Characters chars(leadBytes);
    const std::vector<Line> lines = SplitLines(text, chars);
    const std::string_view lineBreak = LineBreakOf(text, lines);
    const std::string keyLine = std::string(ident) + "=" + std::string(value);

    bool inSection = false;
    const Line* last = nullptr; // the section's last line that is not blank, its header at least
    for (const Line& line : lines) {
        if (const auto name = SectionName(line.body, chars)) {
            if (last) break;
            inSection = chars.EqualsNoCase(*name, section);
            if (inSection) last = &line;
        } else if (inSection) {
            const auto key = ParseKey(line.body, chars);
            if (!key) continue;
            if (chars.EqualsNoCase(key->key, ident))
                return std::string(text.substr(0, line.begin)) + keyLine + std::string(text.substr(line.begin + line.body.size()));
            last = &line;
        }
    }

    std::string result(text);
    if (last) {
        result.insert(last->end, BreakAfter(*last, lineBreak, chars) + keyLine + std::string(lineBreak));
        return result;
    }
    if (!lines.empty())
        result += BreakAfter(lines.back(), lineBreak, chars);
    result += "[" + std::string(section) + "]" + std::string(lineBreak) + keyLine + std::string(lineBreak);
    return result;
}
