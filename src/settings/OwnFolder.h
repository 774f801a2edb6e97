#pragma once
// A folder of the user's own (the settings' or the recent colours'), made
// where it is missing and held open once it is found to be a real folder
// that belongs to the user: a link there, or a folder of somebody else,
// planted (or swapped in later) by whoever controls the folder above, would
// send the file elsewhere. The file is then reached through the held folder
// alone (on POSIX through /proc/self/fd; on Windows the folder is held
// open so that nobody may rename or remove it, and no link or junction
// counts as a real folder).

#include <string>

class TOwnFolder {
public:
    // The folder of `path` (whose folders that are missing are made first,
    // each for the user alone, when `create` is set).
    TOwnFolder(const std::string& path, bool create);
    ~TOwnFolder();
    TOwnFolder(const TOwnFolder&) = delete;
    TOwnFolder& operator=(const TOwnFolder&) = delete;

    bool Valid() const;
    // The path of the file of `path` in the held folder, whatever the folder's
    // name leads to now.
    std::string Held() const;

private:
#ifdef _WIN32
    void* FFolder;      // the folder's handle: while it is open nobody renames or removes the folder
    std::string FPath;  // the file's path, reached by the folder's name
#else
    int FFd;
    std::string FName;
#endif
};
