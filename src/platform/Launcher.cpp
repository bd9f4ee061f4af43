/*
 * Starts child processes and keeps each one with its callback in a single list until it has ended.
 * Start only adds to the list; Advance collects the ended programs with waitpid and then runs
 * their callbacks. A failed start is listed too, with pid 0, so that its callback also comes from
 * Advance and never from within Start.
 */
#include "platform/Launcher.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/Console.h"

extern char** environ;

namespace {

struct Program {
  pid_t pid;  // 0: it never started.
  std::function<void(bool)> onEnd;
};

std::vector<Program>& Running() {
  static std::vector<Program> running;
  return running;
}

// Whether it has ended, and how.
std::optional<bool> Ended(pid_t pid, bool wait) {
  // Must not reach waitpid, which takes 0 as any child of the process group.
  if (pid == 0) return false;
  int status = 0;
  pid_t found = 0;
  do found = waitpid(pid, &status, wait ? 0 : WNOHANG);
  while (found < 0 && errno == EINTR);
  if (found == 0) return std::nullopt;
  // An exit status of 3, a death by signal and a failed waitpid all count as failure, so the entry
  // still leaves the list.
  return found == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

void Launcher::Start(const std::vector<std::string>& arguments, std::function<void(bool)> onEnd) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (const int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ); error != 0) {
    Console::Error(fmt::format("cannot start {}: {}", arguments[0], std::strerror(error)));
    pid = 0;
  }
  Running().push_back({pid, std::move(onEnd)});
}

void Launcher::Advance(bool wait) {
  std::vector<std::pair<std::function<void(bool)>, bool>> ended;
  std::erase_if(Running(), [&](Program& program) {
    const auto succeeded = Ended(program.pid, wait);
    if (succeeded) ended.emplace_back(std::move(program.onEnd), *succeeded);
    return succeeded.has_value();
  });
  // Only now, since a caller may start another.
  for (auto& [onEnd, succeeded] : ended)
    if (onEnd) onEnd(succeeded);
}

void Launcher::Forget() { Running().clear(); }
