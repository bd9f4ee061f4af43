/*
 * Reads, writes and renames whole files, and tells of failure by its results, with some failures
 * also logged. Replace and Append both write through WriteTo, which makes missing folders; they
 * differ in how they protect the old content: Replace writes a second file and renames it, Append
 * cuts the file back to its former length.
 */
#include "platform/storage/Disk.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/Console.h"

namespace {

constexpr std::size_t kMaxFileBytes = 64 << 20;

// A single write may take only part of the content, so it goes on with the rest; a signal's
// interruption is no failure.
bool WriteAll(int file, std::string_view content) {
  while (!content.empty()) {
    const auto written = write(file, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    content.remove_prefix(written);
  }
  return true;
}

bool WriteTo(const std::string& path, std::string_view content, int mode) {
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | mode;
  int file = open(path.c_str(), flags, 0600);
  // Folders are made only after the first open finds none, and the second open then reports what
  // is still wrong.
  if (file < 0 && errno == ENOENT) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    file = open(path.c_str(), flags, 0600);
  }
  if (file < 0) return false;
  const bool written = WriteAll(file, content);
  // Closing comes first in the condition, so that the file is closed even after a failed write; an
  // error from closing counts too.
  return close(file) == 0 && written;
}

}  // namespace

bool Disk::Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::size_t Disk::SizeOf(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 ? info.st_size : 0;
}

std::optional<std::string> Disk::Read(const std::string& path) {
  int ignored;
  return Read(path, ignored);
}

std::optional<std::string> Disk::Read(const std::string& path, int& error) {
  // A pipe that nobody writes to must not hold up the opening; reading may block as usual.
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (file < 0) {
    error = errno;
    return {};
  }
  fcntl(file, F_SETFL, 0);
  std::string content;
  char buffer[16384];
  ssize_t count;
  while ((count = read(file, buffer, sizeof buffer)) > 0 && content.size() < kMaxFileBytes)
    content.append(buffer, count);
  // Exactly 64 MiB passes, as the next read gives 0; one byte more leaves `count` above 0 and
  // becomes EFBIG.
  error = count < 0 ? errno : count > 0 ? EFBIG : 0;
  close(file);
  if (error) return {};
  return content;
}

bool Disk::Replace(const std::string& path, std::string_view content) {
  int error;
  if (Replace(path, content, error)) return true;
  Console::Error(fmt::format("cannot write {}: {}", path, std::strerror(error)));
  return false;
}

bool Disk::Replace(const std::string& path, std::string_view content, int& error) {
  // In the same folder, so that the rename stays within one file system and swaps the file in one
  // step.
  const std::string beside = path + ".new";
  if (WriteTo(beside, content, O_TRUNC) && std::rename(beside.c_str(), path.c_str()) == 0) return true;
  // Kept before unlink, which may change errno.
  error = errno;
  unlink(beside.c_str());
  return false;
}

bool Disk::Append(const std::string& path, std::string_view content) {
  const auto before = SizeOf(path);
  if (WriteTo(path, content, O_APPEND)) return true;
  Console::Error(fmt::format("cannot write {}: {}", path, std::strerror(errno)));
  // Takes back a part that was written before the failure, so that no half entry stays at the end.
  [[maybe_unused]] const int undone = truncate(path.c_str(), before);
  return false;
}

bool Disk::Remove(const std::string& path) { return unlink(path.c_str()) == 0; }

void Disk::MoveAside(const std::string& path) {
  if (!Exists(path)) return;
  std::string aside = path + ".damaged";
  // If "a.damaged" is taken, "a.damaged2" is tried next, so earlier copies are kept.
  for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.damaged{}", path, number);
  if (std::rename(path.c_str(), aside.c_str()) == 0) {
    Console::Warning(fmt::format("{} cannot be read and is kept as {}", path, aside));
  } else {
    Console::Error(fmt::format("cannot move {} aside: {}", path, std::strerror(errno)));
  }
}

bool Disk::IsPlainName(std::string_view name) {
  // The added slashes let one search cover the start, middle and end: "../x" becomes "/../x/" and
  // is refused, as are an empty name and a leading slash, while "a..b" passes.
  const std::string enclosed = fmt::format("/{}/", name);
  for (const char* step : {"//", "/./", "/../"})
    if (enclosed.find(step) != std::string::npos) return false;
  // A zero byte would end the path early in a system call, which would then use another name than
  // the one checked.
  return name.find('\0') == std::string_view::npos;
}
