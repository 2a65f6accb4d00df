#include "platform/IniText.h"

#include <vector>

namespace {

struct Line {
    std::string_view body;   // without its line break
    std::size_t begin = 0;   // offset of the body in the text
    std::size_t end = 0;     // offset just past the line break
};

std::vector<Line> SplitLines(std::string_view text)
{
    std::vector<Line> lines;
    // A UTF-8 byte-order mark belongs to no line; it stays where it is.
    std::size_t pos = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (pos < text.size()) {
        std::size_t stop = pos;
        while (stop < text.size() && text[stop] != '\r' && text[stop] != '\n')
            ++stop;
        std::size_t next = stop;
        if (next < text.size() && text[next] == '\r') ++next;
        if (next < text.size() && text[next] == '\n' && (next == stop || text[stop] == '\r')) ++next;
        lines.push_back({text.substr(pos, stop - pos), pos, next});
        pos = next;
    }
    return lines;
}

std::string_view Trim(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The section name of a header line, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line)
{
    line = Trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    // Without a closing bracket the name runs to the line's end: substr stops there.
    return Trim(line.substr(1, line.find(']') - 1));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> ParseKey(std::string_view line)
{
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    std::string_view value = Trim(line.substr(eq + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return KeyLine{Trim(line.substr(0, eq)), value};
}

std::string_view LineBreakOf(std::string_view text)
{
    const std::size_t at = text.find_first_of("\r\n");
    if (at == std::string_view::npos) return "\r\n";
    if (text[at] == '\n') return "\n";
    return at + 1 < text.size() && text[at + 1] == '\n' ? "\r\n" : "\r";
}

}

std::optional<std::string> FindIniValue(std::string_view text, std::string_view section,
                                        std::string_view ident)
{
    bool inSection = false;
    for (const Line& line : SplitLines(text)) {
        if (const auto name = SectionName(line.body)) {
            if (inSection) break; // only the first section of that name counts, as when writing
            inSection = EqualsNoCase(*name, section);
        } else if (inSection) {
            if (const auto key = ParseKey(line.body); key && EqualsNoCase(key->key, ident))
                return std::string(key->value);
        }
    }
    return std::nullopt;
}

std::string SetIniValue(std::string_view text, std::string_view section,
                        std::string_view ident, std::string_view value)
{
    const std::string_view lineBreak = LineBreakOf(text);
    const std::string keyLine = std::string(ident) + "=" + std::string(value);
    const std::vector<Line> lines = SplitLines(text);

    bool inSection = false;
    std::optional<std::size_t> insertAt; // just past the section's last non-blank line
    for (const Line& line : lines) {
        if (const auto name = SectionName(line.body)) {
            if (insertAt) break;
            inSection = EqualsNoCase(*name, section);
            if (inSection) insertAt = line.end;
        } else if (inSection) {
            if (const auto key = ParseKey(line.body); key && EqualsNoCase(key->key, ident))
                return std::string(text.substr(0, line.begin)) + keyLine + std::string(text.substr(line.begin + line.body.size()));
            if (!Trim(line.body).empty()) insertAt = line.end;
        }
    }

    std::string result(text);
    if (insertAt) {
        std::string added = keyLine + std::string(lineBreak);
        // The section's last line may be the file's last, without a break;
        // insertAt ends a line that is not blank, so it is never 0.
        if (text[*insertAt - 1] != '\n' && text[*insertAt - 1] != '\r')
            added.insert(0, lineBreak);
        result.insert(*insertAt, added);
        return result;
    }
    if (!result.empty() && result.back() != '\n' && result.back() != '\r')
        result += lineBreak;
    result += "[" + std::string(section) + "]" + std::string(lineBreak) + keyLine + std::string(lineBreak);
    return result;
}
