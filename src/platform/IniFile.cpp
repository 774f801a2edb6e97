// TIniFile over POSIX files: streamed reads, atomic locked writes.
// The rules of the text form live in ProfileText.cpp; the choices are
// listed in IniFile.h.

#include "platform/IniFile.h"

#include "platform/Exception.h"
#include "platform/ProfileText.h"
#include "platform/SysUtils.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
constexpr int kMaxSymlinkHops = 40;

// Owns one file descriptor.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { Reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    void Reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    // Closes and reports whether the close went well (it may report a
    // delayed write error).
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

ssize_t ReadSome(int fd, char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd, buffer, size);
        if (n >= 0 || errno != EINTR) return n;
    }
}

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

// Feeds the whole file to the scanner, or until it has what it needs.
// False on a read error.
bool ScanFile(int fd, profile::Scanner& scanner) {
    std::vector<char> buffer(kBufferSize);
    for (;;) {
        const ssize_t n = ReadSome(fd, buffer.data(), buffer.size());
        if (n < 0) return false;
        if (n == 0) return true;
        if (!scanner.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(n)))) return true;
    }
}

// Copies `count` bytes, or everything up to the end of the file when count
// is negative, from the current position of `from` to `to`.
bool CopyBytes(int from, int to, std::int64_t count) {
    std::vector<char> buffer(kBufferSize);
    while (count != 0) {
        std::size_t want = buffer.size();
        if (count > 0 && static_cast<std::uint64_t>(count) < want) want = static_cast<std::size_t>(count);
        const ssize_t n = ReadSome(from, buffer.data(), want);
        if (n < 0) return false;
        if (n == 0) return count < 0;  // a file that shrank under us is an error
        if (!WriteAll(to, std::string_view(buffer.data(), static_cast<std::size_t>(n)))) return false;
        if (count > 0) count -= n;
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The file a path finally names: symbolic links are followed, so that the
// link itself stays and its target is written. A dangling link names the
// file to be created.
bool ResolveLinks(const std::string& path, std::string& target) {
    std::string current = path;
    for (int hop = 0; hop < kMaxSymlinkHops; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            target = current;
            return true;
        }
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 256) + 1, '\0');
        const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
        if (n < 0 || static_cast<std::size_t>(n) >= link.size()) return false;
        link.resize(static_cast<std::size_t>(n));
        current = (!link.empty() && link[0] == '/') ? link : FolderOf(current) + "/" + link;
    }
    return false;  // a loop of links
}

// A file or folder with no write bit for anybody counts as read-only even
// for root, who would otherwise write anything: it is what the read-only
// attribute is elsewhere. Otherwise the system decides.
bool IsReadOnly(const std::string& path, const struct stat& st) {
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

// The advisory lock that serialises the read-modify-rename of writers in one
// folder. It is taken on the folder itself, which the rename never replaces
// (a lock on the file would be lost with the old file), and it leaves no
// lock file behind.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (!fd_.Valid()) return;
        while (::flock(fd_.Get(), LOCK_EX) != 0) {
            if (errno != EINTR) {
                fd_.Reset();
                return;
            }
        }
    }
    ~FolderLock() {
        if (fd_.Valid()) ::flock(fd_.Get(), LOCK_UN);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool Locked() const { return fd_.Valid(); }
    // Makes the rename durable.
    void SyncFolder() const {
        if (fd_.Valid()) ::fsync(fd_.Get());
    }

private:
    Fd fd_;
};

