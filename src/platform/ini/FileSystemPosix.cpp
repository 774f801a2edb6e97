// The file layer over POSIX files: each read takes the whole file, each
// locked write renames a changed copy over it under the writers' lock. The
// choices are listed in IniFile.h; the interface is FileSystem.h.

#include "platform/ini/FileSystem.h"

#include "platform/ini/IniFile.h"
#include "platform/ini/ProfileText.h"
#include "platform/ini/SmallFile.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string_view>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>  // renameat2
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kMaxSymlinkHops = 40;
constexpr int kMaxReplacedWhileOpening = 100;
constexpr auto kLockWait = std::chrono::seconds(2);
constexpr auto kLockPoll = std::chrono::milliseconds(10);

// Owns one file descriptor.
class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd = -1) : FFd(fd) {}
    ~TFileDescriptor() { Reset(); }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    int Get() const { return FFd; }
    bool Valid() const { return FFd >= 0; }
    void Release() { FFd = -1; }
    void Reset(int fd = -1) {
        if (FFd >= 0) ::close(FFd);
        FFd = fd;
    }

private:
    int FFd;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The file a path names: its folder, held open so that every later step
// acts in that one folder, and its name there. A symbolic link is followed
// only when it belongs to us or to root, as the kernel's protected-symlinks
// rule does, so that nobody else can send a write elsewhere; a dangling
// link names the file to be created.
struct TLocation {
    TFileDescriptor Folder;  // O_PATH: usable in a folder we may not list
    std::string Name;
};

