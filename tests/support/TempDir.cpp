/*
 * Makes a uniquely named directory under the system's temporary one and reaches its files through
 * Disk. Its destructor removes the whole tree.
 */
#include "support/TempDir.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/storage/Disk.h"

TempDir::TempDir() : _path(std::filesystem::temp_directory_path() / "morvath-XXXXXX") {
  if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make " + _path);
}

TempDir::~TempDir() {
  // With an error code, remove_all reports failures there instead of throwing from the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

bool TempDir::Has(std::string_view name) const { return Disk::Exists(PathOf(name)); }
std::string TempDir::Read(std::string_view name) const { return Disk::Read(PathOf(name)).value_or(""); }

void TempDir::Write(std::string_view name, std::string_view content) const {
  if (!Disk::Replace(PathOf(name), content)) throw std::runtime_error("cannot write " + PathOf(name));
}

std::string TempDir::PathOfLength(std::size_t length) const {
  constexpr std::size_t kLongestName = 255;
  std::string path = _path;
  while (path.size() < length) {
    // Never leaves one character to go, which would be a slash with no name.
    const std::size_t left = length - path.size() - 1;
    path += '/' + std::string(left > kLongestName ? std::min(kLongestName, left - 2) : left, 'd');
  }
  return path;
}
