// A byte-at-a-time reader of the INI text form: every line is classified
// as it streams past (blank, section header, entry, anything else), and
// only what the one wanted section and key need is kept.

#include "platform/ini/ProfileText.h"

#include <algorithm>

namespace profile {

namespace {

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr const char* kLineEnd = "\r\n";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
constexpr std::uint32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(std::uint32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(std::uint32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Up to four bytes of UTF-8; returns their count.
unsigned EncodeUtf8(std::uint32_t cp, char* out) {
    if (cp < 0x80) {
        out[0] = static_cast<char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        out[0] = static_cast<char>(0xC0 | (cp >> 6));
        out[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (cp >> 12));
        out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (cp & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (cp >> 18));
    out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (cp & 0x3F));
    return 4;
}

void AppendUnit(std::string& out, std::uint32_t unit, bool bigEndian) {
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>(unit >> 8);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
}

bool IsUtf16(TEncoding encoding) { return encoding == TEncoding::Utf16Le || encoding == TEncoding::Utf16Be; }

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view StoredForm(std::string_view value) {
    while (!value.empty() && IsBlank(value.front())) value.remove_prefix(1);
    return value;
}

namespace {

std::string ToUtf16(std::string_view utf8, bool bigEndian) {
    std::string out;
    out.reserve(utf8.size() * 2);
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The sequence's length, the lead byte's bits and the least value
        // that needs this length (shorter forms are invalid).
        std::size_t need = 0;
        std::uint32_t cp = lead;
        std::uint32_t least = 0;
        if ((lead & 0xE0) == 0xC0) {
            need = 1, cp = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            need = 2, cp = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            need = 3, cp = lead & 0x07, least = 0x10000;
        }
        std::size_t length = 1;
        if (lead >= 0x80) {
            bool valid = need != 0 && i + need < utf8.size();
            for (std::size_t k = 1; valid && k <= need; ++k) {
                const auto c = static_cast<unsigned char>(utf8[i + k]);
                valid = (c & 0xC0) == 0x80;
                cp = (cp << 6) | (c & 0x3F);
            }
            valid = valid && cp >= least && cp <= 0x10FFFF && !IsHighSurrogate(cp) && !IsLowSurrogate(cp);
            if (valid) {
                length = need + 1;
            } else {
                cp = kReplacement;
            }
        }
        if (cp >= 0x10000) {
            AppendUnit(out, 0xD800 + ((cp - 0x10000) >> 10), bigEndian);
            AppendUnit(out, 0xDC00 + ((cp - 0x10000) & 0x3FF), bigEndian);
        } else {
            AppendUnit(out, cp, bigEndian);
        }
        i += length;
    }
    return out;
}

}  // namespace

std::string ToUtf16Le(std::string_view utf8) { return ToUtf16(utf8, false); }
std::string ToUtf16Be(std::string_view utf8) { return ToUtf16(utf8, true); }

// ---- TTrimmedText ----

void TProfileScanner::TTrimmedText::Add(char c) {
    if (IsBlank(c)) {
        if (FLength == 0) return;  // leading blanks are dropped
        ++FPendingCount;
        if (FKept.size() + FPendingBlanks.size() < FCap) FPendingBlanks += c;
        return;
    }
    if (FPendingCount != 0) {  // blanks inside the text belong to it
        FKept += FPendingBlanks;
        FLength += FPendingCount;
        FPendingBlanks.clear();
        FPendingCount = 0;
    }
    if (FKept.size() < FCap) FKept += c;
    ++FLength;
    FLast = c;
}

void TProfileScanner::TTrimmedText::Clear() {
    FKept.clear();
    FPendingBlanks.clear();
    FPendingCount = 0;
    FLength = 0;
    FLast = 0;
}

bool TProfileScanner::TTrimmedText::EqualsIgnoringCase(std::string_view name) const {
    if (FLength != name.size() || FKept.size() != name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (AsciiLower(FKept[i]) != AsciiLower(name[i])) return false;
    return true;
}

// ---- TProfileScanner ----

TProfileScanner::TProfileScanner(std::string_view section, std::string_view key)
    : FSection(TrimBlanks(section)),
      FKey(TrimBlanks(key)),
      FHeaderName(FSection.size() + 1),
      FLineKey(FKey.size() + 1),
      // room for an opening quote, the longest value and one more character
      FValue(kMaxValueLength + 2) {}

bool TProfileScanner::Feed(std::string_view bytes) {
    for (char c : bytes) {
        if (FDone) return false;
        Take(c);
    }
    return !FDone;
}

void TProfileScanner::Take(char byte) {
    if (!FEncodingKnown) {
        FPrefix += byte;
        DecideEncoding(false);
        return;
    }
    if (!IsUtf16(FResult.Encoding)) {
        Step(byte, 1);
        return;
    }
    if (!FHaveFirstByte) {
        FFirstByte = static_cast<unsigned char>(byte);
        FHaveFirstByte = true;
        return;
    }
    FHaveFirstByte = false;
    const auto second = static_cast<unsigned char>(byte);
    TakeUnit(static_cast<std::uint16_t>(FResult.Encoding == TEncoding::Utf16Be ? FFirstByte << 8 | second
                                                                              : second << 8 | FFirstByte));
}

// A byte order mark is recognised only whole and only at the start.
void TProfileScanner::DecideEncoding(bool atEnd) {
    TEncoding encoding = TEncoding::Bytes;
    if (FPrefix == kUtf8Mark) {
        encoding = TEncoding::Utf8Bom;
    } else if (FPrefix == kUtf16LeMark) {
        encoding = TEncoding::Utf16Le;
    } else if (FPrefix == kUtf16BeMark) {
        encoding = TEncoding::Utf16Be;
    } else if (!atEnd && (kUtf8Mark.substr(0, FPrefix.size()) == FPrefix ||
                          kUtf16LeMark.substr(0, FPrefix.size()) == FPrefix ||
                          kUtf16BeMark.substr(0, FPrefix.size()) == FPrefix)) {
        return;  // not yet decided
    }
    FEncodingKnown = true;
    FResult.Encoding = encoding;
    if (encoding != TEncoding::Bytes) {
        // The mark belongs to no line.
        FPos = FLineStart = FPrefix.size();
        FResult.SectionInsertAt = FPos;
        FPrefix.clear();
        return;
    }
    const std::string bytes = std::move(FPrefix);
    FPrefix.clear();
    for (char c : bytes) {
        if (FDone) return;
        Step(c, 1);
    }
}

void TProfileScanner::TakeUnit(std::uint16_t unit) {
    if (FPendingHigh != 0) {
        const std::uint32_t high = FPendingHigh;
        FPendingHigh = 0;
        if (IsLowSurrogate(unit)) {
            StepCodePoint(0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00), 4);
            return;
        }
        StepCodePoint(kReplacement, 2);
        if (FDone) return;
    }
    if (IsHighSurrogate(unit)) {
        FPendingHigh = unit;
    } else {
        StepCodePoint(IsLowSurrogate(unit) ? kReplacement : unit, 2);
    }
}

void TProfileScanner::StepCodePoint(std::uint32_t codePoint, unsigned width) {
    char bytes[4];
    const unsigned n = EncodeUtf8(codePoint, bytes);
    for (unsigned i = 0; i < n && !FDone; ++i) Step(bytes[i], i == 0 ? width : 0);
}

void TProfileScanner::Step(char c, unsigned width) {
    if (FCrPending) {
        FCrPending = false;
        if (c == '\n') {  // CR LF
            FPos += width;
            EndLine(FPos, true);
            return;
        }
        EndLine(FPos, true);  // CR alone
        if (FDone) return;
    }
    FPos += width;
    FLineHasBytes = true;
    if (c == '\r') {
        FCrPending = true;
        return;
    }
    if (c == '\n') {
        EndLine(FPos, true);
        return;
    }

    // A line that starts with "[" is a header once its "]" comes; until
    // then it is also read as an ordinary line, which it stays without one.
    if (FMaybeHeader && !FIsHeader) {
        if (c == ']') {
            FIsHeader = true;  // text after the bracket is ignored
        } else {
            FHeaderName.Add(c);
        }
    }

    switch (FState) {
    case TState::Start:
        if (IsBlank(c)) return;
        if (c == '[') {
            FMaybeHeader = true;
            FHeaderName.Clear();
        }
        if (FWhere != TWhere::In) {
            FState = TState::Skip;  // outside the section only headers matter
        } else if (c == '=') {
            FIsEntry = true;
            FKeyMatches = FKey.empty();
            FValue.Clear();
            FState = FKeyMatches ? TState::Value : TState::Skip;
        } else {
            FLineKey.Clear();
            FLineKey.Add(c);
            FState = TState::Key;
        }
        return;
    case TState::Key:
        if (c == '=') {
            FIsEntry = true;
            FKeyMatches = FLineKey.EqualsIgnoringCase(FKey);
            if (FKeyMatches) {
                FValue.Clear();
                FState = TState::Value;
            } else {
                FState = TState::Skip;
            }
        } else {
            FLineKey.Add(c);
        }
        return;
    case TState::Value:
        FValue.Add(c);
        return;
    case TState::Skip:
        return;
    }
}

// As the Windows functions read into a buffer of kMaxValueLength + 1: a
// quoted value is cut at that length counting its closing quote, and the
// closing quote is removed only when it was copied.
std::string TProfileScanner::ValueAsRead() const {
    const std::string& kept = FValue.Kept();
    const std::uint64_t length = FValue.Length();
    if (length >= 2 && (kept[0] == '"' || kept[0] == '\'') && FValue.Last() == kept[0]) {
        const std::uint64_t rest = length - 1;  // after the opening quote
        std::string text = kept.substr(1, static_cast<std::size_t>(std::min<std::uint64_t>(rest, kMaxValueLength)));
        if (rest <= kMaxValueLength + 1) text.pop_back();
        return text;
    }
    return kept.substr(0, static_cast<std::size_t>(std::min<std::uint64_t>(length, kMaxValueLength)));
}

bool TProfileScanner::StoredValueIs(std::string_view value) const {
    return FResult.EntryFound && FResult.HasValue && FValue.Length() == value.size() &&
           FValue.Kept() == value;
}

void TProfileScanner::EndLine(std::uint64_t nextStart, bool hasLineEnd) {
    FResult.EndsWithLineEnd = hasLineEnd;
    const bool blank = FState == TState::Start;

    if (FIsHeader) {
        if (FWhere == TWhere::In) {
            // The section ends here; a later header of the same name is a
            // duplicate and is never looked at.
            FWhere = TWhere::After;
            FDone = true;
        } else if (FWhere == TWhere::Before && FHeaderName.EqualsIgnoringCase(FSection)) {
            FWhere = TWhere::In;
            FResult.SectionFound = true;
            FResult.SectionInsertAt = nextStart;
            FResult.SectionInsertNeedsLineEnd = !hasLineEnd;
        }
    } else if (!blank && FWhere == TWhere::In) {
        FResult.SectionInsertAt = nextStart;
        FResult.SectionInsertNeedsLineEnd = !hasLineEnd;
        // A key alone on its line is the entry with no value.
        const bool bareKey = FState == TState::Key && FLineKey.EqualsIgnoringCase(FKey);
        if ((FIsEntry && FKeyMatches) || bareKey) {
            FResult.EntryFound = true;
            FResult.HasValue = !bareKey;
            FResult.EntryStart = FLineStart;
            FResult.EntryEnd = nextStart;
            FResult.EntryKey = FKey.empty() ? std::string() : FLineKey.Kept();
            FResult.Value = bareKey ? std::string() : ValueAsRead();
            FDone = true;
        }
    }

    FLineStart = nextStart;
    FLineHasBytes = false;
    FMaybeHeader = false;
    FIsHeader = false;
    FIsEntry = false;
    FKeyMatches = false;
    FState = TState::Start;
}

const TScanResult& TProfileScanner::Finish() {
    if (!FFinished) {
        FFinished = true;
        if (!FEncodingKnown) DecideEncoding(true);
        if (!FDone && FPendingHigh != 0) {
            FPendingHigh = 0;
            StepCodePoint(kReplacement, 2);
        }
        if (!FDone && FHaveFirstByte) {
            // Half a code unit at the end reads as the unit a write makes of
            // it (a zero byte added), so that a line read as plain text is
            // not turned into a header by the next write.
            FHaveFirstByte = false;
            const std::uint32_t unit =
                FResult.Encoding == TEncoding::Utf16Be ? std::uint32_t{FFirstByte} << 8 : FFirstByte;
            StepCodePoint(IsHighSurrogate(unit) || IsLowSurrogate(unit) ? kReplacement : unit, 1);
        }
        if (!FDone) {
            if (FCrPending) {
                FCrPending = false;
                EndLine(FPos, true);
            } else if (FLineHasBytes) {
                EndLine(FPos, false);
            }
        }
        FResult.Size = FPos;
    }
    return FResult;
}

// ---- writing ----

TProfileEdit PlanWrite(const TProfileScanner& scanner, const TScanResult& result, std::string_view value) {
    value = StoredForm(value);
    TProfileEdit edit;
    if (scanner.StoredValueIs(value)) {
        edit.None = true;
        return edit;
    }

    // A rewritten entry keeps the key as the file spells it.
    std::string line = result.EntryFound ? result.EntryKey : scanner.Key();
    line += '=';
    line += value;
    line += kLineEnd;

    if (result.EntryFound) {
        // The entry keeps its place; its line is written afresh.
        edit.From = result.EntryStart;
        edit.To = result.EntryEnd;
        edit.Text = std::move(line);
    } else if (result.SectionFound) {
        edit.From = edit.To = result.SectionInsertAt;
        if (result.SectionInsertNeedsLineEnd) edit.Text = kLineEnd;
        edit.Text += line;
    } else {
        edit.From = edit.To = result.Size;
        if (!result.EndsWithLineEnd) edit.Text = kLineEnd;
        edit.Text += '[';
        edit.Text += scanner.Section();
        edit.Text += ']';
        edit.Text += kLineEnd;
        edit.Text += line;
    }
    if (IsUtf16(result.Encoding)) {
        // A half code unit at the end is completed before anything follows.
        edit.Text = (edit.From % 2 != 0 ? std::string(1, '\0') : std::string()) +
                    (result.Encoding == TEncoding::Utf16Be ? ToUtf16Be(edit.Text) : ToUtf16Le(edit.Text));
    }
    return edit;
}

TScanResult Scan(std::string_view text, std::string_view section, std::string_view key) {
    TProfileScanner scanner(section, key);
    scanner.Feed(text);
    return scanner.Finish();
}

std::string ApplyWrite(std::string_view text, std::string_view section, std::string_view key,
                       std::string_view value) {
    TProfileScanner scanner(section, key);
    scanner.Feed(text);
    const TProfileEdit edit = PlanWrite(scanner, scanner.Finish(), value);
    if (edit.None) return std::string(text);
    std::string out(text.substr(0, static_cast<std::size_t>(edit.From)));
    out += edit.Text;
    out += text.substr(static_cast<std::size_t>(edit.To));
    return out;
}

}  // namespace profile
