/*
 * Opens the folder of a path once, checks it through the descriptor, and hands out file paths that
 * go through that descriptor. FFd is -1 unless each check passed.
 */
#include "settings/OwnFolder.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Creates the folders of `path` that are missing, each for the user alone.
void CreateFoldersOf(const std::string& path) {
    // For "/a/b/f" this makes "/a" and then "/a/b"; the file name has no slash after it and is
    // left out.
    for (auto slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return;
    }
}

std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }
std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

TOwnFolder::TOwnFolder(const std::string& path, bool create) : FFd(-1), FName(NameOf(path)) {
    if (create) CreateFoldersOf(path);
    FFd = ::open(FolderOf(path).c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st {};
    // Checked on the open descriptor, so the answer holds for the very folder that Held leads to.
    if (FFd >= 0 && (::fstat(FFd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())) {
        ::close(FFd);
        FFd = -1;
    }
}

TOwnFolder::~TOwnFolder() {
    if (FFd >= 0) ::close(FFd);
}

bool TOwnFolder::Valid() const { return FFd >= 0; }

std::string TOwnFolder::Held() const { return "/proc/self/fd/" + std::to_string(FFd) + "/" + FName; }
