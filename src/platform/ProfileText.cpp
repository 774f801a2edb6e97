// A byte-at-a-time reader of the INI text form: every line is classified
// as it streams past (blank, section header, entry, anything else), and
// only what the one wanted section and key need is kept.

#include "platform/ProfileText.h"

#include <algorithm>

namespace profile {

namespace {

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr const char* kLineEnd = "\r\n";

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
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
        Step(c);
    }
    return !done_;
}

void Scanner::Step(char c) {
    if (crPending_) {
        crPending_ = false;
        if (c == '\n') {  // CR LF
            ++pos_;
            EndLine(pos_, true);
            return;
        }
        EndLine(pos_, true);  // CR alone
        if (done_) return;
    }
    if (c == '\r') {
        ++pos_;
        lineHasBytes_ = true;
        crPending_ = true;
        return;
    }
    ++pos_;
    lineHasBytes_ = true;
    if (c == '\n') {
        EndLine(pos_, true);
        return;
    }

    switch (state_) {
    case State::Start:
        if (IsBlank(c)) return;
        if (c == '[') {
            isHeader_ = true;
            headerName_.Clear();
            state_ = State::HeaderName;
        } else if (where_ != Where::In) {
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
    case State::HeaderName:
        if (c == ']') {
            state_ = State::Skip;  // text after the bracket is ignored
        } else {
            headerName_.Add(c);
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

std::string Scanner::ValueAsRead() const {
    const std::string& kept = value_.Kept();
    const std::uint64_t length = value_.Length();
    // A value in matching double or single quotes is read without them.
    if (length >= 2 && (kept[0] == '"' || kept[0] == '\'') && value_.Last() == kept[0]) {
        const std::uint64_t inner = std::min<std::uint64_t>(length - 2, kMaxValueLength);
        return kept.substr(1, static_cast<std::size_t>(inner));
    }
    return kept.substr(0, static_cast<std::size_t>(std::min<std::uint64_t>(length, kMaxValueLength)));
}

void Scanner::EndLine(std::uint64_t nextStart, bool hasLineEnd) {
    result_.endsWithLineEnd = hasLineEnd;
    const bool blank = state_ == State::Start && !isHeader_;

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
        if (isEntry_ && keyMatches_) {
            result_.entryFound = true;
            result_.entryStart = lineStart_;
            result_.entryEnd = nextStart;
            result_.value = ValueAsRead();
            done_ = true;
        }
    }

    lineStart_ = nextStart;
    lineHasBytes_ = false;
    isHeader_ = false;
    isEntry_ = false;
    keyMatches_ = false;
    state_ = State::Start;
}

const ScanResult& Scanner::Finish() {
    if (!finished_) {
        finished_ = true;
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
    std::string line = scanner.Key();
    line += '=';
    line += value;
    line += kLineEnd;

    Edit edit;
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
    std::string out(text.substr(0, static_cast<std::size_t>(edit.from)));
    out += edit.text;
    out += text.substr(static_cast<std::size_t>(edit.to));
    return out;
}

}  // namespace profile
