// The file layer over Win32 files: each read takes the whole file, each
// locked write moves a changed copy over it under the writers' lock. Paths
// are UTF-8 here and wide strings at every Win32 call; "/" and "\" both end
// a folder's name. The choices are listed in IniFile.h; the interface is
// FileSystem.h.

#include "platform/ini/FileSystem.h"

#include "platform/core/WideText.h"
#include "platform/ini/IniFile.h"
#include "platform/ini/ProfileText.h"
#include "platform/ini/SmallFile.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <string_view>
#include <thread>

#include <windows.h>

namespace {

using filesystem_layer::TRead;
using filesystem_layer::TWritten;

constexpr int kMaxReplacedWhileOpening = 100;
constexpr auto kLockWait = std::chrono::seconds(2);
constexpr auto kLockPoll = std::chrono::milliseconds(10);

// Owns one handle.
class THandle {
public:
    explicit THandle(HANDLE handle = INVALID_HANDLE_VALUE) : FHandle(handle) {}
    ~THandle() { Reset(); }
    THandle(const THandle&) = delete;
    THandle& operator=(const THandle&) = delete;
    HANDLE Get() const { return FHandle; }
    bool Valid() const { return FHandle != INVALID_HANDLE_VALUE && FHandle != nullptr; }
    HANDLE Release() {
        const HANDLE kept = FHandle;
        FHandle = INVALID_HANDLE_VALUE;
        return kept;
    }
    void Reset(HANDLE handle = INVALID_HANDLE_VALUE) {
        if (Valid()) ::CloseHandle(FHandle);
        FHandle = handle;
    }

private:
    HANDLE FHandle;
};

// The file a path names: its folder (with the separator that ends it, or
// empty for the current folder) and its name there, as the Win32 calls take
// them.
struct TLocation {
    std::wstring Folder;
    std::string Name;
    std::wstring Path;  // Folder and Name
};

bool Locate(const std::string& path, TLocation& where) {
    const auto separator = path.find_last_of("/\\");
    const std::size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
    where.Name = path.substr(nameStart);
    if (where.Name.empty() || where.Name == "." || where.Name == "..") return false;
    std::wstring name;
    if (!Utf8ToWide(path.substr(0, nameStart), where.Folder) || !Utf8ToWide(where.Name, name)) return false;
    where.Path = where.Folder + name;
    return true;
}

std::wstring Beside(const TLocation& where, const std::string& name) {
    std::wstring wide;
    Utf8ToWide(name, wide);  // made of the file's name, which converted
    return where.Folder + wide;
}

bool IsMissing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

// The attributes of what the path names; INVALID_FILE_ATTRIBUTES when
// nothing is there (or it cannot be asked).
DWORD AttributesOf(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()); }

// Reads the file whole if it is a regular file on a disk of at most
// `maxSize` bytes. Others may read, write and replace it meanwhile.
TRead ReadRegular(const std::wstring& path, std::size_t maxSize, std::string& text) {
    THandle file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) return IsMissing(::GetLastError()) ? TRead::Missing : TRead::Refused;
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(file.Get()) != FILE_TYPE_DISK || !::GetFileInformationByHandle(file.Get(), &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return TRead::Refused;
    const std::uint64_t size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (size > maxSize) return TRead::TooLarge;
    // A file that grows past the limit while it is read is none.
    text.clear();
    char buffer[16 * 1024];
    for (;;) {
        DWORD n = 0;
        if (!::ReadFile(file.Get(), buffer, sizeof buffer, &n, nullptr)) return TRead::Refused;
        if (n == 0) return TRead::File;
        text.append(buffer, n);
        if (text.size() > maxSize) return TRead::TooLarge;
    }
}

