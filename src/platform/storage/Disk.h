// Whole-file operations on full paths. None of them throws.
#pragma once

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

namespace Disk {

bool Exists(const std::string& path);
std::size_t SizeOf(const std::string& path);  // 0 when there is no such file.
std::optional<std::string> Read(const std::string& path);
// Without content, `error` says why: ENOENT or ENOTDIR when it is missing, EISDIR or EFBIG when what is
// there is no file that can be read whole, and otherwise what kept it from being opened or read.
std::optional<std::string> Read(const std::string& path, int& error);
inline bool IsMissing(int error) { return error == ENOENT || error == ENOTDIR; }
inline bool IsDamage(int error) { return error == EISDIR || error == EFBIG; }
bool Replace(const std::string& path, std::string_view content);  // Atomic; makes the folders on the way.
bool Replace(const std::string& path, std::string_view content, int& error);  // The same, saying why not.
bool Append(const std::string& path, std::string_view content);
bool Remove(const std::string& path);

// Renames it to a name that is not taken yet.
void MoveAside(const std::string& path);

// Whether the name, joined to a directory, stays inside it.
bool IsPlainName(std::string_view name);

}  // namespace Disk
