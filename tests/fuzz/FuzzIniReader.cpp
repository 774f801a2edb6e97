// libFuzzer target for the INI reader and writer.
//
// The first byte picks a section and a key, the rest is the file. Checked:
//  - the scanner gives the same result however the text is cut into pieces;
//  - TIniFile reading the text from a file agrees with the scanner;
//  - a write changes only its one place, and reading afterwards gives the
//    value written; a second write of a value of equal length rewrites that
//    same line in place; writing the same value again changes nothing;
//  - TIniFile writing the file on disk gives the same bytes as the write in
//    memory, and leaves no other file in the folder.

#include "platform/ini/IniFile.h"
#include "platform/ini/ProfileText.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Names that the text form can hold: no "]" in a section, no "=" in a key,
// no line breaks, and no "[" at the start of a key.
const char* const kSections[] = {"Option", "Window Position", "S", "", "x=y", "a b"};
const char* const kKeys[] = {"Left", "Stay on Top", "k", "", ";k", "Window Position"};

void Check(bool ok) {
    if (!ok) std::abort();
}

bool SameResult(const profile::TScanResult& a, const profile::TScanResult& b) {
    if (a.SectionFound != b.SectionFound || a.EntryFound != b.EntryFound) return false;
    if (a.EntryFound)
        return a.EntryStart == b.EntryStart && a.EntryEnd == b.EntryEnd && a.Value == b.Value;
    if (a.SectionFound)
        return a.SectionInsertAt == b.SectionInsertAt &&
               a.SectionInsertNeedsLineEnd == b.SectionInsertNeedsLineEnd;
    return a.Size == b.Size && a.EndsWithLineEnd == b.EndsWithLineEnd;
}

// The text fed in pieces whose sizes come from the text itself.
profile::TScanResult ScanInPieces(std::string_view text, std::string_view section,
                                 std::string_view key, unsigned seed) {
    profile::TProfileScanner scanner(section, key);
    std::size_t pos = 0;
    while (pos < text.size()) {
        seed = seed * 1103515245u + 12345u;
        const std::size_t piece = 1 + (seed >> 16) % 7;
        if (!scanner.Feed(text.substr(pos, piece))) break;
        pos += piece;
    }
    return scanner.Finish();
}

// The settings file of every run, alone in a folder of its own; in memory
// where the system offers it, as every write flushes to disk.
const std::string& FilePath() {
    static const std::string path = [] {
        std::string folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm/fuzz-ini-XXXXXX" : "/tmp/fuzz-ini-XXXXXX";
        Check(mkdtemp(folder.data()) != nullptr);
        static std::string made;
        made = folder;
        std::atexit([] {
            unlink((made + "/fuzz.ini").c_str());
            rmdir(made.c_str());
        });
        return folder + "/fuzz.ini";
    }();
    return path;
}

void PutFile(std::string_view text) {
    const int fd = open(FilePath().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    Check(fd >= 0);
    Check(write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()));
    Check(close(fd) == 0);
}

std::string GetFile() {
    std::string bytes;
    const int fd = open(FilePath().c_str(), O_RDONLY);
    Check(fd >= 0);
    char buffer[8192];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<std::size_t>(n));
    Check(n == 0 && close(fd) == 0);
    return bytes;
}

int FilesInFolder() {
    const std::string& path = FilePath();
    DIR* dir = opendir(path.substr(0, path.rfind('/')).c_str());
    Check(dir != nullptr);
    int count = 0;
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") ++count;
    }
    closedir(dir);
    return count;
}

// The line end a write adds, in the file's encoding.
std::string_view LineEnd(const profile::TScanResult& result) {
    using namespace std::string_view_literals;
    switch (result.Encoding) {
    case profile::TEncoding::Utf16Le:
        return "\r\0\n\0"sv;
    case profile::TEncoding::Utf16Be:
        return "\0\r\0\n"sv;
    default:
        return "\r\n"sv;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string section = kSections[data[0] % 6];
    const std::string key = kKeys[(data[0] / 6) % 6];
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    const profile::TScanResult whole = profile::Scan(text, section, key);
    Check(SameResult(whole, ScanInPieces(text, section, key, data[0])));
    if (whole.EntryFound) {
        Check(whole.EntryStart < whole.EntryEnd && whole.EntryEnd <= text.size());
        Check(whole.Value.size() <= profile::kMaxValueLength);
    }

    const std::string fallback("\x01none", 5);
    PutFile(text);
    Check(TIniFile(FilePath()).ReadString(section, key, fallback) ==
          (whole.EntryFound && whole.HasValue ? whole.Value : fallback));

    // Write, and check that nothing else moved.
    profile::TProfileScanner scanner(section, key);
    scanner.Feed(text);
    const profile::TProfileEdit edit = profile::PlanWrite(scanner, scanner.Finish(), "v1");
    Check(edit.From <= edit.To && edit.To <= text.size());
    const std::string written = profile::ApplyWrite(text, section, key, "v1");
    Check(written.size() == text.size() - (edit.To - edit.From) + edit.Text.size());
    Check(std::string_view(written).substr(0, edit.From) == text.substr(0, edit.From));
    Check(std::string_view(written).substr(edit.From + edit.Text.size()) == text.substr(edit.To));

    const profile::TScanResult after = profile::Scan(written, section, key);
    Check(after.EntryFound && after.HasValue && after.Value == "v1");
    if (!edit.None) {
        const std::string_view lineEnd = LineEnd(after);
        Check(written.compare(after.EntryEnd - lineEnd.size(), lineEnd.size(), lineEnd) == 0);
    }
    Check(profile::ApplyWrite(written, section, key, " v1") == written);

    const std::string again = profile::ApplyWrite(written, section, key, "v2");
    Check(again.size() == written.size());
    const profile::TScanResult last = profile::Scan(again, section, key);
    Check(last.EntryFound && last.Value == "v2" && last.EntryStart == after.EntryStart);

    // The same write on disk.
    TIniFile(FilePath()).WriteString(section, key, "v1");
    Check(GetFile() == written);
    Check(FilesInFolder() == 1);
    return 0;
}
