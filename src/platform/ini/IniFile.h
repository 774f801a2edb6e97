#pragma once
// INI files read and written with the behaviour of the Windows
// private-profile functions, one value at a time or a whole pass at once.
// Pure C++; the files through FileSystem.h (POSIX or Win32).
//
// A TIniFile holds only its path. Every read looks at the file as it is now
// (another program may have changed it); every write has changed the file
// before it returns. Nothing is cached and nothing stays open. A pass that
// reads many values reads the file once (Read, a TIniSnapshot); a pass that
// writes many gathers them in a TIniUpdate and Write applies them all in
// their order to the text in memory and replaces the file once, under one
// lock: the file then holds all of them or none.
//
// Text form
//   [Section]          a header: "[", the name, "]"
//   key=value          an entry
// Names are compared without regard to ASCII letter case. Spaces and tabs
// around a name, the "=" and a value are not part of them. Lines end in
// CR LF, LF or CR alone; written lines end in CR LF. A value is read as at
// most 2047 characters.
//
// Encodings, by the file's first bytes:
//   EF BB BF (UTF-8 mark)   skipped when reading, kept when writing
//   FF FE (UTF-16LE mark)   read as UTF-16LE text (values come back in
//                           UTF-8), written back in UTF-16LE with its mark;
//                           new lines are UTF-16LE too
//   FE FF (UTF-16BE mark)   the same in UTF-16BE
//   anything else           single-byte text as it stands (UTF-16 without
//                           its mark included)
//
// Writing changes one line or adds lines, and every other byte of the file
// stays as it was (line ends included):
//   same value stored   nothing is written at all: the file, its bytes and
//                       its modification time stay (the stored value, blanks
//                       around it dropped, equals the value exactly)
//   entry exists        its line is rewritten in place as "key=value" CR LF,
//                       the key spelt as it stands in the file
//   key missing         "key=value" goes after the last non-blank line of the
//                       section (its header when it has no other line)
//   section missing     "[Section]" and the entry go at the end of the file,
//                       no blank line added
//   file missing        created with the section and the entry
//   no line end at EOF  the last line gets CR LF before anything is added
// A written value loses its leading blanks ("  abc  " is stored "abc  ").
//
// Cases the format leaves open, decided as the Windows functions do:
//   value in matching "..." or '...'   read without the quotes; the 2047
//                                      characters are counted with the
//                                      closing quote, before the quotes go
//                                      (a quoted 2047 reads as 2046)
//   lines starting with ";" or "#"     ordinary lines, no comments
//   duplicate sections or keys         the first one is read and written;
//                                      later ones are never looked at
//   "[ Option ] tail"                  names "Option"; text after "]" ignored
//   "[Option" (no "]")                 no header: an ordinary line of the
//                                      section it stands in
//   blanks before "[" or a key         ignored
//   "key" (no "=")                     the entry with no value: read as the
//                                      default; a write replaces the line
//   "Left="                            an empty value (ReadInteger: default)
//   a default with trailing blanks     read without them ("def  " -> "def")
//   lines before the first header      belong to no section
//   NUL bytes, bytes >= 0x80           ordinary characters of a line
//   names or values with line breaks   written as given (the caller's duty)
//
// Bad files: a missing or unreadable file, a directory or any other
// non-regular file where the file should be, a file larger than 1 MiB
// (not read at all) and anything that is no valid text give the default.
// A read takes the whole file into memory once and looks at it line by
// line, so memory stays bounded by the 1 MiB whatever the lines hold.
//
// Writes are atomic: the new text goes to a temporary file in the same
// folder (".<name>.<12 hex digits>.tmp"), is flushed to disk and renamed
// over the file, so that a crash leaves the old or the new file, never a
// torn one. The file keeps its permission bits (and owner, when we may set
// it). A symbolic link is followed only when it belongs to this user or to
// root (the kernel's protected-symlinks rule), and is written at its target
// and stays a link; the final file is opened without following links and
// must be the one checked. Each read-modify-rename holds an advisory lock
// (flock) on ".<name>.lock" beside the file, a file only this user can open
// (0600, its own; another user's is removed), checked afterwards to be still
// the file of that name and removed before the lock is let go, so that
// writers side by side lose no write, also in a folder they may not list,
// and no other user can hold a write up; a new file is only ever created
// where none appeared meanwhile. A lock held by another instance delays a
// write by 2 s at most. A
// successful write removes the temporary files of earlier writes of this
// file that no writer holds any more (those of killed writers), where the
// folder can be listed.
//
// A refused write throws EIniFileException naming the file (the message is
// worded in the user's language where it is shown; a file that is or would
// become too large says so) and leaves the file as it was: a refused
// update writes none of its values. A write is refused when the file or its folder
// is read-only, when the file is not a regular file or larger than 1 MiB (or
// would become so), when a link on the way belongs to somebody else, when
// the lock stays taken, or when any step of the write fails. Read-only
// means either no write permission bit for anybody (the counterpart of the
// read-only attribute, which binds root as well) or no write access for
// this process (access(W_OK)).
//
// On Windows (FileSystemWin32.cpp) the same bytes are written the same way,
// with the system's own calls: the temporary file is flushed
// (FlushFileBuffers) and moved over the file (MoveFileExW,
// MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH), keeping its hidden,
// system and archive attributes; the lock is LockFileEx on the same lock
// file, removed by its holder alone; read-only is the read-only attribute
// (which binds every user) or a folder in which no file can be made. Links
// are followed as the system follows them, and the ownership rules of
// POSIX have no counterpart there.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The text of an INI file as one read found it; every value is looked up in
// that text. An empty snapshot is a missing file: every read gives the
// default.
class TIniSnapshot {
public:
    TIniSnapshot() = default;
    explicit TIniSnapshot(std::string text) : FText(std::move(text)) {}

