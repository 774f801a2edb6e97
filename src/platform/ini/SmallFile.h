#pragma once
// Small files the program keeps beside its settings (the recent colours):
// read whole up to a size, replaced whole, removed. They share the file
// layer of TIniFile (FileSystem.h): a link is followed only when it belongs
// to the user or to root, and what is opened is what was checked. No lock:
// a replacement is atomic, so that the last writer wins the whole file.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The file's bytes; nullopt when it is missing, no regular file, larger than
// `maxSize` or unreadable.
std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t maxSize);

// Writes `text` to a temporary file beside it, flushes it to disk and
// renames it over the file (a new file takes the usual permissions, an
// existing one keeps its own), so that a crash leaves the old text or the
// new one. False when that could not be done; the file is then as it was.
bool ReplaceSmallFile(const std::string& path, std::string_view text);

// Removes the file; true when it is gone (or was never there).
bool RemoveSmallFile(const std::string& path);