bool Locate(const std::string& path, TLocation& where) {
    std::string current = path;
    for (int hop = 0; hop < kMaxSymlinkHops; ++hop) {
        where.Name = NameOf(current);
        if (where.Name.empty() || where.Name == "." || where.Name == "..") return false;
        where.Folder.Reset(::open(FolderOf(current).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!where.Folder.Valid()) return false;
        struct stat st {};
        if (::fstatat(where.Folder.Get(), where.Name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
        if (!S_ISLNK(st.st_mode)) return true;
        if (st.st_uid != ::geteuid() && st.st_uid != 0) return false;
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 256) + 1, '\0');
        const ssize_t n = ::readlinkat(where.Folder.Get(), where.Name.c_str(), link.data(), link.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= link.size()) return false;
        link.resize(static_cast<std::size_t>(n));
        current = link[0] == '/' ? link : FolderOf(current).append("/").append(link);
    }
    return false;  // a loop of links
}

enum class TOpened { File, Missing, Refused, TooLarge };

// Reads the located file whole if it is a regular file of at most
// `maxSize` bytes, without following a link that appeared after the check and
// without blocking on anything else; what is opened must be what was
// checked. A file that another writer replaced in between is looked at
// again. `st` describes the file read.
TOpened ReadRegular(const TLocation& where, std::string& text, struct stat& st, std::size_t maxSize) {
    TFileDescriptor file;
    for (int attempt = 0; attempt < kMaxReplacedWhileOpening && !file.Valid(); ++attempt) {
        struct stat checked {};
        if (::fstatat(where.Folder.Get(), where.Name.c_str(), &checked, AT_SYMLINK_NOFOLLOW) != 0)
            return errno == ENOENT ? TOpened::Missing : TOpened::Refused;
        if (!S_ISREG(checked.st_mode)) return TOpened::Refused;
        file.Reset(::openat(where.Folder.Get(), where.Name.c_str(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!file.Valid() || ::fstat(file.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return TOpened::Refused;
        if (!SameFile(st, checked)) file.Reset();
    }
    if (!file.Valid()) return TOpened::Refused;
    if (static_cast<std::uint64_t>(st.st_size) > maxSize) return TOpened::TooLarge;
    // A file that grows past the limit while it is read is none.
    text.clear();
    char buffer[16 * 1024];
    for (ssize_t n; (n = ::read(file.Get(), buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return TOpened::Refused;
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.size() > maxSize) return TOpened::TooLarge;
    }
    return TOpened::File;
}

// A file or folder with no write bit for anybody counts as read-only even
// for root, who would otherwise write anything: it is what the read-only
// attribute is elsewhere. Otherwise the system decides.
bool IsReadOnly(int folder, const char* name, const struct stat& st) {
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::faccessat(folder, name, W_OK, 0) != 0;
}

// The writers of a file take turns by an advisory lock (flock) on a lock
// file beside it, ".<name>.lock", which only this user can open (0600, ours):
// a lock on the settings file itself could be held for ever by anybody who
// may read it. The lock file is removed by its holder before the lock is let
// go; a writer that gets the lock checks that the name still leads to the
// file it locked, and starts again otherwise. A lock file of somebody else
// (in a folder others may write) is removed. The lock is waited for until
// the deadline at most. A writer that does not get the lock leaves the lock
// file alone: it belongs to its holder, and removing it would let the next
// writer lock a new file and write beside the holder.
class TWriterLock {
public:
    TWriterLock() = default;
    TWriterLock(const TWriterLock&) = delete;
    TWriterLock& operator=(const TWriterLock&) = delete;
    ~TWriterLock() { Release(); }

    // Lets the next writer go: the lock file is removed, then the lock.
    void Release() {
        if (!FHeld) return;
        FHeld = false;
        struct stat held {};
        struct stat named {};
        if (::fstat(FFile.Get(), &held) == 0 && ::fstatat(FFolder, FName.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            SameFile(held, named))
            ::unlinkat(FFolder, FName.c_str(), 0);
        FFile.Reset();
    }

    bool Take(const TLocation& where, std::chrono::steady_clock::time_point deadline) {
        FHeld = TryTake(where, deadline);
        if (!FHeld) FFile.Reset();
        return FHeld;
    }

private:
    bool TryTake(const TLocation& where, std::chrono::steady_clock::time_point deadline) {
        FFolder = where.Folder.Get();
        FName = filesystem_layer::LockFileName(where.Name);
        for (;;) {
            FFile.Reset(::openat(FFolder, FName.c_str(),
                                 O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600));
            struct stat held {};
            if (!FFile.Valid() || ::fstat(FFile.Get(), &held) != 0 || !IsOwnLockFile(held)) {
                FFile.Reset();
                if (!RemoveForeign()) return false;
            } else {
                if (!WaitFor(deadline)) return false;
                struct stat named {};
                if (::fstatat(FFolder, FName.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(held, named))
                    return true;
                FFile.Reset();  // removed by its last holder: take the next one
            }
            if (std::chrono::steady_clock::now() >= deadline) return false;
        }
    }

    static bool IsOwnLockFile(const struct stat& st) {
        return S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
    }

    // Removes what stands at the lock file's name and is not our lock file:
    // a file or link of anybody's, an empty folder (one that holds anything
    // is left, and the write refused).
    bool RemoveForeign() {
        struct stat st {};
        if (::fstatat(FFolder, FName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
        if (!S_ISDIR(st.st_mode) && IsOwnLockFile(st)) return true;  // ours after all: open it again
        return ::unlinkat(FFolder, FName.c_str(), S_ISDIR(st.st_mode) ? AT_REMOVEDIR : 0) == 0 || errno == ENOENT;
    }

    bool WaitFor(std::chrono::steady_clock::time_point deadline) {
        for (;;) {
            if (::flock(FFile.Get(), LOCK_EX | LOCK_NB) == 0) return true;
            if (errno != EWOULDBLOCK && errno != EINTR) return false;
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(kLockPoll);
        }
    }

    int FFolder = -1;
    std::string FName;
    TFileDescriptor FFile;
    bool FHeld = false;  // the lock was taken: this writer removes the lock file
};

// Temporary files (FileSystem.h's names) are locked by their writer from
// creation to rename, so that one left by a killed writer can be told from
// one in use.
using filesystem_layer::IsTemporaryOf;
using filesystem_layer::TemporaryName;

// A new, locked file beside the target with a name nobody else uses.
int CreateTemporary(const TLocation& where, mode_t mode, std::string& name) {
    std::random_device seed;
    std::mt19937_64 random((static_cast<std::uint64_t>(seed()) << 32) ^ seed() ^
                           static_cast<std::uint64_t>(::getpid()));
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = TemporaryName(where.Name, random());
        TFileDescriptor fd(
            ::openat(where.Folder.Get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (!fd.Valid()) {
            if (errno == EEXIST) continue;
            return -1;
        }
        // A cleaner may have taken it for a stale one before our lock.
        struct stat st {};
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0 || ::fstat(fd.Get(), &st) != 0 || st.st_nlink == 0) continue;
        const int kept = fd.Get();
        fd.Release();
        return kept;
    }
    return -1;
}

// Removes the temporary files of this file that no writer holds: those of
// writers killed before their rename. Needs a folder we may list.
void RemoveStaleTemporaries(const TLocation& where) {
    const int listFd = ::openat(where.Folder.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0) return;
    DIR* dir = ::fdopendir(listFd);
    if (dir == nullptr) {
        ::close(listFd);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string candidate = entry->d_name;
        if (!IsTemporaryOf(where.Name, candidate)) continue;
        TFileDescriptor fd(
            ::openat(where.Folder.Get(), candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat held {};
        struct stat named {};
        if (fd.Valid() && ::flock(fd.Get(), LOCK_EX | LOCK_NB) == 0 && ::fstat(fd.Get(), &held) == 0 &&
            S_ISREG(held.st_mode) &&
            ::fstatat(where.Folder.Get(), candidate.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(held, named))
            ::unlinkat(where.Folder.Get(), candidate.c_str(), 0);
    }
    ::closedir(dir);
}

// Gives `temp` the name of the settings file: over the file that was read
// (`replace`), or only where no file has appeared meanwhile.
bool Rename(const TLocation& where, const std::string& temp, bool replace) {
    const int folder = where.Folder.Get();
    if (replace) return ::renameat(folder, temp.c_str(), folder, where.Name.c_str()) == 0;
    if (::renameat2(folder, temp.c_str(), folder, where.Name.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without RENAME_NOREPLACE: a link fails as well when
    // the name is taken.
    if (::linkat(folder, temp.c_str(), folder, where.Name.c_str(), 0) != 0) return false;
    ::unlinkat(folder, temp.c_str(), 0);
    return true;
}

// Makes a rename durable, where we may open the folder.
void SyncFolder(const TLocation& where) {
    TFileDescriptor folder(::openat(where.Folder.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Valid()) ::fsync(folder.Get());
}

// Puts `text` in a new temporary file beside the file, with the owner and
// permission bits of `like` (without it the usual ones of a new file),
// flushes it to disk and gives it the file's name: over the file that was
// read when there is `like`, else only where no file has appeared
// meanwhile (NameTaken otherwise). Nothing is left behind when it fails.
enum class TPut { Done, NameTaken, Failed };

TPut PutInPlace(const TLocation& where, std::string_view text, const struct stat* like) {
    std::string tempName;
    TFileDescriptor temp(CreateTemporary(where, like != nullptr ? 0600 : 0666, tempName));
    if (!temp.Valid()) return TPut::Failed;
    bool ok = true;
    if (like != nullptr) {
        // The owner first, as a change of owner clears the set-id bits.
        if (::geteuid() == 0) ok = ::fchown(temp.Get(), like->st_uid, like->st_gid) == 0;
        ok = ok && ::fchmod(temp.Get(), like->st_mode & 07777) == 0;
    }
    ok = ok && WriteAll(temp.Get(), text) && ::fsync(temp.Get()) == 0;
    // Renamed while still locked, so that no cleaner takes it for stale.
    if (ok && Rename(where, tempName, like != nullptr)) return TPut::Done;
    const bool taken = ok && errno == EEXIST;
    ::unlinkat(where.Folder.Get(), tempName.c_str(), 0);
    return taken ? TPut::NameTaken : TPut::Failed;
}

}  // namespace

namespace filesystem_layer {

TRead ReadWholeFile(const std::string& path, std::size_t maxSize, std::string& text) {
    TLocation where;
    struct stat st {};
    if (!Locate(path, where)) return TRead::Refused;
    switch (ReadRegular(where, text, st, maxSize)) {
        case TOpened::File: return TRead::File;
        case TOpened::Missing: return TRead::Missing;
        case TOpened::TooLarge: return TRead::TooLarge;
        case TOpened::Refused: break;
    }
    return TRead::Refused;
}

// Reads the file (or nothing, when it is missing), gives the text to `edit`
// and renames the changed text over the file once.
TWritten WriteUnderLock(const std::string& path, std::size_t maxSize, const TTextEdit& edit) {
    TLocation where;
    if (!Locate(path, where)) return TWritten::Refused;
    struct stat st {};
    if (::fstat(where.Folder.Get(), &st) != 0 || IsReadOnly(where.Folder.Get(), ".", st)) return TWritten::Refused;
    const auto deadline = std::chrono::steady_clock::now() + kLockWait;
    TWriterLock lock;
    if (!lock.Take(where, deadline)) return TWritten::Refused;
    for (;;) {
        std::string text;
        const TOpened opened = ReadRegular(where, text, st, maxSize);
        const bool exists = opened == TOpened::File;
        if (opened == TOpened::TooLarge) return TWritten::TooLarge;
        if (opened == TOpened::Refused || (exists && IsReadOnly(where.Folder.Get(), where.Name.c_str(), st)))
            return TWritten::Refused;
        const std::optional<std::string> edited = edit(text);
        if (!edited) return TWritten::Done;
        if (edited->size() > maxSize) return TWritten::TooLarge;
        const TPut put = PutInPlace(where, *edited, exists ? &st : nullptr);
        // A missing file that another writer created meanwhile: read theirs.
        if (put == TPut::NameTaken && !exists && std::chrono::steady_clock::now() < deadline) continue;
        if (put != TPut::Done) return TWritten::Refused;
        // The next writer reads the renamed file; the folder is made durable
        // meanwhile.
        lock.Release();
        SyncFolder(where);
        RemoveStaleTemporaries(where);
        return TWritten::Done;
    }
}

}  // namespace filesystem_layer

bool CopyIniFileIfMissing(const std::string& from, const std::string& path) {
    TLocation where;
    if (!Locate(path, where)) return false;
    struct stat st {};
    if (::fstatat(where.Folder.Get(), where.Name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return true;
    if (errno != ENOENT) return false;

    TLocation source;
    std::string text;
    if (!Locate(from, source) || ReadRegular(source, text, st, profile::kMaxFileSize) != TOpened::File)
        return true;  // nothing to copy
    const TPut put = PutInPlace(where, text, nullptr);
    if (put == TPut::Done) SyncFolder(where);
    return put != TPut::Failed;  // NameTaken: somebody else made it first
}

std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t maxSize) {
    TLocation where;
    std::string text;
    struct stat st {};
    if (Locate(path, where) && ReadRegular(where, text, st, maxSize) == TOpened::File) return text;
    return std::nullopt;
}

bool ReplaceSmallFile(const std::string& path, std::string_view text) {
    TLocation where;
    if (!Locate(path, where)) return false;
    for (int attempt = 0; attempt < kMaxReplacedWhileOpening; ++attempt) {
        struct stat st {};
        const bool exists = ::fstatat(where.Folder.Get(), where.Name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        if (!exists && errno != ENOENT) return false;
        if (exists && !S_ISREG(st.st_mode)) return false;
        // A file that appeared meanwhile is replaced as well: the last writer wins.
        const TPut put = PutInPlace(where, text, exists ? &st : nullptr);
        if (put == TPut::NameTaken) continue;
        if (put != TPut::Done) return false;
        SyncFolder(where);
        RemoveStaleTemporaries(where);
        return true;
    }
    return false;
}

bool RemoveSmallFile(const std::string& path) {
    TLocation where;
    if (!Locate(path, where)) return false;
    struct stat st {};
    if (::fstatat(where.Folder.Get(), where.Name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
    if (!S_ISREG(st.st_mode)) return false;
    if (::unlinkat(where.Folder.Get(), where.Name.c_str(), 0) != 0 && errno != ENOENT) return false;
    SyncFolder(where);
    return true;
}