// A new file beside the target with a name nobody else uses.
int CreateTemporary(const std::string& folder, const std::string& target, mode_t mode,
                    std::string& name) {
    const auto slash = target.rfind('/');
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    std::random_device seed;
    std::mt19937_64 random((static_cast<std::uint64_t>(seed()) << 32) ^ seed() ^
                           static_cast<std::uint64_t>(::getpid()));
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, ".%012llx",
                      static_cast<unsigned long long>(random() & 0xFFFFFFFFFFFFull));
        name = folder + "/." + base + suffix + ".tmp";
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Writes `edit` into the file at `target` by way of a temporary file and a
// rename. False when the write is refused or fails; the file is then as it
// was.
bool WriteEdited(const std::string& target, const std::string& section, const std::string& key,
                 const std::string& value) {
    const std::string folder = FolderOf(target);
    FolderLock lock(folder);  // held until the rename is done

    struct stat folderStat {};
    if (::stat(folder.c_str(), &folderStat) != 0 || !S_ISDIR(folderStat.st_mode) ||
        IsReadOnly(folder, folderStat))
        return false;

    Fd source(::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat fileStat {};
    if (source.Valid()) {
        if (::fstat(source.Get(), &fileStat) != 0 || !S_ISREG(fileStat.st_mode) ||
            IsReadOnly(target, fileStat))
            return false;
    } else if (errno != ENOENT) {
        return false;
    }

    profile::Scanner scanner(section, key);
    if (source.Valid() && !ScanFile(source.Get(), scanner)) return false;
    const profile::Edit edit = profile::PlanWrite(scanner, scanner.Finish(), value);

    std::string tempName;
    Fd temp(CreateTemporary(folder, target, source.Valid() ? 0600 : 0666, tempName));
    if (!temp.Valid()) return false;

    bool ok = true;
    if (source.Valid()) {
        // Keep owner and permission bits; the owner first, as a change of
        // owner clears the set-id bits.
        if (::geteuid() == 0) ok = ::fchown(temp.Get(), fileStat.st_uid, fileStat.st_gid) == 0;
        ok = ok && ::fchmod(temp.Get(), fileStat.st_mode & 07777) == 0;
        ok = ok && ::lseek(source.Get(), 0, SEEK_SET) == 0;
        ok = ok && CopyBytes(source.Get(), temp.Get(), static_cast<std::int64_t>(edit.from));
    }
    ok = ok && WriteAll(temp.Get(), edit.text);
    if (ok && source.Valid()) {
        ok = ::lseek(source.Get(), static_cast<off_t>(edit.to), SEEK_SET) >= 0 &&
             CopyBytes(source.Get(), temp.Get(), -1);
    }
    ok = ok && ::fsync(temp.Get()) == 0;
    ok = temp.Close() && ok;
    ok = ok && ::rename(tempName.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(tempName.c_str());
        return false;
    }
    lock.SyncFolder();
    return true;
}

}  // namespace

// ---- TCustomIniFile ----

std::int32_t TCustomIniFile::ReadInteger(const std::string& section, const std::string& ident,
                                         std::int32_t defaultValue) const {
    std::int32_t value = 0;
    return TryStrToInt(ReadString(section, ident, ""), value) ? value : defaultValue;
}

bool TCustomIniFile::ReadBool(const std::string& section, const std::string& ident,
                              bool defaultValue) const {
    return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TCustomIniFile::WriteInteger(const std::string& section, const std::string& ident,
                                  std::int32_t value) {
    WriteString(section, ident, std::to_string(value));
}

void TCustomIniFile::WriteBool(const std::string& section, const std::string& ident, bool value) {
    WriteString(section, ident, value ? "1" : "0");
}

// ---- TIniFile ----

std::string TIniFile::ReadString(const std::string& section, const std::string& ident,
                                 const std::string& defaultValue) const {
    // O_NONBLOCK: a FIFO standing in the file's place must not hang the read.
    Fd fd(::open(FileName().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.Valid()) return defaultValue;
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return defaultValue;

    profile::Scanner scanner(section, ident);
    if (!ScanFile(fd.Get(), scanner)) return defaultValue;
    const profile::ScanResult& result = scanner.Finish();
    return result.entryFound ? result.value : defaultValue;
}

void TIniFile::WriteString(const std::string& section, const std::string& ident,
                           const std::string& value) {
    std::string target;
    if (!ResolveLinks(FileName(), target) || !WriteEdited(target, section, ident, value))
        throw EIniFileException(FileName() + " に書き込めません");
}