    std::string ReadString(const std::string& section, const std::string& ident, const std::string& defaultValue) const;
    // The value read by StrToInt's rules; the default when it is no integer.
    std::int32_t ReadInteger(const std::string& section, const std::string& ident, std::int32_t defaultValue) const;
    // ReadInteger with default 1 or 0; on unless the result is 0.
    bool ReadBool(const std::string& section, const std::string& ident, bool defaultValue) const;
    // Whether the text holds a header of `section`.
    bool HasSection(const std::string& section) const;

private:
    std::string FText;
};

// The writes of one pass, in their order, for TIniFile::Write. Each has the
// effect it has alone (IniFile.h's rules), applied to what the ones before
// it made of the text.
class TIniUpdate {
public:
    void WriteString(const std::string& section, const std::string& ident, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& ident, std::int32_t value);
    void WriteBool(const std::string& section, const std::string& ident, bool value);
    // Takes the section out: its headers and their lines, up to the next
    // header of another section.
    void EraseSection(const std::string& section);

    // The text with every write applied; nullopt when that is the text as it
    // was, so that nothing need be written.
    std::optional<std::string> AppliedTo(std::string_view text) const;

private:
    struct TEdit {
        std::string Section;
        std::string Ident;
        std::optional<std::string> Value;  // none: the section is erased
    };
    std::vector<TEdit> FEdits;
};

class TIniFile {
public:
    explicit TIniFile(std::string fileName) : FFileName(std::move(fileName)) {}
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    const std::string& FileName() const { return FFileName; }

    // Only these two touch the file: the file read once, and an update
    // written at once.
    TIniSnapshot Read() const;
    void Write(const TIniUpdate& update);

    // One value, each a Read or a Write of its own.
    std::string ReadString(const std::string& section, const std::string& ident, const std::string& defaultValue) const;
    void WriteString(const std::string& section, const std::string& ident, const std::string& value);
    std::int32_t ReadInteger(const std::string& section, const std::string& ident, std::int32_t defaultValue) const;
    bool ReadBool(const std::string& section, const std::string& ident, bool defaultValue) const;
    // The value in decimal.
    void WriteInteger(const std::string& section, const std::string& ident, std::int32_t value);
    // "1" or "0".
    void WriteBool(const std::string& section, const std::string& ident, bool value);

private:
    std::string FFileName;
};

// Makes `path` a copy, byte for byte, of the INI file `from` when no file
// of that name exists yet; a new file takes the usual permissions. Created
// whole or not at all, and never over a file that appeared meanwhile.
// Nothing happens when `from` is no settings file that could be read. False
// only when the copy could not be made.
bool CopyIniFileIfMissing(const std::string& from, const std::string& path);
