#include "platform/storage/DataDirectory.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/Platform.h"
#include "platform/storage/DataFiles.h"

namespace {

// So that no later change of the working directory moves it, and no library takes it for an address.
std::string Absolute(const std::filesystem::path& path) {
  std::error_code error;
  auto absolute = std::filesystem::absolute(path, error).lexically_normal();
  if (error) return path;
  return absolute.has_filename() ? absolute : absolute.parent_path();
}

}  // namespace

// In the form in which the game then uses it, so that --help names it as it is: "/x/morvath", never
// "/x//morvath".
std::string DataDirectory::UsersOwn() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
    return Absolute(fmt::format("{}/morvath", data));
  if (const char* home = std::getenv("HOME"); home && *home)
    return Absolute(fmt::format("{}/.local/share/morvath", home));
  throw StartError("There is no home folder to keep Morvath's data in. Name a folder with --data-dir DIR.",
                   "HOME is not set, and XDG_DATA_HOME is not a full path.");
}

DataDirectory::DataDirectory(std::string path)
    : _path(Absolute(path.empty() ? UsersOwn() : std::move(path))) {
  const auto refuse = [this](const std::string& reason) {
    throw StartError(fmt::format("Morvath cannot write to its data folder ({}).", reason), _path);
  };
  // The system would refuse the paths of the game's files in it. PATH_MAX counts the closing zero.
  if (_path.size() + 1 + DataFiles::kLongestName >= PATH_MAX) refuse(std::strerror(ENAMETOOLONG));
  std::error_code error;
  if (std::filesystem::create_directories(_path, error)) chmod(_path.c_str(), 0700);
  if (error) refuse(error.message());
  if (access(_path.c_str(), R_OK | W_OK | X_OK) != 0) refuse(std::strerror(errno));
  if ((_lock = open(PathOf("lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) < 0)
    throw StartError("Morvath cannot lock its data folder.",
                     fmt::format("{}: {}", PathOf("lock"), std::strerror(errno)));
  if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(_lock);
    throw StartError("Morvath is already running.", _path);
  }
  // A directory that was there before may be open to others. One that is meant to be shared stays so.
  if (struct stat info; stat(_path.c_str(), &info) == 0 && !(info.st_mode & S_ISVTX))
    chmod(_path.c_str(), 0700);
}

DataDirectory::~DataDirectory() { close(_lock); }
