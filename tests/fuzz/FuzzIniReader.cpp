// libFuzzer target for the INI reader and writer: TIniFile on a file on
// disk, read and written as the settings passes do.
//
// The first byte picks a section and a key, the rest is the file. Checked:
//  - every read gives the default or a value of at most 2047 characters;
//  - a write of "v1" reads back as "v1", the other keys of its section and
//    its key in the other sections read as before, and of the bytes that
//    were there at most the rest of one line is gone;
//  - writing the same value again changes nothing, not even the file;
//  - a second write of a value of equal length changes the one byte of the
//    value in place, and its line ends in a line end of the file's encoding;
//  - a copy of the file for a missing one is the file byte for byte;
//  - no other file is left in the folder.

#include "platform/ini/IniFile.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::string_view_literals;

// Names that the text form can hold: no "]" in a section, no "=" in a key,
// no line breaks, and no "[" at the start of a key. No two of a table are
// the same name to the reader.
const char* const kSections[] = {"Option", "Window Position", "S", "", "x=y", "a b"};
const char* const kKeys[] = {"Left", "Stay on Top", "k", "", ";k", "Window Position"};
constexpr int kNames = 6;

const std::string kFallback("\x01none", 5);

void Check(bool ok) {
    if (!ok) std::abort();
}

// The folder of every run, holding the settings file alone; in memory
// where the system offers it, as every write flushes to disk. A plain
// array, so that it is still there when the files are removed at exit.
const char* Folder() {
    static char folder[32];
    if (folder[0] == '\0') {
        std::strcpy(folder, access("/dev/shm", W_OK) == 0 ? "/dev/shm/fuzz-ini-XXXXXX" : "/tmp/fuzz-ini-XXXXXX");
        Check(mkdtemp(folder) != nullptr);
        std::atexit([] {
            for (const char* name : {"/fuzz.ini", "/copy.ini"}) unlink((std::string(folder) + name).c_str());
            rmdir(folder);
        });
    }
    return folder;
}

const std::string& FilePath() {
    static const std::string path = std::string(Folder()) + "/fuzz.ini";
    return path;
}

void PutFile(const std::string& path, std::string_view text) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    Check(fd >= 0);
    Check(write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()));
    Check(close(fd) == 0);
}

std::string GetFile(const std::string& path) {
    std::string bytes;
    const int fd = open(path.c_str(), O_RDONLY);
    Check(fd >= 0);
    char buffer[8192];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<std::size_t>(n));
    Check(n == 0 && close(fd) == 0);
    return bytes;
}

ino_t InodeOf(const std::string& path) {
    struct stat st {};
    Check(stat(path.c_str(), &st) == 0);
    return st.st_ino;
}

int FilesInFolder() {
    DIR* dir = opendir(Folder());
    Check(dir != nullptr);
    int count = 0;
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") ++count;
    }
    closedir(dir);
    return count;
}

// The names a write could disturb: every key of the written section and
// the written key in every section, as read from the file.
struct TReads {
    std::string OfSection[kNames];
    std::string OfKey[kNames];
};

std::string ReadName(const TIniFile& ini, int section, int key) {
    std::string value = ini.ReadString(kSections[section], kKeys[key], kFallback);
    Check(value == kFallback || value.size() <= 2047);
    return value;
}

TReads ReadNear(int section, int key) {
    const TIniFile ini(FilePath());
    TReads reads;
    for (int i = 0; i < kNames; ++i) {
        reads.OfSection[i] = ReadName(ini, section, i);
        reads.OfKey[i] = ReadName(ini, i, key);
    }
    return reads;
}

bool IsUtf16(std::string_view text) { return text.substr(0, 2) == "\xFF\xFE"sv || text.substr(0, 2) == "\xFE\xFF"sv; }

// The line end after the last character of a value, in the text's encoding.
std::string_view LineEndAfterValue(std::string_view text) {
    if (text.substr(0, 2) == "\xFF\xFE"sv) return "\0\r\0\n\0"sv;  // the value's zero byte first
    if (text.substr(0, 2) == "\xFE\xFF"sv) return "\0\r\0\n"sv;
    return "\r\n"sv;
}

// What of `before` is gone in `after`, common beginning and end aside.
std::string_view Removed(std::string_view before, std::string_view after) {
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return before.substr(head, before.size() - head - tail);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int section = data[0] % kNames;
    const int key = (data[0] / kNames) % kNames;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    PutFile(FilePath(), text);
    const TReads before = ReadNear(section, key);

    // A copy for a missing file is the file.
    const std::string copy = std::string(Folder()) + "/copy.ini";
    Check(CopyIniFileIfMissing(FilePath(), copy));
    Check(GetFile(copy) == text);
    Check(unlink(copy.c_str()) == 0);

    // Write, and check that nothing else moved.
    TIniFile ini(FilePath());
    ini.WriteString(kSections[section], kKeys[key], "v1");
    const std::string written = GetFile(FilePath());
    Check(FilesInFolder() == 1);
    const TReads after = ReadNear(section, key);
    for (int i = 0; i < kNames; ++i) {
        Check(after.OfSection[i] == (i == key ? "v1" : before.OfSection[i]));
        Check(after.OfKey[i] == (i == section ? "v1" : before.OfKey[i]));
    }
    if (!IsUtf16(text)) {
        // Only the rest of the one entry's line, its line end included.
        std::string_view gone = Removed(text, written);
        while (!gone.empty() && (gone.back() == '\r' || gone.back() == '\n')) gone.remove_suffix(1);
        Check(gone.find_first_of("\r\n") == std::string_view::npos);
    }

    // The same value, leading blanks aside: no write at all.
    const ino_t inode = InodeOf(FilePath());
    ini.WriteString(kSections[section], kKeys[key], " v1");
    Check(InodeOf(FilePath()) == inode && GetFile(FilePath()) == written);

    // A value of equal length: the same line, rewritten in place. The line
    // is first made the program's own: an entry the file already held with
    // this value may end in CR or LF alone, which a rewrite ends in CR LF.
    ini.WriteString(kSections[section], kKeys[key], "v0");
    ini.WriteString(kSections[section], kKeys[key], "v1");
    const std::string ours = GetFile(FilePath());
    ini.WriteString(kSections[section], kKeys[key], "v2");
    const std::string again = GetFile(FilePath());
    Check(again.size() == ours.size());
    std::size_t changed = 0;
    std::size_t at = 0;
    for (std::size_t i = 0; i < again.size(); ++i)
        if (again[i] != ours[i]) ++changed, at = i;
    Check(changed == 1 && ours[at] == '1' && again[at] == '2');
    const std::string_view lineEnd = LineEndAfterValue(again);
    Check(again.compare(at + 1, lineEnd.size(), lineEnd) == 0);
    Check(ini.ReadString(kSections[section], kKeys[key], kFallback) == "v2");
    Check(FilesInFolder() == 1);
    return 0;
}
