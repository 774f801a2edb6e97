// TIniFile: the read pass and the write pass over the file layer
// (FileSystem.h, one implementation per system). The rules of the text form
// live in ProfileText.cpp; the choices are listed in IniFile.h.

#include "platform/ini/IniFile.h"

#include "platform/core/Exception.h"
#include "platform/core/SysUtils.h"
#include "platform/ini/FileSystem.h"
#include "platform/ini/ProfileText.h"

#include <optional>
#include <string_view>

namespace {

// What a read gives when the file has no value: the default without its
// trailing blanks.
std::string DefaultAsRead(const std::string& defaultValue) {
    // For a default that is empty or all blanks, find_last_not_of gives npos, and npos + 1 wraps
    // to 0, so the result is empty. For "def  " it gives 2, and the first 3 characters stay.
    return defaultValue.substr(0, defaultValue.find_last_not_of(" \t") + 1);
}

}  // namespace

std::string TIniSnapshot::ReadString(const std::string& section, const std::string& ident,
                                     const std::string& defaultValue) const {
    const std::optional<std::string> value = profile::ReadValue(FText, section, ident);
    // An entry stored as "key=" counts as found and reads as an empty string; only a missing entry
    // or a key without "=" falls back to the default.
    return value ? *value : DefaultAsRead(defaultValue);
}

std::int32_t TIniSnapshot::ReadInteger(const std::string& section, const std::string& ident,
                                       std::int32_t defaultValue) const {
    std::int32_t value = 0;
    // The empty default sends a missing entry down the same path as text that is no integer, so
    // both end at defaultValue.
    return TryStrToInt(ReadString(section, ident, ""), value) ? value : defaultValue;
}

bool TIniSnapshot::ReadBool(const std::string& section, const std::string& ident, bool defaultValue) const {
    // A stored "2" or "-1" reads as true, while "yes" is no integer and gives the default.
    return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

bool TIniSnapshot::HasSection(const std::string& section) const { return profile::HasSection(FText, section); }

void TIniUpdate::WriteString(const std::string& section, const std::string& ident, const std::string& value) {
    FEdits.push_back({section, ident, value});
}

void TIniUpdate::WriteInteger(const std::string& section, const std::string& ident, std::int32_t value) {
    // Stored values are compared as text, so writing 7 over "007" still rewrites the line.
    WriteString(section, ident, std::to_string(value));
}

void TIniUpdate::WriteBool(const std::string& section, const std::string& ident, bool value) {
    WriteString(section, ident, value ? "1" : "0");
}

// The missing Value is what marks an erase; a write of an empty string still holds a Value.
void TIniUpdate::EraseSection(const std::string& section) { FEdits.push_back({section, {}, std::nullopt}); }

std::optional<std::string> TIniUpdate::AppliedTo(std::string_view text) const {
    std::optional<std::string> changed;
    for (const TEdit& edit : FEdits) {
        // This view points into changed, so it must be taken afresh for each edit: the assignment
        // below replaces that string.
        const std::string_view now = changed ? std::string_view(*changed) : text;
        std::optional<std::string> next = edit.Value ? profile::WriteValue(now, edit.Section, edit.Ident, *edit.Value)
                                                     : profile::EraseSection(now, edit.Section);
        // An edit without effect returns nullopt and must not discard what earlier edits made.
        if (next) changed = std::move(next);
    }
    // Writes that undo one another change nothing either.
    if (changed && *changed == text) return std::nullopt;
    // With "A = 1" in the file, writing 2 and then 1 leaves "A=1", whose bytes differ, so the text
    // is still returned.
    return changed;
}

TIniSnapshot TIniFile::Read() const {
    std::string text;
    if (filesystem_layer::ReadWholeFile(FFileName, profile::kMaxFileSize, text) == filesystem_layer::TRead::File)
        return TIniSnapshot(std::move(text));
    return {};
}

void TIniFile::Write(const TIniUpdate& update) {
    using filesystem_layer::TWritten;
    // Passing the edits as a function lets them work on the text handed over under the lock; text
    // from an earlier Read could undo another program's write.
    const auto edit = [&update](std::string_view text) { return update.AppliedTo(text); };
    switch (filesystem_layer::WriteUnderLock(FFileName, profile::kMaxFileSize, edit)) {
        case TWritten::Done: return;
        case TWritten::TooLarge: throw EIniFileException(FFileName, TWriteRefusal::TooLarge);
        case TWritten::Refused: throw EIniFileException(FFileName);
    }
}

std::string TIniFile::ReadString(const std::string& section, const std::string& ident,
                                 const std::string& defaultValue) const {
    // Two such calls may see different states of the file; values that belong together should come
    // from one Read.
    return Read().ReadString(section, ident, defaultValue);
}

void TIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value) {
    TIniUpdate update;
    update.WriteString(section, ident, value);
    Write(update);
}

std::int32_t TIniFile::ReadInteger(const std::string& section, const std::string& ident,
                                   std::int32_t defaultValue) const {
    return Read().ReadInteger(section, ident, defaultValue);
}

bool TIniFile::ReadBool(const std::string& section, const std::string& ident, bool defaultValue) const {
    return Read().ReadBool(section, ident, defaultValue);
}

void TIniFile::WriteInteger(const std::string& section, const std::string& ident, std::int32_t value) {
    TIniUpdate update;
    update.WriteInteger(section, ident, value);
    Write(update);
}

void TIniFile::WriteBool(const std::string& section, const std::string& ident, bool value) {
    TIniUpdate update;
    update.WriteBool(section, ident, value);
    Write(update);
}
