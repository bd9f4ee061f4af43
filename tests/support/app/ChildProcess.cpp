/*
 * Starts a program from the test's own directory and talks to it over a socket pair that serves as
 * its standard input and output. Each exchange sends one line and waits for one line back. Finish
 * or Kill ends the process and collects its exit code once; the destructor does so if nobody has.
 */
#include "support/app/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments) {
  std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
  std::vector<char*> argv{path.data()};
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
    throw std::runtime_error("no socket pair");
  _socket = ends[0];
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, _logDir.PathOf("log").c_str(), O_WRONLY | O_CREAT,
                                   0600);
  const int error = posix_spawn(&_pid, path.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With this copy open, recv would never see the end of the stream when the child exits.
  close(ends[1]);
  if (error) throw std::runtime_error("cannot start " + path);
}

ChildProcess::~ChildProcess() {
  Kill();
  close(_socket);
}

std::optional<std::string> ChildProcess::Exchange(const std::string& line) {
  const std::string request = line + '\n';
  send(_socket, request.data(), request.size(), MSG_NOSIGNAL);
  std::size_t end;
  while ((end = _received.find('\n')) == std::string::npos) {
    char buffer[16384];
    const auto count = recv(_socket, buffer, sizeof buffer, 0);
    if (count <= 0) return {};
    _received.append(buffer, count);
  }
  // Keeps what follows the line for the next call: "a\nb" returns "a" and leaves "b".
  return std::exchange(_received, _received.substr(end + 1)).substr(0, end);
}

int ChildProcess::Finish() {
  if (!_pid) return _exitCode;
  shutdown(_socket, SHUT_WR);
  int status = 0;
  // Clears the pid, so later calls return the stored code and do not signal or wait for a process
  // already collected. Death by signal 9 gives 137.
  waitpid(std::exchange(_pid, 0), &status, 0);
  return _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void ChildProcess::Kill() {
  if (_pid) kill(_pid, SIGKILL);
  Finish();
}
