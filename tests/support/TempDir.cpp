#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>

#include "platform/storage/Disk.h"

TempDir::TempDir() : _path(std::filesystem::temp_directory_path() / "morvath-XXXXXX") {
  if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make " + _path);
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

bool TempDir::Has(std::string_view name) const { return Disk::Exists(PathOf(name)); }
std::string TempDir::Read(std::string_view name) const { return Disk::Read(PathOf(name)).value_or(""); }

void TempDir::Write(std::string_view name, std::string_view content) const {
  if (!Disk::Replace(PathOf(name), content)) throw std::runtime_error("cannot write " + PathOf(name));
}
