#pragma once
// The text form of an INI file, read as a stream of bytes with bounded memory.
//
// TIniFile does its file handling around this; the scanner itself never
// touches a file, so that it can be fed from memory in tests and fuzzing.
// The rules of the text form are listed in IniFile.h.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace profile {

// A value is read as at most this many characters.
inline constexpr std::size_t kMaxValueLength = 2047;
// A larger file is no settings file: it is neither scanned nor written.
inline constexpr std::uint64_t kMaxFileSize = 1u << 20;

// How the bytes of a file are read, decided by its first bytes.
enum class Encoding {
    Bytes,    // no byte order mark: single-byte text as it stands
    Utf8Bom,  // EF BB BF, skipped when read and kept when written
    Utf16Le,  // FF FE: UTF-16LE code units, read as UTF-8, written back as UTF-16LE
};

// Spaces and tabs around names and values are not part of them.
inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }
std::string_view TrimBlanks(std::string_view text);

// What one pass over a file finds for one section and key. Offsets are byte
// offsets into the file.
struct ScanResult {
    Encoding encoding = Encoding::Bytes;
    bool sectionFound = false;  // the section's first header was met
    bool entryFound = false;    // the key's first entry in that section was met
    // The entry's line, its line end included, the key as spelt there, and
    // its value as read. A line with the key and no "=" has no value.
    std::uint64_t entryStart = 0;
    std::uint64_t entryEnd = 0;
    std::string entryKey;
    bool hasValue = false;
    std::string value;
    // Where a new entry of the section goes: just after the section's last
    // non-blank line (its header if it has no other), which may lack a line end.
    std::uint64_t sectionInsertAt = 0;
    bool sectionInsertNeedsLineEnd = false;
    // Only complete when the section was not found (the scan then ran to the
    // end): the bytes seen, and whether the last line has a line end.
    std::uint64_t size = 0;
    bool endsWithLineEnd = true;
};

// Finds one section and one key in text fed in pieces of any size. Memory use
// does not grow with the length of the text or of its lines.
class Scanner {
public:
    Scanner(std::string_view section, std::string_view key);

    // Feeds the next bytes of the file; false once more bytes can no longer
    // change the result (the entry was found, or the section has ended).
    bool Feed(std::string_view bytes);
    // Ends the text and gives the result.
    const ScanResult& Finish();

    bool Done() const { return done_; }
    const std::string& Section() const { return section_; }
    const std::string& Key() const { return key_; }
    // Whether the found entry's value, blanks around it dropped, is exactly
    // `value` (quotes included).
    bool StoredValueIs(std::string_view value) const;

    // A name or value with its surrounding blanks dropped, held up to a cap
    // however long the original runs.
    class TrimmedText {
    public:
        explicit TrimmedText(std::size_t cap) : cap_(cap) {}
        void Add(char c);
        void Clear();
        std::uint64_t Length() const { return length_; }
        // The first min(Length(), cap) characters.
        const std::string& Kept() const { return kept_; }
        char Last() const { return last_; }
        bool EqualsIgnoringCase(std::string_view name) const;

    private:
        std::size_t cap_;
        std::string kept_;
        std::string pendingBlanks_;  // blanks after the last non-blank, as far as they fit
        std::uint64_t pendingCount_ = 0;
        std::uint64_t length_ = 0;
        char last_ = 0;
    };

private:
    enum class Where { Before, In, After };
    enum class State { Start, Key, Value, Skip };

    void Take(char byte);
    void DecideEncoding(bool atEnd);
    void TakeUnit(std::uint16_t unit);
    void StepCodePoint(std::uint32_t codePoint, unsigned width);
    // One character of the text, `width` bytes of the file (0 for the
    // later bytes of a character that UTF-16 text turned into several).
    void Step(char c, unsigned width);
    void EndLine(std::uint64_t nextStart, bool hasLineEnd);
    std::string ValueAsRead() const;

    std::string section_;
    std::string key_;
    ScanResult result_;
    Where where_ = Where::Before;
    State state_ = State::Start;
    bool done_ = false;
    bool finished_ = false;

    bool encodingKnown_ = false;
    std::string prefix_;             // first bytes until the encoding is known
    bool haveLowByte_ = false;       // UTF-16: the first byte of a code unit
    unsigned char lowByte_ = 0;
    std::uint16_t pendingHigh_ = 0;  // UTF-16: a high surrogate awaiting its pair

    std::uint64_t pos_ = 0;        // offset of the next byte
    std::uint64_t lineStart_ = 0;  // offset of the current line
    bool lineHasBytes_ = false;
    bool crPending_ = false;       // a CR ended the line; an LF may belong to it
    bool maybeHeader_ = false;     // the line starts with "["
    bool isHeader_ = false;        // ... and has its "]"
    bool isEntry_ = false;
    bool keyMatches_ = false;

    TrimmedText headerName_;
    TrimmedText lineKey_;
    TrimmedText value_;
};

// The one change a write makes: the bytes [from, to) of the file are replaced
// by text, in the file's encoding; everything else stays as it is. `none`:
// the file holds the value already and is not to be written at all.
struct Edit {
    bool none = false;
    std::uint64_t from = 0;
    std::uint64_t to = 0;
    std::string text;
};

// The value as it is stored: leading blanks are not part of it.
std::string_view StoredForm(std::string_view value);

// UTF-8 as UTF-16LE; a byte that is no valid UTF-8 becomes U+FFFD.
std::string ToUtf16Le(std::string_view utf8);

// The change that sets key=value in the scanned text. The scanner must have
// been finished.
Edit PlanWrite(const Scanner& scanner, const ScanResult& result, std::string_view value);

// Convenience for whole texts held in memory.
ScanResult Scan(std::string_view text, std::string_view section, std::string_view key);
std::string ApplyWrite(std::string_view text, std::string_view section, std::string_view key,
                       std::string_view value);

}  // namespace profile
