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
enum class TEncoding {
    Bytes,    // no byte order mark: single-byte text as it stands
    Utf8Bom,  // EF BB BF, skipped when read and kept when written
    Utf16Le,  // FF FE: UTF-16LE code units, read as UTF-8, written back as UTF-16LE
    Utf16Be,  // FE FF: the same in big-endian order
};

// Spaces and tabs around names and values are not part of them.
inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }
std::string_view TrimBlanks(std::string_view text);

// What one pass over a file finds for one section and key. Offsets are byte
// offsets into the file.
struct TScanResult {
    TEncoding Encoding = TEncoding::Bytes;
    bool SectionFound = false;  // the section's first header was met
    bool EntryFound = false;    // the key's first entry in that section was met
    // The entry's line, its line end included, the key as spelt there, and
    // its value as read. A line with the key and no "=" has no value.
    std::uint64_t EntryStart = 0;
    std::uint64_t EntryEnd = 0;
    std::string EntryKey;
    bool HasValue = false;
    std::string Value;
    // Where a new entry of the section goes: just after the section's last
    // non-blank line (its header if it has no other), which may lack a line end.
    std::uint64_t SectionInsertAt = 0;
    bool SectionInsertNeedsLineEnd = false;
    // Only complete when the section was not found (the scan then ran to the
    // end): the bytes seen, and whether the last line has a line end.
    std::uint64_t Size = 0;
    bool EndsWithLineEnd = true;
};

// Finds one section and one key in text fed in pieces of any size. Memory use
// does not grow with the length of the text or of its lines.
class TProfileScanner {
public:
    TProfileScanner(std::string_view section, std::string_view key);

    // Feeds the next bytes of the file; false once more bytes can no longer
    // change the result (the entry was found, or the section has ended).
    bool Feed(std::string_view bytes);
    // Ends the text and gives the result.
    const TScanResult& Finish();

    const std::string& Section() const { return FSection; }
    const std::string& Key() const { return FKey; }
    // Whether the found entry's value, blanks around it dropped, is exactly
    // `value` (quotes included).
    bool StoredValueIs(std::string_view value) const;

    // A name or value with its surrounding blanks dropped, held up to a cap
    // however long the original runs.
    class TTrimmedText {
    public:
        explicit TTrimmedText(std::size_t cap) : FCap(cap) {}
        void Add(char c);
        void Clear();
        std::uint64_t Length() const { return FLength; }
        // The first min(Length(), cap) characters.
        const std::string& Kept() const { return FKept; }
        char Last() const { return FLast; }
        bool EqualsIgnoringCase(std::string_view name) const;

    private:
        std::size_t FCap;
        std::string FKept;
        std::string FPendingBlanks;  // blanks after the last non-blank, as far as they fit
        std::uint64_t FPendingCount = 0;
        std::uint64_t FLength = 0;
        char FLast = 0;
    };

private:
    enum class TWhere { Before, In, After };
    enum class TState { Start, Key, Value, Skip };

    void Take(char byte);
    void DecideEncoding(bool atEnd);
    void TakeUnit(std::uint16_t unit);
    void StepCodePoint(std::uint32_t codePoint, unsigned width);
    // One character of the text, `width` bytes of the file (0 for the
    // later bytes of a character that UTF-16 text turned into several).
    void Step(char c, unsigned width);
    void EndLine(std::uint64_t nextStart, bool hasLineEnd);
    std::string ValueAsRead() const;

    std::string FSection;
    std::string FKey;
    TScanResult FResult;
    TWhere FWhere = TWhere::Before;
    TState FState = TState::Start;
    bool FDone = false;
    bool FFinished = false;

    bool FEncodingKnown = false;
    std::string FPrefix;             // first bytes until the encoding is known
    bool FHaveFirstByte = false;     // UTF-16: the first byte of a code unit
    unsigned char FFirstByte = 0;
    std::uint16_t FPendingHigh = 0;  // UTF-16: a high surrogate awaiting its pair

    std::uint64_t FPos = 0;        // offset of the next byte
    std::uint64_t FLineStart = 0;  // offset of the current line
    bool FLineHasBytes = false;
    bool FCrPending = false;       // a CR ended the line; an LF may belong to it
    bool FMaybeHeader = false;     // the line starts with "["
    bool FIsHeader = false;        // ... and has its "]"
    bool FIsEntry = false;
    bool FKeyMatches = false;

    TTrimmedText FHeaderName;
    TTrimmedText FLineKey;
    TTrimmedText FValue;
};

// The one change a write makes: the bytes [From, To) of the file are replaced
// Text, in the file's encoding; everything else stays as it is. `None`:
// the file holds the value already and is not to be written at all.
struct TProfileEdit {
    bool None = false;
    std::uint64_t From = 0;
    std::uint64_t To = 0;
    std::string Text;
};

// The value as it is stored: leading blanks are not part of it.
std::string_view StoredForm(std::string_view value);

// UTF-8 as UTF-16LE or UTF-16BE; a byte that is no valid UTF-8 becomes U+FFFD.
std::string ToUtf16Le(std::string_view utf8);
std::string ToUtf16Be(std::string_view utf8);

// The change that sets key=value in the scanned text. The scanner must have
// been finished.
TProfileEdit PlanWrite(const TProfileScanner& scanner, const TScanResult& result, std::string_view value);

// Convenience for whole texts held in memory.
TScanResult Scan(std::string_view text, std::string_view section, std::string_view key);
std::string ApplyWrite(std::string_view text, std::string_view section, std::string_view key,
                       std::string_view value);

}  // namespace profile
