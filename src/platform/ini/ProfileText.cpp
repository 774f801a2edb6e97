// The INI text form held whole in memory: the lines are decoded by the
// file's byte order mark and taken one after the other, each classified in
// one loop (blank, header, entry, anything else) until the wanted key is
// found or its section has ended. A write splices the changed bytes into
// the text and leaves every other byte as it was.

#include "platform/ini/ProfileText.h"

#include <algorithm>
#include <cstdint>

namespace profile {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::uint32_t kReplacement = 0xFFFD;

// How the bytes of a file are read, decided by its byte order mark.
enum class TEncoding {
    Bytes,    // no mark: single-byte text as it stands
    Utf8Bom,  // EF BB BF, skipped when read and kept when written
    Utf16Le,  // FF FE: UTF-16LE code units, read as UTF-8, written back as UTF-16LE
    Utf16Be,  // FE FF: the same in big-endian order
};

struct TMark {
    std::string_view Bytes;
    TEncoding Encoding;
};
constexpr TMark kMarks[] = {
    {"\xEF\xBB\xBF", TEncoding::Utf8Bom}, {"\xFF\xFE", TEncoding::Utf16Le}, {"\xFE\xFF", TEncoding::Utf16Be}};

// The lead byte of a UTF-8 sequence with 1, 2 or 3 more bytes: its fixed
// bits, the mask of those bits, and the least code point that needs that
// length (shorter forms are invalid).
struct TUtf8Lead {
    unsigned char Bits;
    unsigned char Mask;
    std::uint32_t Least;
};
constexpr TUtf8Lead kUtf8Leads[] = {{0xC0, 0xE0, 0x80}, {0xE0, 0xF0, 0x800}, {0xF0, 0xF8, 0x10000}};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Spaces and tabs around names and values are not part of them.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

bool IsSurrogate(std::uint32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }
bool IsHighSurrogate(std::uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(std::uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void AppendUtf8(std::string& out, std::uint32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
        return;
    }
    const int more = codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    out += static_cast<char>(kUtf8Leads[more - 1].Bits | (codePoint >> (6 * more)));
    for (int k = more - 1; k >= 0; --k) out += static_cast<char>(0x80 | ((codePoint >> (6 * k)) & 0x3F));
}

// The code point of the UTF-8 sequence at `i`, moving `i` past it; U+FFFD
// for a byte that starts no valid sequence, which is passed alone.
std::uint32_t TakeUtf8(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    for (std::size_t more = 1; more <= 3; ++more) {
        const TUtf8Lead& form = kUtf8Leads[more - 1];
        if ((lead & form.Mask) != form.Bits) continue;
        if (i + more > text.size()) return kReplacement;
        std::uint32_t codePoint = lead & ~form.Mask & 0xFF;
        for (std::size_t k = 0; k < more; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80) return kReplacement;
            codePoint = codePoint << 6 | (c & 0x3F);
        }
        if (codePoint < form.Least || codePoint > 0x10FFFF || IsSurrogate(codePoint)) return kReplacement;
        i += more;
        return codePoint;
    }
    return kReplacement;
}

std::string ToUtf16(std::string_view utf8, bool bigEndian) {
    std::string out;
    const auto put = [&](std::uint32_t unit) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const std::uint32_t codePoint = TakeUtf8(utf8, i);
        if (codePoint < 0x10000) {
            put(codePoint);
        } else {
            put(0xD800 + ((codePoint - 0x10000) >> 10));
            put(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
        }
    }
    return out;
}

// One line of the file: its text without the line end (UTF-8 when the file
// is UTF-16), the offset of its first byte and of the next line's.
struct TLine {
    std::string Text;
    std::size_t Start = 0;
    std::size_t Next = 0;
    bool HasLineEnd = false;  // CR LF, LF or CR alone
};

// The lines of a file one after the other, its byte order mark skipped.
class TLineReader {
public:
    explicit TLineReader(std::string_view file) : FFile(file) {
        for (const TMark& mark : kMarks)
            if (file.substr(0, mark.Bytes.size()) == mark.Bytes) {
                FEncoding = mark.Encoding;
                FPos = mark.Bytes.size();
            }
    }

    TEncoding Encoding() const { return FEncoding; }