// The read-only attribute binds every user, as no write bit does on POSIX.
bool IsReadOnlyFile(const std::wstring& path) {
    const DWORD attributes = AttributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

bool SameFile(HANDLE a, HANDLE b) {
    BY_HANDLE_FILE_INFORMATION x{};
    BY_HANDLE_FILE_INFORMATION y{};
    return ::GetFileInformationByHandle(a, &x) && ::GetFileInformationByHandle(b, &y) &&
           x.dwVolumeSerialNumber == y.dwVolumeSerialNumber && x.nFileIndexHigh == y.nFileIndexHigh &&
           x.nFileIndexLow == y.nFileIndexLow;
}

// The writers of a file take turns by a lock (LockFileEx) on a lock file
// beside it, ".<name>.lock": a lock on the settings file itself would keep
// every reader waiting. The lock file is removed by its holder as it lets
// go (it is deleted when the holder's handle closes, and no one opens it
// meanwhile); a writer that gets the lock checks that the name still leads
// to the file it locked, and starts again otherwise. The lock is waited for
// until the deadline at most. A writer that does not get the lock leaves
// the lock file alone: it belongs to its holder, and removing it would let
// the next writer lock a new file and write beside the holder.
class TWriterLock {
public:
    TWriterLock() = default;
    TWriterLock(const TWriterLock&) = delete;
    TWriterLock& operator=(const TWriterLock&) = delete;
    ~TWriterLock() { Release(); }

    bool Take(const TLocation& where, std::chrono::steady_clock::time_point deadline) {
        FName = Beside(where, filesystem_layer::LockFileName(where.Name));
        for (;;) {
            FFile.Reset(::CreateFileW(FName.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                      FILE_ATTRIBUTE_HIDDEN, nullptr));
            if (FFile.Valid()) {
                if (!WaitFor(deadline)) break;
                if (StillNamed()) return FHeld = true;
                ::UnlockFile(FFile.Get(), 0, 0, 1, 0);
            } else {
                // Being removed by its last holder (or not ours to open):
                // anything else refuses at once.
                const DWORD error = ::GetLastError();
                if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) break;
            }
            FFile.Reset();
            if (std::chrono::steady_clock::now() >= deadline) break;
            std::this_thread::sleep_for(kLockPoll);
        }
        FFile.Reset();
        return false;
    }

    // Lets the next writer go: the lock file is marked for removal, then
    // closed, which removes it and lets the lock go.
    void Release() {
        if (!FHeld) return;
        FHeld = false;
        FILE_DISPOSITION_INFO remove{};
        remove.DeleteFile = TRUE;
        ::SetFileInformationByHandle(FFile.Get(), FileDispositionInfo, &remove, sizeof remove);
        ::UnlockFile(FFile.Get(), 0, 0, 1, 0);
        FFile.Reset();
    }

private:
    bool WaitFor(std::chrono::steady_clock::time_point deadline) {
        for (;;) {
            OVERLAPPED at{};
            if (::LockFileEx(FFile.Get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at))
                return true;
            if (::GetLastError() != ERROR_LOCK_VIOLATION) return false;
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(kLockPoll);
        }
    }

    bool StillNamed() const {
        const THandle named(::CreateFileW(FName.c_str(), FILE_READ_ATTRIBUTES,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        return named.Valid() && SameFile(named.Get(), FFile.Get());
    }

    std::wstring FName;
    THandle FFile;
    bool FHeld = false;  // the lock was taken: this writer removes the lock file
};

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
        DWORD n = 0;
        if (!::WriteFile(file, bytes.data(), chunk, &n, nullptr) || n == 0) return false;
        bytes.remove_prefix(n);
    }
    return true;
}

// A new file beside the target with a name nobody else uses, open for this
// writer alone until it is closed.
HANDLE CreateTemporary(const TLocation& where, std::wstring& path) {
    std::random_device seed;
    std::mt19937_64 random((static_cast<std::uint64_t>(seed()) << 32) ^ seed() ^ ::GetCurrentProcessId());
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = Beside(where, filesystem_layer::TemporaryName(where.Name, random()));
        THandle file(
            ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file.Valid()) return file.Release();
        if (::GetLastError() != ERROR_FILE_EXISTS) break;
    }
    return INVALID_HANDLE_VALUE;
}

// Removes the temporary files of this file that no writer has open: those
// of writers killed before their move.
void RemoveStaleTemporaries(const TLocation& where) {
    WIN32_FIND_DATAW found{};
    const std::wstring pattern = Beside(where, "." + where.Name + ".*.tmp");
    const HANDLE search = ::FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::string candidate = WideToUtf8(found.cFileName);
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
            filesystem_layer::IsTemporaryOf(where.Name, candidate))
            ::DeleteFileW((where.Folder + found.cFileName).c_str());  // one still open stays
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

// Puts `text` in a new temporary file beside the file, flushes it to disk
// and moves it to the file's name: over the file that was read when
// `replace` (the new file takes its hidden, system and archive
// attributes), else only where no file has appeared meanwhile (NameTaken
// otherwise). Nothing is left behind when it fails.
enum class TPut { Done, NameTaken, Failed };

