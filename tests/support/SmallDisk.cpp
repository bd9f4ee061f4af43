/*
 * Puts a tmpfs of limited size over a directory and lets a test use up its room. The constructor
 * saves the contents, enters its own user and mount namespaces, mounts and copies the contents
 * back. Fill and Free then write and remove one filler file.
 */
#include "support/SmallDisk.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "support/TempDir.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(fmt::format("no small disk can be made here: {}: {}", what, std::strerror(errno)));
}

void WriteTo(const char* path, const std::string& text) {
  std::ofstream file(path);
  if (!(file << text << std::flush)) Fail(path);
}

}  // namespace

SmallDisk::SmallDisk(std::string directory, long bytes) : _directory(std::move(directory)) {
  namespace fs = std::filesystem;
  // The mount hides what the directory held, so a copy is kept elsewhere until it can be put back.
  const TempDir kept;
  fs::copy(_directory, kept.Path(), fs::copy_options::recursive);
  // Read before unshare, since the ids have no mapping in the new namespace until the maps are
  // written.
  const uid_t user = getuid();
  const gid_t group = getgid();
  if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) Fail("unshare");
  // Without privileges, the kernel accepts gid_map only after this.
  WriteTo("/proc/self/setgroups", "deny");
  WriteTo("/proc/self/uid_map", fmt::format("{} {} 1", user, user));
  WriteTo("/proc/self/gid_map", fmt::format("{} {} 1", group, group));
  // Keeps the tmpfs from spreading to the namespace that the process came from.
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) Fail("making mounts private");
  if (mount("tmpfs", _directory.c_str(), "tmpfs", 0, fmt::format("size={},mode=0700", bytes).c_str()) != 0)
    Fail("mounting a tmpfs");
  fs::copy(kept.Path(), _directory, fs::copy_options::recursive);
}

void SmallDisk::Fill() const {
  const int file = open((_directory + "/filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (file < 0) Fail("creating the filler");
  const std::vector<char> block(4096);
  while (write(file, block.data(), block.size()) > 0) {
  }
  // The last few bytes that a block would not take.
  while (write(file, block.data(), 1) > 0) {
  }
  close(file);
}

void SmallDisk::Free() const { std::filesystem::remove(_directory + "/filler"); }