    bool Next(TLine& line) {
        if (FPos >= FFile.size()) return false;
        line.Text.clear();
        line.Start = FPos;
        line.HasLineEnd = false;
        std::uint32_t high = 0;  // UTF-16: a high surrogate awaiting its pair
        while (FPos < FFile.size() && !line.HasLineEnd) {
            bool whole = true;
            const std::uint32_t unit = Take(whole);
            if (unit == '\r' || unit == '\n') {
                const std::size_t afterCr = FPos;
                if (unit == '\r' && FPos < FFile.size() && Take(whole) != '\n') FPos = afterCr;  // CR alone
                line.HasLineEnd = true;
            } else if (FEncoding == TEncoding::Utf16Le || FEncoding == TEncoding::Utf16Be) {
                if (high != 0 && whole && IsLowSurrogate(unit)) {
                    AppendUtf8(line.Text, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
                    high = 0;
                    continue;
                }
                if (high != 0) AppendUtf8(line.Text, kReplacement);
                high = whole && IsHighSurrogate(unit) ? unit : 0;
                if (high == 0) AppendUtf8(line.Text, IsSurrogate(unit) ? kReplacement : unit);
            } else {
                line.Text += static_cast<char>(unit);
            }
        }
        if (high != 0) AppendUtf8(line.Text, kReplacement);
        line.Next = FPos;
        return true;
    }

private:
    // The next character's byte, or UTF-16 code unit, moving past it. Half a
    // code unit at the end reads as the unit a write makes of it (a zero
    // byte added), so that a line read as plain text is not turned into a
    // header by the next write; such a half unit is never part of a pair.
    std::uint32_t Take(bool& whole) {
        const auto byte = [this](std::size_t i) -> std::uint32_t {
            return i < FFile.size() ? static_cast<unsigned char>(FFile[i]) : 0;
        };
        const std::size_t at = FPos;
        if (FEncoding == TEncoding::Bytes || FEncoding == TEncoding::Utf8Bom) {
            FPos += 1;
            return byte(at);
        }
        whole = at + 2 <= FFile.size();
        FPos = std::min(at + 2, FFile.size());
        return FEncoding == TEncoding::Utf16Le ? byte(at) | byte(at + 1) << 8 : byte(at) << 8 | byte(at + 1);
    }

    std::string_view FFile;
    TEncoding FEncoding = TEncoding::Bytes;
    std::size_t FPos = 0;
};

// What one pass over a file finds for one section and key; offsets are
// byte offsets into the file.
struct TFound {
    TEncoding Encoding = TEncoding::Bytes;
    bool SectionFound = false;  // the section's first header was met
    bool EntryFound = false;    // the key's first entry in that section was met
    // The entry's line, its line end included, the key as spelt there, and
    // the stored value with the blanks around it dropped. A line with the
    // key and no "=" has no value.
    std::size_t EntryStart = 0;
    std::size_t EntryEnd = 0;
    std::string EntryKey;
    bool HasValue = false;
    std::string Value;
    // Where a new entry of the section goes: just after the section's last
    // non-blank line (its header if it has no other), which may lack a line end.
    std::size_t InsertAt = 0;
    bool InsertNeedsLineEnd = false;
    // Whether the file's last line has a line end; only complete when the
    // section was not found (the pass then ran to the end).
    bool EndsWithLineEnd = true;
};

// The name of the section a header line opens, with its blanks dropped;
// nullopt for a line that is no header ("[" with a "]" later on the line;
// text after the bracket is ignored, without the "]" it is an ordinary line).
std::optional<std::string_view> HeaderName(std::string_view text) {
    const std::size_t close = !text.empty() && text[0] == '[' ? text.find(']') : std::string_view::npos;
    if (close == std::string_view::npos) return std::nullopt;
    return TrimBlanks(text.substr(1, close - 1));
}

TFound Find(std::string_view file, std::string_view section, std::string_view key) {
    section = TrimBlanks(section);
    key = TrimBlanks(key);
    TLineReader reader(file);
    TFound found;
    found.Encoding = reader.Encoding();
    TLine line;
    while (reader.Next(line)) {
        found.EndsWithLineEnd = line.HasLineEnd;
        const std::string_view text = TrimBlanks(line.Text);
        if (text.empty()) continue;
        const std::optional<std::string_view> headerName = HeaderName(text);
        const bool header = headerName.has_value();
        if (header && found.SectionFound) return found;  // the section has ended; later duplicates are never read
        if (header && SameName(*headerName, section)) found.SectionFound = true;
        if (!found.SectionFound) continue;  // outside the section only headers matter
        found.InsertAt = line.Next;
        found.InsertNeedsLineEnd = !line.HasLineEnd;
        const std::size_t equals = text.find('=');
        const std::string_view name = TrimBlanks(text.substr(0, equals));
        if (header || !SameName(name, key)) continue;
        // The key's first entry; the key alone on its line is the entry with no value.
        found.EntryFound = true;
        found.EntryStart = line.Start;
        found.EntryEnd = line.Next;
        found.EntryKey = name;
        found.HasValue = equals != std::string_view::npos;
        if (found.HasValue) found.Value = TrimBlanks(text.substr(equals + 1));
        return found;
    }
    return found;
}

// As the Windows functions read into a buffer of kMaxValueLength + 1: a
// quoted value is cut at that length counting its closing quote, and the
// closing quote is removed only when it was copied.
std::string ValueAsRead(std::string_view stored) {
    if (stored.size() >= 2 && (stored[0] == '"' || stored[0] == '\'') && stored.back() == stored[0]) {
        const std::size_t rest = stored.size() - 1;  // after the opening quote
        std::string text(stored.substr(1, std::min(rest, kMaxValueLength)));
        if (rest <= kMaxValueLength + 1) text.pop_back();
        return text;
    }
    return std::string(stored.substr(0, kMaxValueLength));
}

}  // namespace

std::optional<std::string> ReadValue(std::string_view text, std::string_view section, std::string_view key) {
    const TFound found = Find(text, section, key);
    if (!found.EntryFound || !found.HasValue) return std::nullopt;
    return ValueAsRead(found.Value);
}

std::optional<std::string> WriteValue(std::string_view text, std::string_view section, std::string_view key,
                                      std::string_view value) {
    // The value as it is stored: leading blanks are not part of it.
    while (!value.empty() && IsBlank(value.front())) value.remove_prefix(1);
    const TFound found = Find(text, section, key);
    if (found.EntryFound && found.HasValue && found.Value == value) return std::nullopt;

    // A rewritten entry keeps its place and the key as the file spells it.
    std::string added;
    std::size_t from = text.size();
    std::size_t to = text.size();
    if (found.EntryFound) {
        from = found.EntryStart;
        to = found.EntryEnd;
    } else if (found.SectionFound) {
        from = to = found.InsertAt;
        if (found.InsertNeedsLineEnd) added = kLineEnd;
    } else {
        if (!found.EndsWithLineEnd) added = kLineEnd;
        added.append("[").append(TrimBlanks(section)).append("]").append(kLineEnd);
    }
    added.append(found.EntryFound ? found.EntryKey : TrimBlanks(key)).append("=").append(value).append(kLineEnd);
    if (found.Encoding == TEncoding::Utf16Le || found.Encoding == TEncoding::Utf16Be) {
        // A half code unit at the end is completed before anything follows.
        added = std::string(from % 2, '\0') + ToUtf16(added, found.Encoding == TEncoding::Utf16Be);
    }
    return std::string(text.substr(0, from)).append(added).append(text.substr(to));
}

bool HasSection(std::string_view text, std::string_view section) {
    section = TrimBlanks(section);
    TLineReader reader(text);
    TLine line;
    while (reader.Next(line)) {
        const std::optional<std::string_view> name = HeaderName(TrimBlanks(line.Text));
        if (name && SameName(*name, section)) return true;
    }
    return false;
}

std::optional<std::string> EraseSection(std::string_view text, std::string_view section) {
    section = TrimBlanks(section);
    TLineReader reader(text);
    std::string kept;
    std::size_t keptFrom = 0;  // the first byte not yet kept
    bool erasing = false;
    bool erased = false;
    TLine line;
    while (reader.Next(line)) {
        const std::optional<std::string_view> name = HeaderName(TrimBlanks(line.Text));
        if (!name) continue;
        const bool wanted = SameName(*name, section);
        if (wanted && !erasing) kept.append(text.substr(keptFrom, line.Start - keptFrom));
        if (!wanted && erasing) keptFrom = line.Start;
        erasing = wanted;
        erased = erased || wanted;
    }
    if (!erased) return std::nullopt;
    if (!erasing) kept.append(text.substr(keptFrom));
    return kept;
}

}  // namespace profile
