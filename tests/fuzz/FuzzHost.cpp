#include "fuzz/FuzzHost.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/Engine.h"
#include "engine/scene/Component.h"
#include "platform/Console.h"
#include "platform/Platform.h"
#include "platform/Prefs.h"
#include "support/TempDir.h"

namespace {

struct Host {
  TempDir dataDir;
  std::optional<Platform> platform;
  std::optional<Engine> engine;
};

Host* host = nullptr;
std::optional<LoopbackServer> server;  // A fresh one for each input: a server remembers every request.

// Damaged files are moved aside rather than deleted; thousands of them would slow every later start.
void RemoveFiles(const std::string& directory) {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(directory, ignored)) {
    const auto name = entry.path().filename().string();
    if (!name.starts_with("preferences.db")) std::filesystem::remove_all(entry.path(), ignored);
  }
}

}  // namespace

void Fuzz::FreshStart() {
  if (!host) {
    host = new Host;  // Never destroyed: libFuzzer leaves by exit().
    host->platform.emplace(PlatformOptions{
        .dataDir = host->dataDir.Path(), .headless = true, .seed = 1, .clock = "2027-03-01T10:00:00"});
    host->engine.emplace();
    Console::TakeFaults();
    return;
  }
  std::vector<std::string> keys;
  for (const auto& [key, value] : Prefs::All()) keys.push_back(key);
  for (const auto& key : keys) Prefs::DeleteKey(key);
  Platform::Commit();
  RemoveFiles(host->dataDir.Path());
}

std::vector<std::string_view> Fuzz::Parts(const std::uint8_t* data, std::size_t size, std::size_t count) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> parts;
  while (parts.size() + 1 < count) {
    const auto end = rest.find('\x1e');
    parts.push_back(rest.substr(0, end));
    rest.remove_prefix(end == rest.npos ? rest.size() : end + 1);
  }
  parts.push_back(rest);
  return parts;
}

void Fuzz::Frames(int count) {
  for (int i = 0; i < count; ++i) Engine::Get().Frame();
}

void Fuzz::RunToEnd(Sequence sequence) {
  const Running running = Engine::Get().Services().Run(std::move(sequence));
  // Downloads answer in real time; at 60 frames a second, this is more than their time-out.
  for (int frame = 0; running.IsRunning(); ++frame) {
    if (frame == 100'000) {
      std::fprintf(stderr, "a sequence never ended\n");
      std::abort();
    }
    Engine::Get().Frame();
  }
}

LoopbackServer& Fuzz::Server() {
  // On one port: the download client keeps what it learnt of each address, which would grow with each input.
  static int port = 0;
  if (!server) port = server.emplace(port).Port();
  return *server;
}

void Fuzz::EndInput() {
  server.reset();
  const auto faults = Console::TakeFaults();
  if (faults.empty()) return;
  for (const auto& fault : faults) std::fprintf(stderr, "fault: %s\n", fault.c_str());
  std::abort();
}
