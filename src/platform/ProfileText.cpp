// A byte-at-a-time reader of the INI text form: every line is classified
// as it streams past (blank, section header, entry, anything else), and
// only what the one wanted section and key need is kept.

#include "platform/ProfileText.h"

#include <algorithm>

namespace profile {

namespace {

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr const char* kLineEnd = "\r\n";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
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

void AppendUnit(std::string& out, std::uint32_t unit) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>(unit >> 8);
}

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

std::string ToUtf16Le(std::string_view utf8) {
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
            AppendUnit(out, 0xD800 + ((cp - 0x10000) >> 10));
            AppendUnit(out, 0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            AppendUnit(out, cp);
        }
        i += length;
    }
    return out;
}

// ---- TrimmedText ----

void Scanner::TrimmedText::Add(char c) {
    if (IsBlank(c)) {
        if (length_ == 0) return;  // leading blanks are dropped
        ++pendingCount_;
        if (kept_.size() + pendingBlanks_.size() < cap_) pendingBlanks_ += c;
        return;
    }
    if (pendingCount_ != 0) {  // blanks inside the text belong to it
        kept_ += pendingBlanks_;
        length_ += pendingCount_;
        pendingBlanks_.clear();
        pendingCount_ = 0;
    }
    if (kept_.size() < cap_) kept_ += c;
    ++length_;
    last_ = c;
}

void Scanner::TrimmedText::Clear() {
    kept_.clear();
    pendingBlanks_.clear();
    pendingCount_ = 0;
    length_ = 0;
    last_ = 0;
}

bool Scanner::TrimmedText::EqualsIgnoringCase(std::string_view name) const {
    if (length_ != name.size() || kept_.size() != name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (AsciiLower(kept_[i]) != AsciiLower(name[i])) return false;
    return true;
}

// ---- Scanner ----

Scanner::Scanner(std::string_view section, std::string_view key)
    : section_(TrimBlanks(section)),
      key_(TrimBlanks(key)),
      headerName_(section_.size() + 1),
      lineKey_(key_.size() + 1),
      // room for an opening quote, the longest value and one more character
      value_(kMaxValueLength + 2) {}

bool Scanner::Feed(std::string_view bytes) {
    for (char c : bytes) {
        if (done_) return false;
        Take(c);
    }
    return !done_;
}

void Scanner::Take(char byte) {
    if (!encodingKnown_) {
        prefix_ += byte;
        DecideEncoding(false);
        return;
    }
    if (result_.encoding != Encoding::Utf16Le) {
        Step(byte, 1);
        return;
    }
    if (!haveLowByte_) {
        lowByte_ = static_cast<unsigned char>(byte);
        haveLowByte_ = true;
        return;
    }
    haveLowByte_ = false;
    TakeUnit(static_cast<std::uint16_t>(lowByte_ | (static_cast<unsigned char>(byte) << 8)));
}

// A byte order mark is recognised only whole and only at the start.
void Scanner::DecideEncoding(bool atEnd) {
    Encoding encoding = Encoding::Bytes;
    if (prefix_ == kUtf8Mark) {
        encoding = Encoding::Utf8Bom;
    } else if (prefix_ == kUtf16LeMark) {
        encoding = Encoding::Utf16Le;
    } else if (!atEnd && (kUtf8Mark.substr(0, prefix_.size()) == prefix_ ||
                          kUtf16LeMark.substr(0, prefix_.size()) == prefix_)) {
        return;  // not yet decided
    }
    encodingKnown_ = true;
    result_.encoding = encoding;
    if (encoding != Encoding::Bytes) {
        // The mark belongs to no line.
        pos_ = lineStart_ = prefix_.size();
        result_.sectionInsertAt = pos_;
        prefix_.clear();
        return;
    }
    const std::string bytes = std::move(prefix_);
    prefix_.clear();
    for (char c : bytes) {
        if (done_) return;
        Step(c, 1);
    }
}

void Scanner::TakeUnit(std::uint16_t unit) {
    if (pendingHigh_ != 0) {
        const std::uint32_t high = pendingHigh_;
        pendingHigh_ = 0;
        if (IsLowSurrogate(unit)) {
            StepCodePoint(0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00), 4);
            return;
        }
        StepCodePoint(kReplacement, 2);
        if (done_) return;
    }
    if (IsHighSurrogate(unit)) {
        pendingHigh_ = unit;
    } else {
        StepCodePoint(IsLowSurrogate(unit) ? kReplacement : unit, 2);
    }
}