TPut PutInPlace(const TLocation& where, std::string_view text, bool replace) {
    std::wstring tempPath;
    THandle temp(CreateTemporary(where, tempPath));
    if (!temp.Valid()) return TPut::Failed;
    const bool ok = WriteAll(temp.Get(), text) && ::FlushFileBuffers(temp.Get());
    temp.Reset();
    if (ok && replace) {
        constexpr DWORD kKept =
            FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
        const DWORD old = AttributesOf(where.Path);
        if (old != INVALID_FILE_ATTRIBUTES && (old & kKept) != 0) ::SetFileAttributesW(tempPath.c_str(), old & kKept);
    }
    const DWORD flags = (replace ? MOVEFILE_REPLACE_EXISTING : 0) | MOVEFILE_WRITE_THROUGH;
    if (ok && ::MoveFileExW(tempPath.c_str(), where.Path.c_str(), flags)) return TPut::Done;
    const DWORD error = ::GetLastError();
    ::DeleteFileW(tempPath.c_str());
    const bool taken = ok && !replace && (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS);
    return taken ? TPut::NameTaken : TPut::Failed;
}

}  // namespace

namespace filesystem_layer {

TRead ReadWholeFile(const std::string& path, std::size_t maxSize, std::string& text) {
    TLocation where;
    if (!Locate(path, where)) return TRead::Refused;
    return ReadRegular(where.Path, maxSize, text);
}

// Reads the file (or nothing, when it is missing), gives the text to `edit`
// and moves the changed text over the file once.
TWritten WriteUnderLock(const std::string& path, std::size_t maxSize, const TTextEdit& edit) {
    TLocation where;
    if (!Locate(path, where)) return TWritten::Refused;
    const auto deadline = std::chrono::steady_clock::now() + kLockWait;
    TWriterLock lock;
    if (!lock.Take(where, deadline)) return TWritten::Refused;
    for (;;) {
        std::string text;
        const TRead read = ReadRegular(where.Path, maxSize, text);
        if (read == TRead::TooLarge) return TWritten::TooLarge;
        const bool exists = read == TRead::File;
        if (read == TRead::Refused || (exists && IsReadOnlyFile(where.Path))) return TWritten::Refused;
        const std::optional<std::string> edited = edit(text);
        if (!edited) return TWritten::Done;
        if (edited->size() > maxSize) return TWritten::TooLarge;
        const TPut put = PutInPlace(where, *edited, exists);
        // A missing file that another program created meanwhile: read theirs.
        if (put == TPut::NameTaken && !exists && std::chrono::steady_clock::now() < deadline) continue;
        if (put != TPut::Done) return TWritten::Refused;
        // Under the lock, where no other writer's temporary file is between
        // its close and its move.
        RemoveStaleTemporaries(where);
        return TWritten::Done;
    }
}

}  // namespace filesystem_layer

bool CopyIniFileIfMissing(const std::string& from, const std::string& path) {
    TLocation where;
    if (!Locate(path, where)) return false;
    if (AttributesOf(where.Path) != INVALID_FILE_ATTRIBUTES) return true;
    if (::GetLastError() != ERROR_FILE_NOT_FOUND) return false;

    TLocation source;
    std::string text;
    if (!Locate(from, source) || ReadRegular(source.Path, profile::kMaxFileSize, text) != TRead::File)
        return true;                                        // nothing to copy
    return PutInPlace(where, text, false) != TPut::Failed;  // NameTaken: somebody else made it first
}

std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t maxSize) {
    TLocation where;
    std::string text;
    if (Locate(path, where) && ReadRegular(where.Path, maxSize, text) == TRead::File) return text;
    return std::nullopt;
}

bool ReplaceSmallFile(const std::string& path, std::string_view text) {
    TLocation where;
    if (!Locate(path, where)) return false;
    for (int attempt = 0; attempt < kMaxReplacedWhileOpening; ++attempt) {
        const DWORD attributes = AttributesOf(where.Path);
        const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
        if (!exists && ::GetLastError() != ERROR_FILE_NOT_FOUND) return false;
        if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return false;
        // A file that appeared meanwhile is replaced as well: the last writer wins.
        const TPut put = PutInPlace(where, text, exists);
        if (put == TPut::NameTaken) continue;
        if (put != TPut::Done) return false;
        // Without a lock: another program's temporary file between its close
        // and its move may go too, which costs that program its save.
        RemoveStaleTemporaries(where);
        return true;
    }
    return false;
}

bool RemoveSmallFile(const std::string& path) {
    TLocation where;
    if (!Locate(path, where)) return false;
    const DWORD attributes = AttributesOf(where.Path);
    if (attributes == INVALID_FILE_ATTRIBUTES) return IsMissing(::GetLastError());
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return false;
    return ::DeleteFileW(where.Path.c_str()) || ::GetLastError() == ERROR_FILE_NOT_FOUND;
}
