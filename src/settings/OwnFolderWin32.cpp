#include "settings/OwnFolder.h"

#include "platform/core/WideText.h"

#include <windows.h>

namespace {

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// Where the folders of a path begin: after "C:\" or "\\server\share\".
std::size_t FirstFolderEnd(const std::wstring& path) {
    if (path.size() >= 3 && path[1] == L':' && IsSeparator(path[2])) return 3;
    if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
        std::size_t at = path.find_first_of(L"\\/", 2);                         // after the server
        if (at != std::wstring::npos) at = path.find_first_of(L"\\/", at + 1);  // after the share
        return at == std::wstring::npos ? path.size() : at + 1;
    }
    return IsSeparator(path.empty() ? L'x' : path[0]) ? 1 : 0;
}

// Creates the folders of `path` that are missing.
void CreateFoldersOf(const std::wstring& path) {
    for (auto at = path.find_first_of(L"\\/", FirstFolderEnd(path)); at != std::wstring::npos;
         at = path.find_first_of(L"\\/", at + 1))
        ::CreateDirectoryW(path.substr(0, at).c_str(), nullptr);
}

std::size_t NameStart(const std::string& path) {
    const auto separator = path.find_last_of("/\\");
    return separator == std::string::npos ? 0 : separator + 1;
}

}  // namespace

TOwnFolder::TOwnFolder(const std::string& path, bool create) : FFolder(INVALID_HANDLE_VALUE), FPath(path) {
    std::wstring wide;
    const std::size_t nameStart = NameStart(path);
    if (nameStart == 0 || !Utf8ToWide(path.substr(0, nameStart - 1), wide)) return;
    if (create) CreateFoldersOf(wide + L"\\");
    // Opened as the folder itself, not what a link or junction there leads
    // to, and without leave to delete: nobody renames it while it is held.
    const HANDLE folder =
        ::CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (folder == INVALID_HANDLE_VALUE) return;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(folder, &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        ::CloseHandle(folder);
        return;
    }
    FFolder = folder;
}

TOwnFolder::~TOwnFolder() {
    if (Valid()) ::CloseHandle(FFolder);
}

bool TOwnFolder::Valid() const { return FFolder != INVALID_HANDLE_VALUE; }

std::string TOwnFolder::Held() const { return FPath; }