void Scanner::StepCodePoint(std::uint32_t codePoint, unsigned width) {
    char bytes[4];
    const unsigned n = EncodeUtf8(codePoint, bytes);
    for (unsigned i = 0; i < n && !done_; ++i) Step(bytes[i], i == 0 ? width : 0);
}

void Scanner::Step(char c, unsigned width) {
    if (crPending_) {
        crPending_ = false;
        if (c == '\n') {  // CR LF
            pos_ += width;
            EndLine(pos_, true);
            return;
        }
        EndLine(pos_, true);  // CR alone
        if (done_) return;
    }
    pos_ += width;
    lineHasBytes_ = true;
    if (c == '\r') {
        crPending_ = true;
        return;
    }
    if (c == '\n') {
        EndLine(pos_, true);
        return;
    }

    // A line that starts with "[" is a header once its "]" comes; until
    // then it is also read as an ordinary line, which it stays without one.
    if (maybeHeader_ && !isHeader_) {
        if (c == ']') {
            isHeader_ = true;  // text after the bracket is ignored
        } else {
            headerName_.Add(c);
        }
    }

    switch (state_) {
    case State::Start:
        if (IsBlank(c)) return;
        if (c == '[') {
            maybeHeader_ = true;
            headerName_.Clear();
        }
        if (where_ != Where::In) {
            state_ = State::Skip;  // outside the section only headers matter
        } else if (c == '=') {
            isEntry_ = true;
            keyMatches_ = key_.empty();
            value_.Clear();
            state_ = keyMatches_ ? State::Value : State::Skip;
        } else {
            lineKey_.Clear();
            lineKey_.Add(c);
            state_ = State::Key;
        }
        return;
    case State::Key:
        if (c == '=') {
            isEntry_ = true;
            keyMatches_ = lineKey_.EqualsIgnoringCase(key_);
            if (keyMatches_) {
                value_.Clear();
                state_ = State::Value;
            } else {
                state_ = State::Skip;
            }
        } else {
            lineKey_.Add(c);
        }
        return;
    case State::Value:
        value_.Add(c);
        return;
    case State::Skip:
        return;
    }
}

// As the Windows functions read into a buffer of kMaxValueLength + 1: a
// quoted value is cut at that length counting its closing quote, and the
// closing quote is removed only when it was copied.
std::string Scanner::ValueAsRead() const {
    const std::string& kept = value_.Kept();
    const std::uint64_t length = value_.Length();
    if (length >= 2 && (kept[0] == '"' || kept[0] == '\'') && value_.Last() == kept[0]) {
        const std::uint64_t rest = length - 1;  // after the opening quote
        std::string text = kept.substr(1, static_cast<std::size_t>(std::min<std::uint64_t>(rest, kMaxValueLength)));
        if (rest <= kMaxValueLength + 1) text.pop_back();
        return text;
    }
    return kept.substr(0, static_cast<std::size_t>(std::min<std::uint64_t>(length, kMaxValueLength)));
}

bool Scanner::StoredValueIs(std::string_view value) const {
    return result_.entryFound && result_.hasValue && value_.Length() == value.size() &&
           value_.Kept() == value;
}

