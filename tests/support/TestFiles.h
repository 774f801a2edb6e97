#pragma once
// Helpers of the tests that work on files: a private temporary folder per
// test and whole-file reads and writes of raw bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace testsupport {

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

// UTF-16LE of ASCII text, without and with the byte order mark.
inline std::string Utf16Body(const std::string& ascii) {
    std::string out;
    for (char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}
inline std::string Utf16(const std::string& ascii) { return "\xFF\xFE" + Utf16Body(ascii); }

// The same in UTF-16BE.
inline std::string Utf16BeBody(const std::string& ascii) {
    std::string out;
    for (char c : ascii) {
        out += '\0';
        out += c;
    }
    return out;
}
inline std::string Utf16Be(const std::string& ascii) { return "\xFE\xFF" + Utf16BeBody(ascii); }

// Whether anything stands at the path (a dangling link included).
inline bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found && !ec;
}

// A new folder for the user alone.
inline void MakeFolder(const std::string& path) {
#ifdef _WIN32
    ASSERT_TRUE(::CreateDirectoryA(path.c_str(), nullptr)) << path;
#else
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0) << path;
#endif
}

// The file made read-only for everybody, root included: no write bit on
// POSIX, the read-only attribute on Windows.
inline void MakeReadOnly(const std::string& path) {
#ifdef _WIN32
    ASSERT_TRUE(::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY)) << path;
#else
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0) << path;
#endif
}

#ifndef _WIN32
inline unsigned ModeBits(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return 0xFFFFFFFFu;
    return st.st_mode & 07777;
}
#endif

// A fresh folder of the test's own; removed afterwards, whatever the test
// did to its permissions.
class TempFolderTest : public ::testing::Test {
protected:
#ifdef _WIN32
    void SetUp() override {
        std::random_device seed;
        for (int attempt = 0; attempt < 100 && FFolder.empty(); ++attempt) {
            char name[32];
            std::snprintf(name, sizeof name, "tintora-settings-%08x", static_cast<unsigned>(seed()));
            const std::string folder = (std::filesystem::temp_directory_path() / name).string();
            if (::CreateDirectoryA(folder.c_str(), nullptr)) FFolder = folder;
        }
        ASSERT_FALSE(FFolder.empty());
    }
    void TearDown() override {
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(FFolder, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            ::SetFileAttributesW(it->path().c_str(), FILE_ATTRIBUTE_NORMAL);
        std::filesystem::remove_all(FFolder, ec);
        FFolder.clear();
    }
#else
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "tintora-settings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        FFolder = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(FFolder, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_directory(ec) && !it->is_symlink(ec)) ::chmod(it->path().c_str(), 0700);
        }
        ::chmod(FFolder.c_str(), 0700);
        std::filesystem::remove_all(FFolder, ec);
    }
#endif
    std::string Path(const std::string& name) const { return FFolder + "/" + name; }
    std::string IniPath() const { return Path("tintora.ini"); }
    // The folder's entries, sorted: shows that no temporary file is left.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(FFolder))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string FFolder;
};

}  // namespace testsupport
