/*
 * Times a TCP connection attempt. The constructor starts it without waiting for it, IsDone polls
 * the socket for the outcome, and Finish notes the time and closes. A socket of -1 means that the
 * probe is over or never began; the time stays empty unless the host answered.
 */
#include "platform/PingProbe.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

PingProbe::PingProbe(const std::string& address) {
  const auto colon = address.find(':');
  // Only a single colon splits off a port. "::1" has several, so it is a host as a whole, with the
  // default port.
  const bool hasPort = colon != address.npos && colon == address.rfind(':');
  const auto host = hasPort ? address.substr(0, colon) : address;
  const auto port = hasPort ? address.substr(colon + 1) : "443";

  const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (host.empty() || getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0) return;
  const std::unique_ptr<addrinfo, void (*)(addrinfo*)> target(found, freeaddrinfo);

  _socket = socket(target->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (_socket < 0) return;
  const int error = connect(_socket, target->ai_addr, target->ai_addrlen) == 0 ? 0 : errno;
  if (error != EINPROGRESS) Finish(error);
}

bool PingProbe::IsDone(int waitMilliseconds) {
  if (_socket < 0) return true;
  pollfd writable{.fd = _socket, .events = POLLOUT};
  // A timeout and an interrupted poll both mean not yet, so the caller decides when to give up.
  if (poll(&writable, 1, waitMilliseconds) <= 0) return false;
  int error = EIO;
  socklen_t size = sizeof error;
  getsockopt(_socket, SOL_SOCKET, SO_ERROR, &error, &size);
  Finish(error);
  return true;
}

void PingProbe::Finish(int error) {
  using namespace std::chrono;
  if (error == 0 || error == ECONNREFUSED)
    _milliseconds = static_cast<int>(duration_cast<milliseconds>(steady_clock::now() - _start).count());
  Close();
}

void PingProbe::Close() {
  if (_socket >= 0) close(_socket);
  _socket = -1;
}