void Scanner::EndLine(std::uint64_t nextStart, bool hasLineEnd) {
    result_.endsWithLineEnd = hasLineEnd;
    const bool blank = state_ == State::Start;

    if (isHeader_) {
        if (where_ == Where::In) {
            // The section ends here; a later header of the same name is a
            // duplicate and is never looked at.
            where_ = Where::After;
            done_ = true;
        } else if (where_ == Where::Before && headerName_.EqualsIgnoringCase(section_)) {
            where_ = Where::In;
            result_.sectionFound = true;
            result_.sectionInsertAt = nextStart;
            result_.sectionInsertNeedsLineEnd = !hasLineEnd;
        }
    } else if (!blank && where_ == Where::In) {
        result_.sectionInsertAt = nextStart;
        result_.sectionInsertNeedsLineEnd = !hasLineEnd;
        // A key alone on its line is the entry with no value.
        const bool bareKey = state_ == State::Key && lineKey_.EqualsIgnoringCase(key_);
        if ((isEntry_ && keyMatches_) || bareKey) {
            result_.entryFound = true;
            result_.hasValue = !bareKey;
            result_.entryStart = lineStart_;
            result_.entryEnd = nextStart;
            result_.entryKey = key_.empty() ? std::string() : lineKey_.Kept();
            result_.value = bareKey ? std::string() : ValueAsRead();
            done_ = true;
        }
    }

    lineStart_ = nextStart;
    lineHasBytes_ = false;
    maybeHeader_ = false;
    isHeader_ = false;
    isEntry_ = false;
    keyMatches_ = false;
    state_ = State::Start;
}

const ScanResult& Scanner::Finish() {
    if (!finished_) {
        finished_ = true;
        if (!encodingKnown_) DecideEncoding(true);
        if (!done_ && pendingHigh_ != 0) {
            pendingHigh_ = 0;
            StepCodePoint(kReplacement, 2);
        }
        if (!done_ && haveLowByte_) {  // half a code unit at the end
            haveLowByte_ = false;
            StepCodePoint(kReplacement, 1);
        }
        if (!done_) {
            if (crPending_) {
                crPending_ = false;
                EndLine(pos_, true);
            } else if (lineHasBytes_) {
                EndLine(pos_, false);
            }
        }
        result_.size = pos_;
    }
    return result_;
}

// ---- writing ----

Edit PlanWrite(const Scanner& scanner, const ScanResult& result, std::string_view value) {
    value = StoredForm(value);
    Edit edit;
    if (scanner.StoredValueIs(value)) {
        edit.none = true;
        return edit;
    }

    // A rewritten entry keeps the key as the file spells it.
    std::string line = result.entryFound ? result.entryKey : scanner.Key();
    line += '=';
    line += value;
    line += kLineEnd;

    if (result.entryFound) {
        // The entry keeps its place; its line is written afresh.
        edit.from = result.entryStart;
        edit.to = result.entryEnd;
        edit.text = std::move(line);
    } else if (result.sectionFound) {
        edit.from = edit.to = result.sectionInsertAt;
        if (result.sectionInsertNeedsLineEnd) edit.text = kLineEnd;
        edit.text += line;
    } else {
        edit.from = edit.to = result.size;
        if (!result.endsWithLineEnd) edit.text = kLineEnd;
        edit.text += '[';
        edit.text += scanner.Section();
        edit.text += ']';
        edit.text += kLineEnd;
        edit.text += line;
    }
    if (result.encoding == Encoding::Utf16Le) {
        // A half code unit at the end is completed before anything follows.
        edit.text = (edit.from % 2 != 0 ? std::string(1, '\0') : std::string()) + ToUtf16Le(edit.text);
    }
    return edit;
}

ScanResult Scan(std::string_view text, std::string_view section, std::string_view key) {
    Scanner scanner(section, key);
    scanner.Feed(text);
    return scanner.Finish();
}

std::string ApplyWrite(std::string_view text, std::string_view section, std::string_view key,
                       std::string_view value) {
    Scanner scanner(section, key);
    scanner.Feed(text);
    const Edit edit = PlanWrite(scanner, scanner.Finish(), value);
    if (edit.none) return std::string(text);
    std::string out(text.substr(0, static_cast<std::size_t>(edit.from)));
    out += edit.text;
    out += text.substr(static_cast<std::size_t>(edit.to));
    return out;
}

}  // namespace profile
