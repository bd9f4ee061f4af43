/*
 * Reads, writes and deletes files in the data directory, and reads the game's assets. Write only
 * puts content in the Store's journal, where it waits; Read and Exists look there before the disk,
 * so callers see it at once. WriteNow, AppendLine, Delete and MoveAside work on the disk directly.
 * The Store also keeps copies of contents for Read to fall back on, so a change must drop or
 * refresh the copy.
 */
#include "platform/Files.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/Console.h"
#include "platform/storage/Disk.h"
#include "platform/storage/Store.h"

namespace {

Store::Table& Journal() { return Store::Get().journal; }

// The copy of a file goes stale once it changes.
void Forget(std::string_view name) {
  auto& found = Store::Get().dataFiles;
  if (const auto file = found.find(name); file != found.end()) found.erase(file);
}

bool MayWrite(std::string_view name) {
  if (Disk::IsPlainName(name)) return true;
  Console::Error(fmt::format("\"{}\" is not a name in the data directory", name));
  return false;
}

// A program in /opt/game/bin finds its assets in /opt/game/bin/assets, or else under
// /opt/game/share/games.
std::string FindAssets() {
  std::error_code ignored;
  const auto programs = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
  const auto beside = programs / "assets";
  return Disk::Exists(beside) ? beside : programs.parent_path() / "share" / "games" / "morvath";
}

}  // namespace

std::string Files::PathOf(std::string_view name) {
  return Disk::IsPlainName(name) ? Store::Get().directory.PathOf(name) : std::string();
}

bool Files::Exists(std::string_view name) { return Journal().Find(name) || Disk::Exists(PathOf(name)); }

std::optional<std::string> Files::Read(std::string_view name) {
  if (const auto* waiting = std::get_if<std::string>(Journal().Find(name))) return *waiting;
  const std::string path = PathOf(name);
  int error;
  auto content = Disk::Read(path, error);
  if (content || Disk::IsMissing(error)) {
    content ? Store::Get().Remember(name, *content) : Forget(name);
    return content;
  }
  // Only what can never be read whole is damage; a file that the machine keeps closed stays as it is, and
  // reads as it was on disk when the game last knew it.
  if (Disk::IsDamage(error)) {
    Forget(name);
    Disk::MoveAside(path);
    return content;
  }
  Console::Error(fmt::format("cannot read {}: {}", path, std::strerror(error)));
  const auto& found = Store::Get().dataFiles;
  const auto file = found.find(name);
  return file == found.end() ? content : file->second;
}

void Files::Write(std::string_view name, std::string content) {
  Forget(name);
  if (MayWrite(name)) Journal().Set(name, std::move(content));
}

bool Files::WriteNow(std::string_view name, std::string_view content) {
  Store::Get().FinishPlacing();
  // On failure the journal is left alone, so content waiting there can still be read.
  if (!MayWrite(name) || !Disk::Replace(PathOf(name), content)) return false;  // The old one stays.
  Store::Get().Remember(name, std::string(content));
  // Comes last: an entry left waiting would hide the new content from Read, and MoveAside passes
  // `content` as a view into that very entry.
  Journal().Erase(name);
  return true;
}

void Files::AppendLine(std::string_view name, std::string_view line, std::size_t maxBytes) {
  Forget(name);
  // The newline needs a byte too, so the longest line that fits is maxBytes - 1.
  if (!MayWrite(name) || line.size() >= maxBytes) return;
  const std::string path = PathOf(name), entry = std::string(line) + '\n';
  if (Disk::SizeOf(path) + entry.size() <= maxBytes) {
    Disk::Append(path, entry);
    return;
  }
  // Half of it goes at once, so that a full log is not rewritten for every line.
  std::string log = Disk::Read(path).value_or("");
  // Keeps half the limit, or less if the entry needs the room: with a limit of 1000, an entry of
  // 100 keeps 500 and one of 700 keeps 300.
  const std::size_t kept = std::min(maxBytes / 2, maxBytes - entry.size());
  if (log.size() > kept) {
    // The search starts one byte before the kept tail. If that byte is a line end, the tail begins
    // with a whole line and stays complete; otherwise the partial line goes too. Without any line
    // end, the whole log goes.
    const auto lineEnd = log.find('\n', log.size() - kept - 1);
    log.erase(0, lineEnd == std::string::npos ? lineEnd : lineEnd + 1);
  }
  Disk::Replace(path, log + entry);
}

bool Files::Delete(std::string_view name) {
  Store::Get().FinishPlacing();
  Forget(name);
  const bool wasWaiting = Journal().Erase(name);
  // Content that only waited in the journal has no file on disk to remove, and still counts as
  // deleted.
  return Disk::Remove(PathOf(name)) || (wasWaiting && !Exists(name));
}

void Files::MoveAside(std::string_view name) {
  Store::Get().FinishPlacing();
  // Waiting content is newer than the file, so it is written first and becomes what is set aside.
  if (const auto* waiting = std::get_if<std::string>(Journal().Find(name))) WriteNow(name, *waiting);
  Forget(name);
  Disk::MoveAside(PathOf(name));
}

std::string Files::AssetPath(std::string_view name) {
  static const std::string assets = FindAssets();
  return Disk::IsPlainName(name) ? fmt::format("{}/{}", assets, name) : std::string();
}

bool Files::AssetExists(std::string_view name) { return Disk::Exists(AssetPath(name)); }

std::string Files::ReadAsset(std::string_view name) {
  auto content = Disk::Read(AssetPath(name));
  if (!content) Console::Fault(fmt::format("missing asset {}", name));
  return std::move(content).value_or("");
}

// The path is used as given, so neither the journal nor the kept copies take part.
std::optional<std::string> Files::ReadExternal(const std::string& path) { return Disk::Read(path); }

std::optional<std::string> Files::ReadExternal(const std::string& path, int& error) {
  return Disk::Read(path, error);
}
