// Whole files in the data directory, and the shipped assets. Names are relative paths; one that would leave
// its directory is refused like a file that cannot be written or found.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Files {

std::string PathOf(std::string_view name);
bool Exists(std::string_view name);

// Nothing when the file is missing or cannot be read. What is no file that can be read whole is moved aside;
// a file that the machine keeps from being read stays as it is, and one of the game's own reads as it is on
// disk (DataFiles.h).
std::optional<std::string> Read(std::string_view name);

// Stored at the end of the frame, together with the preferences; Read sees it at once. A failed write is
// logged and tried again with the next change.
void Write(std::string_view name, std::string content);

// Replaces the file at once and atomically. On failure the old content stays.
bool WriteNow(std::string_view name, std::string_view content);

// Adds a line to a log, dropping its oldest lines to stay within `maxBytes`.
void AppendLine(std::string_view name, std::string_view line, std::size_t maxBytes);

bool Delete(std::string_view name);

// Keeps a damaged file under a new name, so that nothing overwrites it.
void MoveAside(std::string_view name);

// Assets need no Platform. Reading a missing one is a fault and gives the empty text.
std::string AssetPath(std::string_view name);
bool AssetExists(std::string_view name);
std::string ReadAsset(std::string_view name);

// A file that the user named on the command line. Without content, `error` says why, as an errno.
std::optional<std::string> ReadExternal(const std::string& path);
std::optional<std::string> ReadExternal(const std::string& path, int& error);

}  // namespace Files
